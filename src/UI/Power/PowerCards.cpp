#include "UI/Power/PowerCards.hpp"

#include "Power/PowerTexts.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Power/PowerPageRules.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

// A symbol drawn in one colour, centred in a frame of its own width.
class SymbolMark : public QWidget {
public:
    SymbolMark(std::string_view symbol, double points, const KitColor& color, int frameWidth)
        : symbol_(symbol), points_(points), color_(color) {
        setFixedSize(frameWidth, static_cast<int>(std::ceil(points)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRectF box((width() - points_) / 2.0, (height() - points_) / 2.0, points_, points_);
        painter.drawImage(box, symbolImage(symbol_, points_, qColor(color_), devicePixelRatioF()));
    }

private:
    std::string_view symbol_;
    double points_;
    KitColor color_;
};

// One line of text that shrinks to 0.7 of its size before it is cut.
class ShrinkingLabel : public QWidget {
public:
    ShrinkingLabel(const QString& text, const QFont& font, const KitColor& color)
        : text_(text), font_(font), color_(color) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(QFontMetrics(font_).height());
    }

    QSize sizeHint() const override { return {QFontMetrics(font_).horizontalAdvance(text_), height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font = font_;
        const double natural = QFontMetricsF(font_).horizontalAdvance(text_);
        if (natural > width()) {
            font.setPointSizeF(font_.pointSizeF() * std::max(0.7, width() / natural));
        }
        painter.setFont(font);
        painter.setPen(qColor(color_));
        const QString shown = QFontMetricsF(font).elidedText(text_, Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

private:
    QString text_;
    QFont font_;
    KitColor color_;
};

// The wattage badges in one row while they fit, else one under another. The height follows the width
// offered, so the layouts above make room for the column in the same pass that narrows the card.
class ChipFlow : public QWidget {
public:
    explicit ChipFlow(const std::vector<QWidget*>& chips) : chips_(chips) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        for (QWidget* chip : chips_) {
            chip->setParent(this);
        }
    }

    QSize sizeHint() const override { return {rowWidth(), chipHeight()}; }
    QSize minimumSizeHint() const override { return {columnWidth(), chipHeight()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        if (fitsRow(width)) {
            return chipHeight();
        }
        const int count = static_cast<int>(chips_.size());
        return count * chipHeight() + (count - 1) * kColumnSpacing;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const bool row = fitsRow(event->size().width());
        int x = 0;
        int y = 0;
        for (QWidget* chip : chips_) {
            const QSize size = chip->sizeHint();
            chip->setGeometry(x, y, size.width(), size.height());
            if (row) {
                x += size.width() + kRowSpacing;
            } else {
                y += chipHeight() + kColumnSpacing;
            }
        }
    }

private:
    static constexpr int kRowSpacing = 7;
    static constexpr int kColumnSpacing = 6;

    bool fitsRow(int width) const { return rowWidth() <= width; }
    int rowWidth() const {
        int width = kRowSpacing * (static_cast<int>(chips_.size()) - 1);
        for (const QWidget* chip : chips_) {
            width += chip->sizeHint().width();
        }
        return width;
    }
    int columnWidth() const {
        int width = 0;
        for (const QWidget* chip : chips_) {
            width = std::max(width, chip->sizeHint().width());
        }
        return width;
    }
    int chipHeight() const { return chips_.front()->sizeHint().height(); }

    std::vector<QWidget*> chips_;
};

QWidget* estimateCell(const EstimateCell& cell) {
    auto* widget = new QWidget;
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(5);
    heading->addWidget(new SymbolMark(cell.symbol, 9, OVColor::ink4, 9));
    // A title longer than its quarter of the card wraps rather than pushing the other cells aside.
    QLabel* title =
        kitLabel(QString::fromStdString(cell.title), kitFont(9.5, KitWeight::semibold, true, 0.5), OVColor::ink3);
    title->setWordWrap(true);
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    layout->addWidget(
        new ShrinkingLabel(QString::fromStdString(cell.value), kitFont(19, KitWeight::semibold, true), OVColor::ink));
    return widget;
}

// A thin upright divider between two estimates.
class CellDivider : public QWidget {
public:
    CellDivider() { setFixedSize(1, 34); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRectF(0, 0, 0.5, height()), qColor(OVColor::line));
    }
};

}  // namespace

QWidget* estimatesCard(const PowerSnapshot& snapshot, const LocalizedBundle& texts, const std::string& separator) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(0);
    bool first = true;
    for (const EstimateCell& cell : estimateCells(snapshot, texts, separator)) {
        if (!first) {
            layout->addSpacing(14);
            layout->addWidget(new CellDivider);
            layout->addSpacing(14);
        }
        first = false;
        layout->addWidget(estimateCell(cell), 1);
    }
    return cardStyle(row);
}

QWidget* powerSourceCard(const ChargerAdvice& advice, const LocalizedBundle& texts) {
    const AdviceLook look = adviceLook(advice.status);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(new SymbolMark(look.symbol, 16, look.symbolColor, 22), 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setSpacing(8);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(kitLabel(QString::fromStdString(PowerTexts::title(advice.status, texts)),
                                kitFont(13, KitWeight::semibold), OVColor::ink));
    heading->addWidget(new OVBadge(texts, {PowerTexts::badgeLabel(advice.status, texts), look.tone, true, false}));
    heading->addStretch(1);
    text->addLayout(heading);
    QLabel* detail = kitLabel(QString::fromStdString(PowerTexts::detail(advice, texts)),
                              kitFont(12, KitWeight::regular), OVColor::ink3);
    detail->setWordWrap(true);
    text->addWidget(detail);
    std::vector<QWidget*> chips;
    for (const PowerBadge& chip : wattageChips(advice, texts)) {
        chips.push_back(new OVBadge(texts, {chip.text, chip.tone, false, true}));
    }
    if (!chips.empty()) {
        text->addWidget(new ChipFlow(chips));
    }
    layout->addLayout(text, 1);
    return cardStyle(row);
}

QWidget* powerDetailCard(const PowerSnapshot& snapshot, const LocalizedBundle& texts, const std::string& separator) {
    auto* rows = new OVRows;
    for (const DetailRow& row : powerDetailRows(snapshot, texts, separator)) {
        QLabel* value =
            kitLabel(QString::fromStdString(row.value), kitFont(12, KitWeight::medium, true), OVColor::ink2);
        rows->addRow(new OVSettingsRow(texts, row.label, std::nullopt, {value}));
    }
    return rows;
}

}  // namespace orv
