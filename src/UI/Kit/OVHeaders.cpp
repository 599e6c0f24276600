#include "UI/Kit/OVHeaders.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdlib>

namespace orv {
namespace {

constexpr int kSubtitleWidth = 540;

QVBoxLayout* columnLayout(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

OVHairline::OVHairline(const KitColor& color, QWidget* parent) : QWidget(parent), color_(color) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize OVHairline::sizeHint() const {
    return {0, 1};
}

QSize OVHairline::minimumSizeHint() const {
    return {0, 1};
}

void OVHairline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRectF(0.0, (height() - 0.5) / 2.0, width(), 0.5), qColor(color_));
}

OVPageHeader::OVPageHeader(const LocalizedBundle& texts, const std::string& title,
                           const std::optional<std::string>& subtitle, QWidget* trailing, QWidget* parent)
    : QWidget(parent) {
    auto* layout = columnLayout(this, 0);
    layout->setContentsMargins(0, 0, 0, 22);
    auto* firstLine = new QHBoxLayout;
    firstLine->setSpacing(12);
    firstLine->addWidget(kitLabel(kitText(texts, title), kitFont(22, KitWeight::semibold), OVColor::ink), 0,
                         Qt::AlignBottom);
    if (trailing != nullptr) {
        // The title's last baseline sits near its bottom; the badge lines up with it there.
        firstLine->addWidget(trailing, 0, Qt::AlignBottom);
    }
    firstLine->addStretch(1);
    layout->addLayout(firstLine);
    if (subtitle) {
        QLabel* label = kitLabel(kitText(texts, *subtitle), kitFont(12.5, KitWeight::regular), OVColor::ink3);
        label->setWordWrap(true);
        label->setMaximumWidth(kSubtitleWidth);
        layout->addSpacing(8);
        // In a row of its own, the label's height is worked out at its own width rather than the page's: a
        // subtitle that would fit the page on one line may take two at the narrower width.
        auto* line = new QHBoxLayout;
        line->addWidget(label, 1);
        line->addStretch(0);
        layout->addLayout(line);
    }
}

OVSectionTitle::OVSectionTitle(const LocalizedBundle& texts, const std::string& title,
                               const std::optional<std::string>& subtitle, QWidget* parent)
    : QWidget(parent) {
    auto* layout = columnLayout(this, 4);
    layout->setContentsMargins(0, 0, 0, 12);
    const QString capitals = QString::fromStdString(unicode::uppercased(kitText(texts, title).toStdString()));
    layout->addWidget(kitLabel(capitals, kitFont(11, KitWeight::semibold, true, 0.7), OVColor::ink4));
    if (subtitle) {
        QLabel* label = kitLabel(kitText(texts, *subtitle), kitFont(12, KitWeight::regular), OVColor::ink3);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
}

OVContentSectionHeader::OVContentSectionHeader(const LocalizedBundle& texts, const std::string& title,
                                               const std::optional<std::string>& right, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 22, 0, 8);
    QLabel* titleLabel = kitLabel(kitText(texts, title), kitFont(13, KitWeight::semibold), OVColor::ink);
    layout->addWidget(titleLabel, 0, Qt::AlignTop);
    layout->addStretch(1);
    if (right) {
        QLabel* caption = kitLabel(kitText(texts, *right), kitFont(11, KitWeight::regular, true), OVColor::ink4);
        // The two sizes share their first baseline: whichever rises less above it starts lower by the difference.
        const int drop = QFontMetrics(titleLabel->font()).ascent() - QFontMetrics(caption->font()).ascent();
        (drop > 0 ? caption : titleLabel)->setContentsMargins(0, std::abs(drop), 0, 0);
        layout->addWidget(caption, 0, Qt::AlignTop);
    }
}

}  // namespace orv
