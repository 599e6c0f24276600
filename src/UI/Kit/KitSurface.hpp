#pragma once

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QWidget>

namespace orv {

// A bordered, rounded surface around one content widget: the fill behind, the 0.5-point border inside the
// edge laid over the content, and the content cut to the rounded shape. It adds no inner space; the
// content brings its own padding.
class KitSurface : public QWidget {
public:
    struct Look {
        KitColor fill;
        KitColor border;
        double radius = 6.0;
        KitBorder line = KitBorder::solid;
    };

    KitSurface(QWidget* content, const Look& look, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    const Look& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    QWidget* border_;
    Look look_;
};

// The card surface of the settings window: card fill, lineStrong border, corners of 6.
KitSurface* cardStyle(QWidget* content, QWidget* parent = nullptr);

}  // namespace orv
