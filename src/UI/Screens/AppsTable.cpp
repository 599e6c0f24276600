#include "UI/Screens/AppsTable.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Screens/AppsPageRules.hpp"
#include "UI/Screens/SymbolLabel.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kRemoveWidth = 36;
constexpr KitColor kHeaderFill{0, 0, 0, 0.012};
constexpr KitColor kTileBorder{0, 0, 0, 0.18};

// A line of cells at the columns' widths.
QHBoxLayout* cellLine(QWidget* parent, const std::vector<TableColumn>& columns, const std::vector<QWidget*>& cells,
                      int vertical) {
    auto* line = new QHBoxLayout(parent);
    line->setContentsMargins(14, vertical, 14, vertical);
    line->setSpacing(8);
    for (std::size_t index = 0; index < columns.size() && index < cells.size(); ++index) {
        const TableColumn& column = columns[index];
        QWidget* cell = cells[index] != nullptr ? cells[index] : new QWidget;
        if (column.width) {
            cell->setFixedWidth(*column.width);
            line->addWidget(cell, 0, (column.trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        } else {
            line->addWidget(cell, 1, Qt::AlignVCenter);
        }
    }
    return line;
}

class ClickableIcon : public QWidget {
public:
    ClickableIcon(std::function<void()> action) : action_(std::move(action)) {
        setCursor(Qt::PointingHandCursor);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 0, 6, 0);
        layout->addWidget(symbolLabel("trash", 11, OVColor::ink3));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            action_();
        }
    }

private:
    std::function<void()> action_;
};

}  // namespace

QWidget* appsTable(const LocalizedBundle& texts, const std::vector<TableColumn>& columns,
                   const std::vector<std::vector<QWidget*>>& rows, const std::string& emptyText) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget;
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, qColor(kHeaderFill));
    header->setPalette(palette);
    header->setAutoFillBackground(true);
    header->setFixedHeight(28);
    std::vector<QWidget*> captions;
    for (const TableColumn& each : columns) {
        captions.push_back(
            each.caption.empty()
                ? nullptr
                : kitLabel(QString::fromStdString(unicode::uppercased(kitText(texts, each.caption).toStdString())),
                           kitFont(10, KitWeight::semibold, true, 0.7), OVColor::ink4));
    }
    cellLine(header, columns, captions, 0);
    column->addWidget(header);
    column->addWidget(new OVHairline(OVColor::line));

    if (rows.empty()) {
        QLabel* empty = kitLabel(kitText(texts, emptyText), kitFont(12, KitWeight::regular), OVColor::ink4);
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        empty->setContentsMargins(20, 20, 20, 20);
        column->addWidget(empty);
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index > 0) {
            column->addWidget(new OVHairline(OVColor::line));
        }
        auto* row = new QWidget;
        cellLine(row, columns, rows[index], 8);
        column->addWidget(row);
    }
    return cardStyle(content);
}

QWidget* applicationTile(const std::string& name, const KitColor& color, bool plain) {
    auto* letter = kitLabel(QString::fromStdString(AppsScreenContent::tileCharacter(name)),
                            kitFont(10, KitWeight::bold, true), kWhiteColor);
    letter->setAlignment(Qt::AlignCenter);
    auto* tile = new KitSurface(letter, {color, plain ? kClearColor : kTileBorder, 4});
    tile->setFixedSize(18, 18);
    return tile;
}

QWidget* applicationCell(const std::string& bundle) {
    const AppsScreenContent::AppPresentation app = AppsScreenContent::presentation(bundle);
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(9);
    row->addWidget(applicationTile(app.name, app.color));
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(kitLabel(QString::fromStdString(app.name), kitFont(12, KitWeight::regular), OVColor::ink));
    names->addWidget(kitLabel(QString::fromStdString(bundle), kitFont(10.5, KitWeight::regular, true), OVColor::ink4));
    row->addLayout(names, 1);
    return cell;
}

QWidget* removeButton(const LocalizedBundle& texts, const std::optional<std::string>& help, bool enabled,
                      std::function<void()> action) {
    auto* button = new ClickableIcon(std::move(action));
    if (help) {
        button->setToolTip(kitText(texts, *help));
    }
    button->setEnabled(enabled);
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(button);
    holder->setFixedWidth(kRemoveWidth);
    return holder;
}

}  // namespace orv
