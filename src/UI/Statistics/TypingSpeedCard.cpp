#include "UI/Statistics/TypingSpeedCard.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Statistics/DailyLineCharts.hpp"
#include "UI/Statistics/StatisticsWidgets.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr int kCardInset = 16;
constexpr int kColumnGap = 18;
constexpr int kRowGap = 14;
constexpr int kSpeedColumnMinimum = 310;
constexpr int kChartColumnWidth = 360;
constexpr int kSpeedChartHeight = 108;
constexpr int kCardRise = 6;
constexpr int kCardAppearMilliseconds = 220;

}  // namespace

OVBadge::Content typingSpeedKindBadge(bool estimated) {
    return estimated ? OVBadge::Content{"Baseline", OVBadgeTone::blue}
                     : OVBadge::Content{"Measured", OVBadgeTone::green};
}

TypingSpeedCard::TypingSpeedCard(const StatisticsLocale& locale, const CorrectionImpactSnapshot& snapshot,
                                 CalendarDay today, QWidget* parent)
    : QWidget(parent),
      locale_(locale),
      typingCharacters_(snapshot.typingCharacters),
      countUp_(this, 80, 620, [this](double progress) { showCount(progress); }),
      recount_(this, 0, 520, [this](double progress) { showCount(progress); }) {
    const TypingSpeedFigures figures = typingSpeedFigures(snapshot, today, locale_);
    speedColumn_ = makeSpeedColumn();
    chartColumn_ = makeChartColumn(figures, today);
    speedColumn_->setParent(this);
    chartColumn_->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    showFigures(figures);
    // Before it comes on screen the figure reads 0, or its value under reduced motion.
    showCount(reducesMotion() ? 1.0 : 0.0);
}

QWidget* TypingSpeedCard::makeSpeedColumn() {
    const LocalizedBundle& texts = locale_.texts;
    auto* column = new QWidget;
    auto* layout = columnIn(column, 12);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SymbolTile({.symbol = "speedometer", .points = 13, .color = OVColor::blue, .side = 16}));
    header->addWidget(captionLabel(texts, "Typing speed", 10.5, 0.8, OVColor::ink3));
    badge_ = new OVBadge(texts, typingSpeedKindBadge(true));
    header->addWidget(badge_);
    header->addStretch(1);
    layout->addLayout(header);

    auto* speedRow = new QHBoxLayout;
    speedRow->setSpacing(12);
    auto* figure = new QHBoxLayout;
    figure->setSpacing(7);
    speed_ = kitLabel(QString(), kitFont(40, KitWeight::semibold, true), OVColor::blue);
    figure->addWidget(speed_, 0, Qt::AlignBottom);
    QLabel* unit = kitLabel(kitText(texts, "cpm"), kitFont(14, KitWeight::semibold, true), OVColor::blue);
    // On the large figure's baseline rather than its box's bottom.
    unit->setContentsMargins(0, 0, 0, QFontMetrics(speed_->font()).descent() - QFontMetrics(unit->font()).descent());
    figure->addWidget(unit, 0, Qt::AlignBottom);
    speedRow->addLayout(figure);
    wordsPerMinute_ = kitLabel(QString(), kitFont(11, KitWeight::semibold, true), OVColor::blue);
    wordsPerMinute_->setContentsMargins(8, 0, 8, 0);
    wordsPerMinute_->setFixedHeight(22);
    speedRow->addWidget(
        new KitSurface(wordsPerMinute_, {OVColor::blueSoft.opacity(0.82), OVColor::blue.opacity(0.22), 5.0}), 0,
        Qt::AlignVCenter);
    speedRow->addStretch(1);
    layout->addLayout(speedRow);

    comparison_ = kitLabel(QString(), kitFont(11, KitWeight::regular, true), OVColor::ink3);
    comparison_->setWordWrap(true);
    layout->addWidget(comparison_);

    auto* strip = new QWidget;
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 10, 12, 10);
    stripRow->setSpacing(0);
    const std::array<std::string_view, 3> labels = {"Today", "7d avg", "Sample"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            stripRow->addSpacing(11);
            stripRow->addWidget(filledShape(OVColor::line, 1, 30));
            stripRow->addSpacing(11);
        }
        auto* stat = new QVBoxLayout;
        stat->setSpacing(3);
        stat->addWidget(captionLabel(texts, labels[i], 9.5, 0.5, OVColor::ink4));
        figures_[i] = kitLabel(QString(), kitFont(14, KitWeight::semibold, true), OVColor::ink);
        stat->addWidget(figures_[i]);
        stripRow->addLayout(stat, 1);
    }
    layout->addWidget(new KitSurface(strip, {OVColor::cardRaised.opacity(0.88), OVColor::line, 6.0}));
    return column;
}

