#pragma once

#include "UI/Kit/OVColor.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/StatisticsMotion.hpp"

#include <QWidget>

#include <functional>

namespace orv {

// The plot of a daily line chart: a dashed grid, the area under the series, the line that draws itself in
// from the first day to the last and a dot on the last value. Each chart gives its own points and colour.
class DailyLinePlot : public QWidget {
public:
    using PointsOf = std::function<std::vector<Point>(const ImpactMetrics::Buckets&, double width, double height)>;

    struct Look {
        PointsOf points;
        KitColor colour;
        double areaTopOpacity = 0.16;
        // Draws only the grid and a dashed line near the bottom when this says there is nothing to show.
        std::function<bool(const ImpactMetrics::Buckets&)> showsNothing = {};
        int drawInDelayMilliseconds = 0;
        int drawInMilliseconds = 0;
    };

    DailyLinePlot(ImpactMetrics::Buckets buckets, Look look, int height, QWidget* parent = nullptr);

    void setBuckets(ImpactMetrics::Buckets buckets);
    double drawProgress() const { return drawProgress_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ImpactMetrics::Buckets buckets_;
    Look look_;
    double drawProgress_ = 0.0;
    AppearProgress drawIn_;
};

}  // namespace orv
