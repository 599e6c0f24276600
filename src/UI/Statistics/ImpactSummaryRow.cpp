#include "UI/Statistics/ImpactSummaryRow.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Screens/SymbolLabel.hpp"
#include "UI/Statistics/ImpactMetrics.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr const char* kCellSymbols[] = {"sum", "bolt", "hand.raised"};
constexpr int kDividerHeight = 34;
constexpr int kDividerPadding = 14;

// A 0.5-point line; widgets are whole pixels wide, so it takes one and paints half of it.
class SummaryDivider : public QWidget {
public:
    SummaryDivider() { setFixedSize(1, kDividerHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 0, 0.5, kDividerHeight), qColor(OVColor::line));
    }
};

QWidget* summaryCell(const std::string& caption, const char* symbol, QLabel*& figure) {
    auto* cell = new QWidget;
    auto* column = columnIn(cell, 4);
    auto* header = new QHBoxLayout;
    header->setSpacing(5);
    header->addWidget(symbolLabel(symbol, 9, OVColor::ink4));
    header->addWidget(kitLabel(QString::fromStdString(unicode::uppercased(caption)),
                               kitFont(10, KitWeight::semibold, true, 0.5), OVColor::ink3));
    header->addStretch(1);
    column->addLayout(header);
    figure = kitLabel("0", kitFont(20, KitWeight::semibold, true), OVColor::ink);
    column->addWidget(figure);
    return cell;
}

}  // namespace

ImpactSummaryRow::ImpactSummaryRow(const LocalizedBundle& texts, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 13, 14, 13);
    row->setSpacing(0);
    const std::array<std::string, 3> captions = ImpactMetrics::summaryLabels(texts);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (i > 0) {
            row->addSpacing(kDividerPadding);
            row->addWidget(new SummaryDivider);
            row->addSpacing(kDividerPadding);
        }
        row->addWidget(summaryCell(captions[i], kCellSymbols[i], figures_[i]), 1);
    }
}

void ImpactSummaryRow::setFigures(const CorrectionImpactSnapshot& snapshot, double progress, bool reduceMotion) {
    const std::array<std::int64_t, 3> values = {snapshot.lifetimeCorrections, snapshot.automaticCorrections,
                                                snapshot.manualCorrections};
    for (std::size_t i = 0; i < values.size(); ++i) {
        figures_[i]->setText(QString::number(ImpactMetrics::animatedCount(values[i], progress, reduceMotion)));
    }
}

std::array<QString, 3> ImpactSummaryRow::shownFigures() const {
    return {figures_[0]->text(), figures_[1]->text(), figures_[2]->text()};
}

void ImpactSummaryRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter, QRectF(rect()), 6.0, OVColor::cardRaised.opacity(0.78), OVColor::lineStrong);
}

}  // namespace orv
