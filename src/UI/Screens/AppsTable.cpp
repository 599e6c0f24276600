#include "UI/Screens/AppsTable.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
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
constexpr KitColor kTileBorder{0, 0, 0, 0.18};

}  // namespace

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
    auto* button = new SymbolButton("trash", 11, OVColor::ink3, std::move(action));
    button->setContentsMargins(6, 0, 6, 0);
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