QWidget* TypingSpeedCard::makeChartColumn(const TypingSpeedFigures& figures, CalendarDay today) {
    auto* column = new QWidget;
    auto* layout = columnIn(column, 8);
    auto* legend = new QHBoxLayout;
    legend->setSpacing(6);
    legend->addWidget(filledShape(OVColor::blue, 8, 8, 2));
    legend->addWidget(captionLabel(locale_.texts, "characters per minute", 9.5, 0.7, OVColor::ink4));
    legend->addStretch(1);
    layout->addLayout(legend);
    chart_ = new TypingSpeedLineChart(figures.week, today, locale_);
    chart_->setFixedHeight(kSpeedChartHeight);
    layout->addWidget(chart_);
    return column;
}

void TypingSpeedCard::setSnapshot(const CorrectionImpactSnapshot& snapshot, CalendarDay today) {
    const TypingSpeedFigures figures = typingSpeedFigures(snapshot, today, locale_);
    showFigures(figures);
    chart_->setBuckets(figures.week, today);
    const bool typedMore = snapshot.typingCharacters != typingCharacters_;
    typingCharacters_ = snapshot.typingCharacters;
    if (typedMore && appeared_) {
        recount_.play();
    } else {
        showCount(countProgress_);
    }
    updateGeometry();
}

void TypingSpeedCard::showFigures(const TypingSpeedFigures& figures) {
    charactersPerMinute_ = figures.charactersPerMinute;
    badge_->setContent(typingSpeedKindBadge(figures.estimated));
    wordsPerMinute_->setText(QString::fromStdString(figures.wordsPerMinuteText));
    comparison_->setText(QString::fromStdString(figures.comparisonText));
    figures_[0]->setText(QString::fromStdString(figures.todayText));
    figures_[1]->setText(QString::fromStdString(figures.weekAverageText));
    figures_[2]->setText(QString::fromStdString(figures.sampleText));
}

void TypingSpeedCard::showCount(double progress) {
    countProgress_ = progress;
    speed_->setText(QString::number(ImpactMetrics::animatedCount(charactersPerMinute_, progress, false)));
}

QString TypingSpeedCard::shownSpeed() const {
    return speed_->text();
}

void TypingSpeedCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) {
        return;
    }
    appeared_ = true;
    playAppearTransition(this, kCardRise, kCardAppearMilliseconds);
    countUp_.play();
}

bool TypingSpeedCard::fitsSideBySide(int innerWidth) const {
    const int speedMinimum = std::max(kSpeedColumnMinimum, speedColumn_->minimumSizeHint().width());
    return innerWidth >= speedMinimum + 3 * kColumnGap + kChartColumnWidth;
}

int TypingSpeedCard::arrange(int width, bool place) {
    const int inner = std::max(1, width - 2 * kCardInset);
    const bool sideBySide = fitsSideBySide(inner);
    int height = 0;
    if (sideBySide) {
        const int speedWidth = inner - 3 * kColumnGap - kChartColumnWidth;
        const int speedHeight = speedColumn_->heightForWidth(speedWidth);
        const int chartHeight = chartColumn_->sizeHint().height();
        height = std::max(speedHeight, chartHeight);
        if (place) {
            speedColumn_->setGeometry(kCardInset, kCardInset, speedWidth, speedHeight);
            chartColumn_->setGeometry(kCardInset + inner - kChartColumnWidth, kCardInset, kChartColumnWidth,
                                      chartHeight);
        }
    } else {
        const int speedHeight = speedColumn_->heightForWidth(inner);
        const int chartHeight = chartColumn_->sizeHint().height();
        height = speedHeight + kRowGap + chartHeight;
        if (place) {
            speedColumn_->setGeometry(kCardInset, kCardInset, inner, speedHeight);
            chartColumn_->setGeometry(kCardInset, kCardInset + speedHeight + kRowGap, inner, chartHeight);
        }
    }
    if (place) {
        stacked_ = !sideBySide;
    }
    return height + 2 * kCardInset;
}

int TypingSpeedCard::heightForWidth(int width) const {
    return const_cast<TypingSpeedCard*>(this)->arrange(width, false);
}

QSize TypingSpeedCard::sizeHint() const {
    const int width = 2 * kCardInset + kSpeedColumnMinimum + 3 * kColumnGap + kChartColumnWidth;
    return {width, heightForWidth(width)};
}

QSize TypingSpeedCard::minimumSizeHint() const {
    return {2 * kCardInset + speedColumn_->minimumSizeHint().width(), 0};
}

void TypingSpeedCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

void TypingSpeedCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTintedCard(painter, QRectF(rect()), OVColor::blueSoft.opacity(0.38), OVColor::blue,
                    OVColor::blue.opacity(0.22));
}

}  // namespace orv
