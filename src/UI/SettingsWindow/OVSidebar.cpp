#include "UI/SettingsWindow/OVSidebar.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Support/Unicode.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/SettingsWindow/OVSidebarItem.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr int kWidth = 216;
// Between the sidebar's edges and its rows.
constexpr int kSectionInset = 8;
// The window's title bar and its buttons lie over this space.
constexpr int kTitleBarSpace = 36;
constexpr double kMonogramSide = 22.0;
constexpr std::string_view kProductName = "Orvelandis";
constexpr std::string_view kMonogram = "O";

class MonogramTile : public QWidget {
public:
    MonogramTile(QString letter, QWidget* parent) : QWidget(parent), letter_(std::move(letter)) {
        setFixedSize(static_cast<int>(kMonogramSide), static_cast<int>(kMonogramSide));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile(0, 0, kMonogramSide, kMonogramSide);
        painter.fillPath(continuousRoundedRect(tile, 5.0), qColor(OVColor::ink));
        painter.setFont(kitFont(12, KitWeight::bold, true));
        painter.setPen(qColor(OVColor::accent));
        painter.drawText(tile, Qt::AlignCenter, letter_);
    }

private:
    QString letter_;
};

}  // namespace

OVSidebar::OVSidebar(Binding<OVScreen> active, const std::vector<OVScreen>& typing,
                     const std::vector<OVScreen>& toolbox, const std::vector<OVScreen>& system,
                     const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent), active_(std::move(active)), texts_(texts) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(kTitleBarSpace);
    column->addWidget(header());
    column->addWidget(section("Typing", typing));
    column->addWidget(section("Toolbox", toolbox));
    column->addWidget(section("System", system));
    column->addStretch(1);
    // The X session's shortcut labels ("Ctrl+4") are longer than the Mac's and would cut a Russian title short;
    // the column widens for them rather than shortening a title.
    int width = kWidth;
    for (const OVSidebarItem* item : items_) {
        width = std::max(width, item->sizeHint().width() + 2 * kSectionInset);
    }
    setFixedWidth(width);
}

QWidget* OVSidebar::header() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 0, 14, 14);
    layout->setSpacing(8);
    layout->addWidget(new MonogramTile(kitText(texts_, kMonogram), row), 0, Qt::AlignVCenter);
    layout->addWidget(kitLabel(kitText(texts_, kProductName), kitFont(13, KitWeight::semibold), OVColor::ink, row), 0,
                      Qt::AlignVCenter);
    layout->addStretch(1);
    return row;
}

QWidget* OVSidebar::section(const std::optional<std::string>& title, const std::vector<OVScreen>& pages) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(kSectionInset, 0, kSectionInset, 0);
    layout->setSpacing(0);
    if (title) {
        const QString capitals =
            QString::fromStdString(unicode::uppercased(texts_.localizedString(*title, *title)));
        QLabel* label = kitLabel(capitals, kitFont(10, KitWeight::semibold, false, 0.8), OVColor::ink4, box);
        label->setContentsMargins(16, 12, 16, 4);
        layout->addWidget(label);
    }
    const OVScreen current = active_.get();
    for (const OVScreen page : pages) {
        auto* item = new OVSidebarItem(page, page == current, texts_, box);
        QObject::connect(item, &QAbstractButton::clicked, this, [this, page] {
            active_.set(page);
        });
        layout->addWidget(item);
        items_.push_back(item);
    }
    return box;
}

void OVSidebar::refresh() {
    const OVScreen current = active_.get();
    for (OVSidebarItem* item : items_) {
        item->setActive(item->item() == current);
    }
}

void OVSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(OVColor::paperSunken));
    // Half a point along the trailing edge, over the full height.
    painter.fillRect(QRectF(width() - 0.5, 0, 0.5, height()), qColor(OVColor::lineStrong));
}

}  // namespace orv
