#include "UI/MenuPanel/MPPickerRow.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/MenuPanel/MPColor.hpp"

#include <QHBoxLayout>
#include <QPainter>

namespace orv {
namespace {

constexpr int kTitleToValue = 18;
constexpr double kRingInset = 3;
constexpr double kRingRadius = 5;

}  // namespace

MPPickerRow::MPPickerRow(std::string_view icon, const std::string& title, std::function<void(std::size_t)> chosen,
                         QWidget* parent)
    : MPRowFrame(parent),
      label_(icon, title, true, *line()),
      chosen_(std::move(chosen)),
      value_(new QLabel),
      chevron_(new QLabel) {
    line()->addSpacing(kTitleToValue);
    line()->addStretch(1);
    value_->setFont(kitFont(12, KitWeight::regular));
    value_->setStyleSheet(QStringLiteral("color: %1;").arg(qColor(MPColor::secondaryText).name(QColor::HexArgb)));
    value_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    line()->addWidget(value_);
    chevron_->setPixmap(mpSymbol("chevron.up.chevron.down", 9, MPColor::mutedIcon));
    line()->addWidget(chevron_);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QString::fromStdString(title));
}

void MPPickerRow::setOptions(std::vector<std::string> labels, std::size_t selectedIndex) {
    labels_ = std::move(labels);
    selectedIndex_ = selectedIndex;
    value_->setText(selectedLabel());
    setAccessibleDescription(selectedLabel());
}

QString MPPickerRow::selectedLabel() const {
    return selectedIndex_ < labels_.size() ? QString::fromStdString(labels_[selectedIndex_]) : QString();
}

void MPPickerRow::setRowEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    label_.setEnabled(enabled);
    setFocusPolicy(enabled ? Qt::TabFocus : Qt::NoFocus);
    if (!enabled && hasFocus()) {
        clearFocus();
    }
    update();
}

bool MPPickerRow::isHighlighted() const {
    return enabled_ && (isHovered() || hasFocus());
}

void MPPickerRow::openMenu() {
    if (!enabled_) {
        return;
    }
    menu_ = std::make_unique<QMenu>();
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        QAction* item = menu_->addAction(QString::fromStdString(labels_[index]));
        item->setCheckable(true);
        item->setChecked(index == selectedIndex_);
        QObject::connect(item, &QAction::triggered, this, [this, index] { chosen_(index); });
    }
    menu_->popup(mapToGlobal(QPoint(0, height())));
}

void MPPickerRow::focusInEvent(QFocusEvent* event) {
    MPRowFrame::focusInEvent(event);
    update();
}

void MPPickerRow::focusOutEvent(QFocusEvent* event) {
    MPRowFrame::focusOutEvent(event);
    update();
}

void MPPickerRow::paintEvent(QPaintEvent* event) {
    MPRowFrame::paintEvent(event);
    if (!enabled_ || !hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(qColor(MPColor::accent), 1));
    painter.drawPath(
        continuousRoundedRect(QRectF(rect()).adjusted(kRingInset + 0.5, 0.5, -kRingInset - 0.5, -0.5), kRingRadius));
}

}  // namespace orv
