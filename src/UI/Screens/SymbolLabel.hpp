#pragma once

#include "UI/Kit/OVColor.hpp"

#include <QLabel>

#include <functional>
#include <string_view>

class QPixmap;

namespace orv {

// A symbol drawn for the label's screen, in one colour in a square `points` wide.
QPixmap symbolPixmap(const QLabel& label, std::string_view name, double points, const KitColor& color);
// A label showing just the symbol.
QLabel* symbolLabel(std::string_view name, double points, const KitColor& color);

// A symbol that acts when clicked, without a button's frame.
class SymbolButton : public QLabel {
public:
    SymbolButton(std::string_view name, double points, const KitColor& color, std::function<void()> action);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> action_;
};

}  // namespace orv
