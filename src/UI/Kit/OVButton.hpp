#pragma once

#include "UI/Kit/OVButtonStyle.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace orv {

class LocalizedBundle;

// The kit's push button: a title with an optional leading symbol, in one of five styles and two sizes
// (26 or 22 points high). A disabled button is drawn faded and ignores clicks; QWidget::setEnabled
// changes that later.
class OVButton : public QWidget {
public:
    struct Content {
        std::string title = {};
        std::optional<std::string> icon = std::nullopt;  // symbol name
        OVButtonStyle style = OVButtonStyle::standard;
        bool small = false;
        bool disabled = false;
        std::function<void()> action = {};
    };

    OVButton(const LocalizedBundle& texts, Content content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double buttonHeight() const;
    double iconPoints() const;
    QFont titleFont() const;

    Content content_;
    QString title_;
    bool pressed_ = false;
};

}  // namespace orv
