#include "UI/Kit/OVRows.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/RowsLogic.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kHelpWidth = 460;

}  // namespace

OVSettingsRow::OVSettingsRow(const LocalizedBundle& texts, const std::string& label,
                             const std::optional<std::string>& help, const std::vector<QWidget*>& trailing,
                             QWidget* parent)
    : QWidget(parent) {
    build(kitText(texts, label), help ? std::optional(kitText(texts, *help)) : std::nullopt, trailing);
}

OVSettingsRow::OVSettingsRow(const Verbatim& texts, const std::vector<QWidget*>& trailing, QWidget* parent)
    : QWidget(parent) {
    build(QString::fromStdString(texts.label),
          texts.help ? std::optional(QString::fromStdString(*texts.help)) : std::nullopt, trailing);
}

void OVSettingsRow::build(const QString& label, const std::optional<QString>& help,
                          const std::vector<QWidget*>& trailing) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(24);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(kitLabel(label, kitFont(12.5, KitWeight::medium), OVColor::ink));
    if (help) {
        QLabel* helpLabel = kitLabel(*help, kitFont(11.5, KitWeight::regular), OVColor::ink3);
        helpLabel->setWordWrap(true);
        helpLabel->setMaximumWidth(kHelpWidth);
        text->addWidget(helpLabel);
    }
    layout->addLayout(text, 1);
    // Takes the width the help leaves beyond its own maximum, so the texts start at the row's leading edge.
    layout->addStretch(0);
    layout->addSpacing(12);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(10);
    for (QWidget* control : trailing) {
        controls->addWidget(control, 0, Qt::AlignVCenter);
    }
    layout->addLayout(controls, 0);
    layout->setAlignment(text, Qt::AlignVCenter);
}

OVRows::OVRows(const std::vector<QWidget*>& rows, QWidget* parent) : QWidget(parent) {
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cardStyle(content));
    for (QWidget* row : rows) {
        addRow(row);
    }
}

void OVRows::addRow(QWidget* row) {
    auto* hairline = new OVHairline(OVColor::line);
    column_->addWidget(hairline);
    column_->addWidget(row);
    hairlines_.push_back(hairline);
    rows_.push_back(row);
    row->installEventFilter(this);
    placeHairlines();
}

std::size_t OVRows::visibleHairlineCount() const {
    std::size_t count = 0;
    for (const QWidget* hairline : hairlines_) {
        count += hairline->isVisibleTo(this) ? 1 : 0;
    }
    return count;
}

bool OVRows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        placeHairlines();
    }
    return QWidget::eventFilter(watched, event);
}

void OVRows::placeHairlines() {
    std::vector<bool> present;
    present.reserve(rows_.size());
    for (const QWidget* row : rows_) {
        present.push_back(!row->isHidden());
    }
    const std::vector<bool> above = hairlinesAbove(present);
    for (std::size_t index = 0; index < hairlines_.size(); ++index) {
        hairlines_[index]->setVisible(above[index]);
    }
}

}  // namespace orv
