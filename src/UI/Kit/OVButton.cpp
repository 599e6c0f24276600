#include "UI/Kit/OVButton.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace orv {
namespace {

constexpr double kRadius = 5.0;
constexpr double kIconSpacing = 6.0;
constexpr double kDisabledOpacity = 0.45;
constexpr double kPressedOpacity = 0.7;
// The accent style's highlight hangs one point below the button, so that style is one point taller.
constexpr double kHighlightOffset = 1.0;

}  // namespace

OVButton::OVButton(const LocalizedBundle& texts, Content content, QWidget* parent)
    : QWidget(parent), content_(std::move(content)), title_(kitText(texts, content_.title)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setEnabled(!content_.disabled);
    // It draws its title itself, so screen readers learn it here.
    setAccessibleName(title_);
}

double OVButton::buttonHeight() const { return content_.small ? 22.0 : 26.0; }

double OVButton::iconPoints() const { return content_.small ? 9.0 : 10.0; }

QFont OVButton::titleFont() const { return kitFont(content_.small ? 11 : 12, KitWeight::medium); }

QSize OVButton::sizeHint() const {
    const double padding = content_.small ? 8.0 : 12.0;
    double width = 2 * padding + QFontMetricsF(titleFont()).horizontalAdvance(title_);
    if (content_.icon) {
        width += iconPoints() + kIconSpacing;
    }
    const double extra = buttonColors(content_.style).highlight ? kHighlightOffset : 0.0;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(buttonHeight() + extra)};
}

QSize OVButton::minimumSizeHint() const { return sizeHint(); }

void OVButton::paintEvent(QPaintEvent*) {
    const OVButtonColors colors = buttonColors(content_.style);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(!isEnabled() ? kDisabledOpacity : pressed_ ? kPressedOpacity : 1.0);
    const QRectF shape(0, 0, width(), buttonHeight());
    if (colors.highlight) {
        painter.fillPath(continuousRoundedRect(shape.translated(0, kHighlightOffset), kRadius),
                         qColor(*colors.highlight));
    }
    paintSurface(painter, shape, kRadius, colors.fill, colors.border);

    const double padding = content_.small ? 8.0 : 12.0;
    const double contentWidth = width() - 2 * padding;
    const double titleWidth = QFontMetricsF(titleFont()).horizontalAdvance(title_);
    double x = padding + (contentWidth - titleWidth - (content_.icon ? iconPoints() + kIconSpacing : 0.0)) / 2.0;
    const QColor textColor = qColor(colors.text);
    if (content_.icon) {
        const QImage icon = symbolImage(*content_.icon, iconPoints(), textColor, devicePixelRatioF());
        painter.drawImage(QPointF(x, (buttonHeight() - iconPoints()) / 2.0), icon);
        x += iconPoints() + kIconSpacing;
    }
    painter.setFont(titleFont());
    painter.setPen(textColor);
    painter.drawText(QRectF(x, 0, titleWidth + 1, buttonHeight()), Qt::AlignLeft | Qt::AlignVCenter, title_);
}

void OVButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void OVButton::mouseMoveEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if ((event->buttons() & Qt::LeftButton) && inside != pressed_) {
        pressed_ = inside;
        update();
    }
}

void OVButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool clicked = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (clicked && content_.action) {
        content_.action();
    }
}

}  // namespace orv
