#include "UI/StatusMenu/StatusFallbackPanel.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace orv {
namespace {

constexpr double kHighlightInsetX = 2;
constexpr double kHighlightInsetY = 3;
constexpr double kSymbolShare = 0.7;

}  // namespace

StatusFallbackPanel::StatusFallbackPanel(DisplayID display, QIcon image, PressHandler pressed)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      display_(display),
      image_(std::move(image)),
      pressed_(std::move(pressed)),
      tint_(palette().color(QPalette::WindowText)) {
    // Opaque: without a compositor an X server shows a translucent window's clear pixels as black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setToolTip(QStringLiteral("Orvelandis"));
    setAccessibleName(QStringLiteral("Orvelandis"));
}

void StatusFallbackPanel::setTint(const QColor& tint) {
    if (tint != tint_) {
        tint_ = tint;
        update();
    }
}

void StatusFallbackPanel::setHighlightFillColor(const QColor& color) {
    if (color != highlight_) {
        highlight_ = color;
        update();
    }
}

void StatusFallbackPanel::setShowsMenuBarHighlight(bool shows) {
    if (shows != showsHighlight_) {
        showsHighlight_ = shows;
        update();
    }
}

void StatusFallbackPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A face of its own, edged so that it stands out on any desktop.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    if (showsHighlight_) {
        const QRectF capsule =
            QRectF(rect()).adjusted(kHighlightInsetX, kHighlightInsetY, -kHighlightInsetX, -kHighlightInsetY);
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlight_);
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    }
    // The symbol is a template: its shape drawn in the tint.
    const int side = static_cast<int>(std::min(width(), height()) * kSymbolShare);
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    QPixmap symbol = image_.pixmap(box.size(), devicePixelRatioF());
    QPainter tinting(&symbol);
    tinting.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tinting.fillRect(symbol.rect(), tint_);
    tinting.end();
    painter.drawPixmap(box, symbol);
}

void StatusFallbackPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setShowsMenuBarHighlight(true);
    pressed_(*this, event->button(), event->modifiers(), static_cast<double>(event->timestamp()) / 1000.0);
}

}  // namespace orv
