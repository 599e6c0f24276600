#include "UI/MenuPanel/MPRows.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/MenuPanel/MPColor.hpp"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace orv {
namespace {

constexpr int kSpacing = 8;
constexpr int kTitleToTrailing = 22;

}  // namespace

MPRowFrame::MPRowFrame(QWidget* parent) : QWidget(parent), line_(new QHBoxLayout(this)) {
    line_->setContentsMargins(12, 0, 12, 0);
    line_->setSpacing(kSpacing);
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_Hover);
}

void MPRowFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MPRowFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MPRowFrame::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hover_ = takesHover();
    update();
}

void MPRowFrame::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hover_ = false;
    update();
}

// A tap that closes the panel leaves the pointer on the row and no leave follows; the next opening starts
// without a highlight, and an enter comes if the pointer is still there.
void MPRowFrame::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    hover_ = false;
}

// Within a block the highlight keeps to the block's rounded corners.
void MPRowFrame::paintEvent(QPaintEvent*) {
    if (!isHighlighted()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto* block = dynamic_cast<const MPBlock*>(parentWidget())) {
        painter.setClipPath(block->shape().translated(-QPointF(pos())));
    }
    painter.fillRect(rect(), qColor(MPColor::hover));
}

MPRow::MPRow(std::string_view icon, const std::string& title, bool enabled, std::function<void()> onTap,
             QWidget* trailing, QWidget* parent)
    : MPRowFrame(parent), label_(icon, title, enabled, *line()), enabled_(enabled), onTap_(std::move(onTap)) {
    line()->addSpacing(kTitleToTrailing);
    line()->addStretch(1);
    if (trailing) {
        line()->addWidget(trailing);
    }
    setFocusPolicy(onTap_ && enabled_ ? Qt::TabFocus : Qt::NoFocus);
    setAccessibleName(QString::fromStdString(title));
}

void MPRow::setTitle(const std::string& title) {
    label_.setTitle(title);
    setAccessibleName(QString::fromStdString(title));
}

void MPRow::setRowEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    label_.setEnabled(enabled);
    setFocusPolicy(onTap_ && enabled_ ? Qt::TabFocus : Qt::NoFocus);
    update();
}

bool MPRow::takesHover() const {
    return onTap_ && enabled_;
}

// The stored hover may outlive the row's being enabled; the highlight does not.
bool MPRow::isHighlighted() const {
    return isHovered() && takesHover();
}

void MPRow::activate() {
    if (takesHover()) {
        onTap_();
    }
}

MPSwitch::MPSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MPSwitch::sizeHint() const {
    return {26, 15};
}

void MPSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? qColor(MPColor::accent) : qColor(kWhiteColor.opacity(0.2)));
    painter.drawRoundedRect(track, radius, radius);
    const double knob = track.height() - 3;
    const double x = isChecked() ? track.right() - knob - 1.5 : track.left() + 1.5;
    painter.setBrush(QColor(Qt::white));
    painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(qColor(MPColor::accent), 1));
        painter.drawRoundedRect(track, radius, radius);
    }
}

MPToggleRow::MPToggleRow(std::string_view icon, const std::string& title, Binding<bool> isOn, QWidget* parent)
    : MPRowFrame(parent), label_(icon, title, true, *line()), isOn_(std::move(isOn)), switch_(new MPSwitch) {
    line()->addStretch(1);
    line()->addWidget(switch_);
    switch_->setAccessibleName(QString::fromStdString(title));
    refresh();
    QObject::connect(switch_, &QAbstractButton::clicked, this, [this](bool checked) { isOn_.set(checked); });
}

void MPToggleRow::setTitle(const std::string& title) {
    label_.setTitle(title);
    switch_->setAccessibleName(QString::fromStdString(title));
}

void MPToggleRow::refresh() {
    const bool on = isOn_.get();
    if (switch_->isChecked() != on) {
        switch_->setChecked(on);
    }
}

}  // namespace orv
