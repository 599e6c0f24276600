#include "UI/Screens/SymbolLabel.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QMouseEvent>
#include <QPixmap>

namespace orv {

QPixmap symbolPixmap(const QLabel& label, std::string_view name, double points, const KitColor& color) {
    const double ratio = label.devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(symbolImage(name, points, qColor(color), ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QLabel* symbolLabel(std::string_view name, double points, const KitColor& color) {
    auto* label = new QLabel;
    label->setPixmap(symbolPixmap(*label, name, points, color));
    return label;
}

SymbolButton::SymbolButton(std::string_view name, double points, const KitColor& color, std::function<void()> action)
    : action_(std::move(action)) {
    setPixmap(symbolPixmap(*this, name, points, color));
    setCursor(Qt::PointingHandCursor);
}

void SymbolButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        action_();
    }
}

}  // namespace orv
