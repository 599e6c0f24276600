#pragma once

#include <QVariantAnimation>

#include <memory>

class QWidget;

namespace orv {

// How far a widget shows its hover look: it eases between 0 and 1 as the pointer enters and leaves, or
// jumps when motion is reduced. Each step repaints the widget, which owns the fade and outlives it.
class HoverFade {
public:
    explicit HoverFade(QWidget* widget);
    HoverFade(const HoverFade&) = delete;
    HoverFade& operator=(const HoverFade&) = delete;

    bool isHovered() const { return hovered_; }
    // 0 without hover, 1 with.
    double amount() const { return amount_; }
    void setHovered(bool hovered);

private:
    QWidget* widget_;
    std::unique_ptr<QVariantAnimation> animation_;
    bool hovered_ = false;
    double amount_ = 0.0;
};

}  // namespace orv
