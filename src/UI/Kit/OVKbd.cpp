#include "UI/Kit/OVKbd.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kMinHeight = 22.0;
constexpr double kKeyCapPadding = 6.0;
// The cap's lower edge: a warm off-white that reads as the key's side.
constexpr KitColor kCapBottom{0xF5, 0xEF, 0xE1};

QFont capFont() { return kitFont(11, KitWeight::medium, true); }

}  // namespace

OVKbd::OVKbd(const std::string& text, double minWidth, QWidget* parent)
    : QWidget(parent), text_(QString::fromStdString(text)), minWidth_(minWidth) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize OVKbd::sizeHint() const {
    const QFontMetricsF metrics(capFont());
    const double width = std::max(minWidth_, 2 * kKeyCapPadding + metrics.horizontalAdvance(text_));
    const double height = std::max(kMinHeight, metrics.height());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize OVKbd::minimumSizeHint() const { return sizeHint(); }

void OVKbd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, qColor(kCapBottom));
    painter.save();
    painter.setClipPath(continuousRoundedRect(box, 4));
    painter.fillRect(box, gradient);
    painter.restore();
    paintSurface(painter, box, 4, kClearColor, OVColor::lineStrong);
    painter.setFont(capFont());
    painter.setPen(qColor(OVColor::ink));
    painter.drawText(box, Qt::AlignCenter, text_);
}

OVCombo::OVCombo(const LocalizedBundle& texts, const std::vector<std::string>& keys, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (index > 0) {
            layout->addWidget(
                kitLabel(kitText(texts, "+"), kitFont(11, KitWeight::regular, true), OVColor::ink3.opacity(0.5)), 0,
                Qt::AlignVCenter);
        }
        layout->addWidget(new OVKbd(keys[index], 22.0), 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace orv
