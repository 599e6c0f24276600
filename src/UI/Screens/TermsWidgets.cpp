#include "UI/Screens/TermsWidgets.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace orv {
namespace {

constexpr int kIconButtonSize = 24;
constexpr double kDisabledOpacity = 0.35;

}  // namespace

RowIconButton::RowIconButton(const LocalizedBundle& texts, const std::string& symbol, OVButtonStyle style,
                             const std::string& help, std::function<void()> action, QWidget* parent)
    : QWidget(parent), symbol_(symbol), style_(style), action_(std::move(action)) {
    setFixedSize(kIconButtonSize, kIconButtonSize);
    setCursor(Qt::PointingHandCursor);
    setToolTip(kitText(texts, help));
    setAccessibleName(kitText(texts, help));
}

void RowIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : kDisabledOpacity);
    const bool danger = style_ == OVButtonStyle::danger;
    paintSurface(painter, QRectF(rect()), 5, danger ? OVColor::redSoft.opacity(0.28) : OVColor::card,
                 danger ? OVColor::red.opacity(0.28) : OVColor::lineStrong);
    const double points = 11;
    const QImage image =
        symbolImage(symbol_, points, qColor(danger ? OVColor::red : OVColor::ink3), devicePixelRatioF());
    painter.drawImage(QRectF((width() - points) / 2, (height() - points) / 2, points, points), image);
}

void RowIconButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

void RowIconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        action_();
    }
}

QWidget* termsTextField(const LocalizedBundle& texts, const std::string& label, const std::string& placeholder,
                        const KitColor& fill, int height, QLineEdit** field) {
    auto* edit = new QLineEdit;
    edit->setFrame(false);
    edit->setFont(kitFont(12, KitWeight::regular, true));
    edit->setAccessibleName(kitText(texts, label));
    edit->setPlaceholderText(kitText(texts, placeholder));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, qColor(OVColor::ink));
    palette.setColor(QPalette::PlaceholderText, qColor(OVColor::ink5));
    palette.setColor(QPalette::Highlight, qColor(OVColor::accent));
    edit->setPalette(palette);
    auto* inside = new QWidget;
    auto* layout = new QHBoxLayout(inside);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(edit);
    auto* surface = new KitSurface(inside, {fill, OVColor::lineStrong, 5});
    surface->setFixedHeight(height);
    *field = edit;
    return surface;
}

}  // namespace orv
