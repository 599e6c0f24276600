#include "UI/Statistics/TimeSavedHero.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Screens/SymbolLabel.hpp"
#include "UI/Statistics/DailyLineCharts.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/ImpactSummaryRow.hpp"
#include "UI/Statistics/ImpactTexts.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"
#include "UI/Statistics/StatisticsWidgets.hpp"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orv {
namespace {

constexpr int kInset = 18;
constexpr int kChartWidth = 360;
constexpr int kHeroChartHeight = 124;

QString capitals(const LocalizedBundle& texts, std::string_view english) {
    return QString::fromStdString(unicode::uppercased(texts.localizedString(english)));
}

OVBadge::Content speedBadge(const CorrectionImpactSnapshot& snapshot) {
    if (snapshot.isUsingEstimatedTypingSpeed) {
        return {.text = "Baseline", .tone = OVBadgeTone::neutral};
    }
    return {.text = "Local", .tone = OVBadgeTone::green};
}

class LegendSquare : public QWidget {
public:
    LegendSquare() { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(0, 0, 8, 8), 2), qColor(OVColor::accent));
    }
};

}  // namespace

TimeSavedHero::TimeSavedHero(const StatisticsLocale& locale, const CorrectionImpactSnapshot& snapshot,
                             CalendarDay today, QWidget* parent)
    : QWidget(parent),
      locale_(locale),
      snapshot_(snapshot),
      today_(today),
      appear_(this, 0, 260, [this](double progress) { setAppearance(progress); }),
      countUp_(this, 80, 820, [this](double progress) {
          metricProgress_ = progress;
          showFigures();
      }) {
    auto* header = new QHBoxLayout;
    header->setContentsMargins(kInset, kInset, kInset, kInset);
    header->setSpacing(kInset);
    header->addWidget(leadingColumn(), 0, Qt::AlignTop);
    header->addSpacing(20);
    // The chart gives way first when the window is narrow, down to two thirds of its width; the space left over
    // goes between the columns.
    header->addWidget(trailingColumn(), 1, Qt::AlignTop);

    summary_ = new ImpactSummaryRow(locale_.texts);
    auto* column = columnIn(this, 0);
    column->addLayout(header);
    auto* summaryHolder = new QHBoxLayout;
    summaryHolder->setContentsMargins(kInset, 0, kInset, 14);
    summaryHolder->addWidget(summary_);
    column->addLayout(summaryHolder);
    setSnapshot(snapshot, today);
}

QWidget* TimeSavedHero::leadingColumn() {
    auto* leading = new QWidget;
    auto* column = columnIn(leading, 7);

    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    title->addWidget(kitLabel(capitals(locale_.texts, "Time saved"), kitFont(10.5, KitWeight::semibold, true, 0.8),
                              OVColor::ink3));
    badge_ = new OVBadge(locale_.texts, speedBadge(snapshot_));
    title->addWidget(badge_);
    title->addStretch(1);
    column->addLayout(title);

    // The units sit on the numbers' baseline: both labels end at the bottom, the unit raised by the difference
    // of the two fonts' descents.
    const QFont numberFont = kitFont(56, KitWeight::semibold, true);
    const QFont unitFont = kitFont(16, KitWeight::semibold, true);
    const int raise = static_cast<int>(
        std::lround(QFontMetricsF(numberFont).descent() - QFontMetricsF(unitFont).descent()));
    auto* metric = new QHBoxLayout;
    metric->setSpacing(12);
    for (std::size_t i = 0; i < metricNumbers_.size(); ++i) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(3);
        metricNumbers_[i] = kitLabel(QString(), numberFont, OVColor::accent);
        metricUnits_[i] = kitLabel(QString(), unitFont, OVColor::accent);
        metricUnits_[i]->setContentsMargins(0, 0, 0, raise);
        pair->addWidget(metricNumbers_[i], 0, Qt::AlignBottom);
        pair->addWidget(metricUnits_[i], 0, Qt::AlignBottom);
        metric->addLayout(pair);
    }
    metric->addStretch(1);
    column->addLayout(metric);

    projectionRow_ = new QWidget;
    auto* projection = new QHBoxLayout(projectionRow_);
    projection->setContentsMargins(0, 1, 0, 0);
    projection->setSpacing(6);
    projection->addWidget(symbolLabel("calendar", 12, OVColor::accent));
    projection_ = kitLabel(QString(), kitFont(13, KitWeight::semibold, true), OVColor::accent);
    projection_->setWordWrap(true);
    projection->addWidget(projection_, 1);
    column->addWidget(projectionRow_);

    caption_ = kitLabel(QString(), kitFont(11, KitWeight::regular, true), OVColor::ink3);
    caption_->setWordWrap(true);
    column->addWidget(caption_);
    return leading;
}

