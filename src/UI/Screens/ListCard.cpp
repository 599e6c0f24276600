#include "UI/Screens/ListCard.hpp"

#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVHeaders.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kCaptionsHeight = 28;
constexpr KitColor kCaptionsFill{0, 0, 0, 0.012};

}  // namespace

QWidget* tableRow(const std::vector<TableColumn>& columns, const std::vector<QWidget*>& cells, int vertical) {
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(14, vertical, 14, vertical);
    layout->setSpacing(0);
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const TableColumn& column = columns[index];
        auto* box = new QWidget;
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        if (index < cells.size() && cells[index] != nullptr) {
            boxLayout->addWidget(cells[index], column.width ? 0 : 1,
                                 (column.trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        if (column.width) {
            box->setFixedWidth(*column.width);
            layout->addWidget(box);
        } else {
            layout->addWidget(box, 1);
        }
    }
    return line;
}

QWidget* listCard(const LocalizedBundle& texts, const std::vector<TableColumn>& columns,
                  const std::vector<QWidget*>& rows, const std::optional<std::string>& emptyText) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    std::vector<QWidget*> captions;
    for (const TableColumn& each : columns) {
        captions.push_back(
            each.caption.empty()
                ? nullptr
                : kitLabel(QString::fromStdString(unicode::uppercased(kitText(texts, each.caption).toStdString())),
                           kitFont(10, KitWeight::semibold, true, 0.7), OVColor::ink4));
    }
    QWidget* band = tableRow(columns, captions, 0);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, qColor(kCaptionsFill));
    band->setPalette(palette);
    band->setAutoFillBackground(true);
    band->setFixedHeight(kCaptionsHeight);
    column->addWidget(band);
    column->addWidget(new OVHairline(OVColor::line));
    if (rows.empty() && emptyText) {
        QLabel* empty = kitLabel(kitText(texts, *emptyText), kitFont(12, KitWeight::regular), OVColor::ink4);
        empty->setAlignment(Qt::AlignCenter);
        empty->setWordWrap(true);
        empty->setContentsMargins(20, 20, 20, 20);
        column->addWidget(empty);
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index > 0) {
            column->addWidget(new OVHairline(OVColor::line));
        }
        column->addWidget(rows[index]);
    }
    return cardStyle(content);
}

}  // namespace orv
