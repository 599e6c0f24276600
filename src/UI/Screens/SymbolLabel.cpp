#include "UI/Screens/SymbolLabel.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QLabel>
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

}  // namespace orv