QWidget* TimeSavedHero::trailingColumn() {
    auto* trailing = new QWidget;
    auto* column = columnIn(trailing, 8);
    auto* legend = new QHBoxLayout;
    legend->setSpacing(6);
    legend->addStretch(1);
    legend->addWidget(new LegendSquare);
    legend->addWidget(kitLabel(capitals(locale_.texts, "minutes saved per day"),
                               kitFont(9.5, KitWeight::semibold, true, 0.7), OVColor::ink4));
    column->addLayout(legend);
    chart_ = new TimeSavedLineChart(ImpactTexts::chartWindow(snapshot_, today_), today_, locale_);
    chart_->setFixedHeight(kHeroChartHeight);
    chart_->setMinimumWidth(kChartWidth * 2 / 3);
    trailing->setMaximumWidth(kChartWidth);
    column->addWidget(chart_);
    return trailing;
}

void TimeSavedHero::setSnapshot(const CorrectionImpactSnapshot& snapshot, CalendarDay today) {
    snapshot_ = snapshot;
    today_ = today;
    badge_->setContent(speedBadge(snapshot_));
    const std::optional<std::string> projection = ImpactTexts::projectionText(snapshot_, today_, locale_);
    projectionRow_->setVisible(projection.has_value());
    projection_->setText(QString::fromStdString(projection.value_or("")));
    caption_->setText(QString::fromStdString(ImpactTexts::summaryText(snapshot_, locale_)));
    chart_->setBuckets(ImpactTexts::chartWindow(snapshot_, today_), today_);
    setAccessibleName(metricAccessibilityLabel());
    showFigures();
}

void TimeSavedHero::showFigures() {
    const bool reduced = reducesMotion();
    const std::int64_t shown = ImpactMetrics::animatedCount(snapshot_.estimatedSecondsSaved, metricProgress_, reduced);
    const std::vector<ImpactMetrics::DurationPart> parts = ImpactMetrics::durationParts(shown, locale_.texts);
    for (std::size_t i = 0; i < metricNumbers_.size(); ++i) {
        const bool present = i < parts.size();
        metricNumbers_[i]->setVisible(present);
        metricUnits_[i]->setVisible(present);
        metricNumbers_[i]->setText(present ? QString::fromStdString(parts[i].number) : QString());
        metricUnits_[i]->setText(present ? QString::fromStdString(parts[i].unit) : QString());
    }
    summary_->setFigures(snapshot_, metricProgress_, reduced);
}

QString TimeSavedHero::shownMetric() const {
    QStringList parts;
    for (std::size_t i = 0; i < metricNumbers_.size(); ++i) {
        if (!metricNumbers_[i]->text().isEmpty()) {
            parts << metricNumbers_[i]->text() + " " + metricUnits_[i]->text();
        }
    }
    return parts.join(' ');
}

QString TimeSavedHero::metricAccessibilityLabel() const {
    return QString::fromStdString(ImpactMetrics::durationText(snapshot_.estimatedSecondsSaved, locale_.texts));
}

void TimeSavedHero::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    appear_.play();
    countUp_.play();
}

// Fades in as it comes on screen; the effect goes once the card is opaque, so nothing is drawn twice.
void TimeSavedHero::setAppearance(double progress) {
    if (progress >= 1.0) {
        setGraphicsEffect(nullptr);
        fade_ = nullptr;
        return;
    }
    if (fade_ == nullptr) {
        fade_ = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(fade_);
    }
    fade_->setOpacity(progress);
}

void TimeSavedHero::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTintedCard(painter, QRectF(rect()), OVColor::accentSoft, OVColor::accent, OVColor::accentInk.opacity(0.2));
}

}  // namespace orv
