#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"

#include <QWidget>

#include <array>

class QLabel;

namespace orv {

class LocalizedBundle;

// The strip of three counters under the time-saved card: all, automatic and manual corrections, each counting
// up with the card.
class ImpactSummaryRow : public QWidget {
public:
    explicit ImpactSummaryRow(const LocalizedBundle& texts, QWidget* parent = nullptr);

    // Each figure scaled by the count-up progress, rounded on its own.
    void setFigures(const CorrectionImpactSnapshot& snapshot, double progress, bool reduceMotion);
    std::array<QString, 3> shownFigures() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, 3> figures_;
};

}  // namespace orv
