#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"
#include "UI/Statistics/StatisticsMotion.hpp"
#include "UI/Statistics/TypingSpeedCardRules.hpp"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;

namespace orv {

class TypingSpeedLineChart;

// "Baseline" in blue while the speed is assumed, else "Measured" in green.
OVBadge::Content typingSpeedKindBadge(bool estimated);

// The typing speed in characters per minute as a large figure that counts up, the same speed in words per
// minute, how today compares with the days before, today's and the week's figures with the sample's size, and
// the week's chart. Wide enough, the chart sits beside the figures; otherwise under them.
class TypingSpeedCard : public QWidget {
public:
    // The locale's texts must outlive the card.
    TypingSpeedCard(const StatisticsLocale& locale, const CorrectionImpactSnapshot& snapshot, CalendarDay today,
                    QWidget* parent = nullptr);

    // Figures change at once; a new count of characters typed counts the large figure up again.
    void setSnapshot(const CorrectionImpactSnapshot& snapshot, CalendarDay today);

    QString shownSpeed() const;
    bool isStacked() const { return stacked_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSpeedColumn();
    QWidget* makeChartColumn(const TypingSpeedFigures& figures, CalendarDay today);
    void showFigures(const TypingSpeedFigures& figures);
    void showCount(double progress);
    // Lays the columns out at this width when `place` is set; the height they take either way.
    int arrange(int width, bool place);
    bool fitsSideBySide(int innerWidth) const;

    StatisticsLocale locale_;
    OVBadge* badge_ = nullptr;
    QLabel* speed_ = nullptr;
    QLabel* wordsPerMinute_ = nullptr;
    QLabel* comparison_ = nullptr;
    std::array<QLabel*, 3> figures_{};
    TypingSpeedLineChart* chart_ = nullptr;
    QWidget* speedColumn_ = nullptr;
    QWidget* chartColumn_ = nullptr;
    std::int64_t charactersPerMinute_ = 0;
    std::int64_t typingCharacters_ = 0;
    double countProgress_ = 0.0;
    bool appeared_ = false;
    bool stacked_ = false;
    AppearProgress countUp_;
    AppearProgress recount_;
};

}  // namespace orv
