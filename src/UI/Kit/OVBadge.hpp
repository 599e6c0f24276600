#pragma once

#include "UI/Kit/OVBadgeTone.hpp"

#include <QWidget>

#include <string>

namespace orv {

class LocalizedBundle;

// A small tag showing a state, a count or a warning, 18 points high.
class OVBadge : public QWidget {
public:
    struct Content {
        std::string text = {};
        OVBadgeTone tone = OVBadgeTone::neutral;
        bool dot = false;         // a dot before the text
        bool monospaced = false;  // keep the text's case, without tracking
    };

    OVBadge(const LocalizedBundle& texts, Content content, QWidget* parent = nullptr);

    // For pages whose badge follows a changing state.
    void setContent(Content content);
    const Content& content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText() const;
    QFont textFont() const;

    const LocalizedBundle& texts_;
    Content content_;
};

}  // namespace orv
