#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryList.hpp"
#include "UI/ClipboardPanel/ClipboardItemText.hpp"
#include "UI/ClipboardPanel/ClipboardPanelCaches.hpp"
#include "UI/ClipboardPanel/ClipboardPanelPlacement.hpp"
#include "UI/ClipboardPanel/ClipboardPanelWidgets.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

QLabel* symbolLabel(const char* symbol, double points, const KitColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(symbolImage(symbol, points, qColor(color), label->devicePixelRatioF())));
    return label;
}

// The clipboard symbol on its tinted tile.
class HeaderBadge : public QWidget {
public:
    explicit HeaderBadge(QWidget* parent) : QWidget(parent) { setFixedSize(28, 28); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(0, 0, 28, 28), 6), qColor(OVColor::accentTint));
        painter.drawImage(QPointF(7, 7), symbolImage("clipboard", 14, qColor(OVColor::accent), devicePixelRatioF()));
    }
};

// The sunken, bordered field around the search symbol, the text and the clear button.
class SearchRow : public QWidget {
public:
    explicit SearchRow(QWidget* parent) : QWidget(parent) { setFixedHeight(28); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintSurface(painter, QRectF(rect()), 6, OVColor::paperSunken, OVColor::lineStrong);
    }
};

}  // namespace

ClipboardHistoryPanelView::ClipboardHistoryPanelView(ClipboardPanelHistory& history,
                                                     ClipboardHistoryPanelSelection& selection,
                                                     ClipboardPanelCaches& caches, const LocalizedBundle& texts,
                                                     Actions actions, QWidget* parent)
    : QWidget(parent),
      history_(history),
      selection_(selection),
      caches_(caches),
      texts_(texts),
      actions_(std::move(actions)),
      historyReplaced_(history.subscribe([this] {
          listedItems_.clear();
          list_->rows().setItems({});
      })),
      model_(history, selection, texts, caches.search),
      scrolledTo_(selection.selectedID.get()) {
    setFixedSize(static_cast<int>(kClipboardPanelWidth), static_cast<int>(kClipboardPanelHeight));
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    top_ = new QWidget(inner);
    QPalette topPalette = top_->palette();
    topPalette.setColor(QPalette::Window, qColor(OVColor::card));
    top_->setPalette(topPalette);
    top_->setAutoFillBackground(true);
    auto* topColumn = new QVBoxLayout(top_);
    topColumn->setContentsMargins(14, 12, 14, 12);
    topColumn->setSpacing(10);
    topColumn->addWidget(makeHeader());
    topColumn->addWidget(makeSearchRow());
    column->addWidget(top_);
    column->addWidget(new OVHairline(OVColor::line, inner));

    list_ = new ClipboardHistoryList(
        caches_, texts_,
        {
            .use = [this](const Uuid& id) { onCurrentItem(id, actions_.onSelect); },
            .togglePin = [this](const Uuid& id) { history_.togglePin(id); },
            .remove = [this](const Uuid& id) {
                onCurrentItem(id, [this](const ClipboardHistoryItem& item) { history_.remove(item); });
            },
            .excludeApp = [this](const std::string& bundleID) { actions_.onExcludeApp(bundleID); },
        },
        inner);
    column->addWidget(list_, 1);

    emptyState_ = new QWidget(inner);
    auto* empty = new QVBoxLayout(emptyState_);
    empty->setContentsMargins(12, 12, 12, 12);
    empty->setSpacing(6);
    empty->addStretch(1);
    emptySymbol_ = new QLabel(emptyState_);
    empty->addWidget(emptySymbol_, 0, Qt::AlignHCenter);
    emptyTitle_ = kitLabel({}, kitFont(13, KitWeight::semibold), OVColor::ink, emptyState_);
    empty->addWidget(emptyTitle_, 0, Qt::AlignHCenter);
    emptyText_ = kitLabel({}, kitFont(12, KitWeight::regular), OVColor::ink3, emptyState_);
    emptyText_->setAlignment(Qt::AlignHCenter);
    emptyText_->setWordWrap(true);
    empty->addWidget(emptyText_);
    empty->addStretch(1);
    column->addWidget(emptyState_, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new KitSurface(inner, {.fill = OVColor::paper, .border = OVColor::lineStrong, .radius = 8}, this));

    // Speaks through assistive technology; never seen.
    announcer_ = new QLabel(this);
    announcer_->setFixedSize(0, 0);

    historyChanges_ = history_.subscribe([this] {
        refreshHeader();
        refreshContent();
    });
    queryChanges_ = selection_.searchQuery.subscribe([this](const std::string& query) {
        const QString text = QString::fromStdString(query);
        if (search_->text() != text) {
            search_->setText(text);
        }
        clearButton_->setVisible(model_.showsClearButton());
        // The selection was settled, and scrolled to, in the list the query replaces.
        scrolledTo_.reset();
        refreshContent();
    });
    selectionChanges_ = selection_.selectedID.subscribe([this](const std::optional<Uuid>&) { showSelection(); });
    refreshHeader();
    refreshContent();
}

ClipboardHistoryPanelView::~ClipboardHistoryPanelView() = default;

QWidget* ClipboardHistoryPanelView::makeHeader() {
    auto* header = new QWidget(top_);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new HeaderBadge(header));

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        kitLabel(kitText(texts_, "Clipboard History"), kitFont(14, KitWeight::semibold), OVColor::ink, header));
    countLabel_ = kitLabel({}, kitFont(11.5, KitWeight::regular), OVColor::ink3, header);
    titles->addWidget(countLabel_);
    row->addLayout(titles);
    row->addStretch(1);

    pinnedBadge_ = new OVBadge(texts_, {.tone = OVBadgeTone::amber, .monospaced = true}, header);
    row->addWidget(pinnedBadge_);
    closeButton_ = new PanelSymbolButton(
        {.symbol = "xmark", .points = 11, .color = OVColor::ink3, .side = 28, .tile = OVColor::card}, header);
    closeButton_->setToolTip(kitText(texts_, "Close"));
    closeButton_->setAccessibleName(kitText(texts_, "Close clipboard history"));
    QObject::connect(closeButton_, &QAbstractButton::clicked, this, [this] { actions_.onClose(); });
    row->addWidget(closeButton_);
    return header;
}

QWidget* ClipboardHistoryPanelView::makeSearchRow() {
    auto* field = new SearchRow(top_);
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(7);
    row->addWidget(symbolLabel("magnifyingglass", 11, OVColor::ink4, field));

    search_ = new QLineEdit(field);
    search_->setFrame(false);
    search_->setFont(kitFont(12, KitWeight::regular));
    search_->setPlaceholderText(kitText(texts_, "Search clipboard…"));
    search_->setAccessibleName(kitText(texts_, "Search clipboard…"));
    search_->setAccessibleDescription(kitText(
        texts_, "Type to filter clipboard history. Use Up and Down to choose a result; press Return to paste."));
    QPalette palette = search_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, qColor(OVColor::ink));
    palette.setColor(QPalette::PlaceholderText, qColor(OVColor::ink4));
    search_->setPalette(palette);
    search_->setText(QString::fromStdString(selection_.searchQuery.get()));
    search_->installEventFilter(this);
    QObject::connect(search_, &QLineEdit::textEdited, this,
                     [this](const QString& text) { selection_.searchQuery.set(text.toStdString()); });
    row->addWidget(search_, 1);

    clearButton_ = new PanelSymbolButton({.symbol = "xmark.circle.fill", .points = 11, .side = 16}, field);
    clearButton_->setAccessibleName(kitText(texts_, "Clear search"));
    clearButton_->setVisible(model_.showsClearButton());
    QObject::connect(clearButton_, &QAbstractButton::clicked, this, [this] {
        model_.clearSearch();
        search_->setFocus();
    });
    row->addWidget(clearButton_);
    return field;
}

QAbstractButton* ClipboardHistoryPanelView::clearButton() const {
    return clearButton_;
}

std::vector<Uuid> ClipboardHistoryPanelView::rows() const {
    return list_->isHidden() ? std::vector<Uuid>() : list_->rows().itemIDs();
}

void ClipboardHistoryPanelView::onCurrentItem(const Uuid& id,
                                              const std::function<void(const ClipboardHistoryItem&)>& action) {
    // A copy: the action may change the history.
    const std::vector<ClipboardHistoryItem>& items = history_.items();
    if (const auto item = std::ranges::find(items, id, &ClipboardHistoryItem::id); item != items.end()) {
        const ClipboardHistoryItem current = *item;
        action(current);
    }
}

QString ClipboardHistoryPanelView::emptyStateTitle() const {
    return emptyState_->isHidden() ? QString() : emptyTitle_->text();
}

QString ClipboardHistoryPanelView::countLine() const {
    return countLabel_->text();
}

QString ClipboardHistoryPanelView::pinnedCount() const {
    return pinnedBadge_->isHidden() ? QString() : QString::fromStdString(pinnedBadge_->content().text);
}

void ClipboardHistoryPanelView::refreshHeader() {
    countLabel_->setText(QString::fromStdString(model_.countLine()));
    const std::optional<std::string> pinned = model_.pinnedCountText();
    pinnedBadge_->setVisible(pinned.has_value());
    pinnedBadge_->setContent({.text = pinned.value_or(""), .tone = OVBadgeTone::amber, .monospaced = true});
}

void ClipboardHistoryPanelView::refreshContent() {
    const std::optional<ClipboardPanelEmptyState> empty = model_.emptyState();
    emptyState_->setVisible(empty.has_value());
    list_->setVisible(!empty.has_value());
    if (empty) {
        if (!listedItems_.empty()) {
            listedItems_.clear();
            list_->rows().setItems({});
        }
        // Each letter typed while nothing matches shows the same state again.
        if (std::pair(empty->symbol, devicePixelRatioF()) != emptySymbolDrawn_) {
            emptySymbolDrawn_ = {empty->symbol, devicePixelRatioF()};
            emptySymbol_->setPixmap(
                QPixmap::fromImage(symbolImage(empty->symbol, 26, qColor(OVColor::ink4), devicePixelRatioF())));
        }
        emptyTitle_->setText(QString::fromStdString(empty->title));
        emptyText_->setText(QString::fromStdString(empty->text));
        return;
    }
    // Typing that keeps the same items listed leaves the list as it is.
    if (model_.listedItems() != listedItems_ || listedItems_.empty()) {
        listedItems_ = model_.listedItems();
        list_->rows().setItems(listedItems_);
    }
    list_->rows().setSelectedID(selection_.selectedID.get());
    if (selection_.selectedID.get() != scrolledTo_) {
        scrollToSelection();
    }
}

void ClipboardHistoryPanelView::showSelection() {
    // A selection settled for a list not yet set is shown once the list is: laying out and scrolling the rows it
    // replaces would be done for nothing.
    if (model_.listedItems() != listedItems_) {
        return;
    }
    list_->rows().setSelectedID(selection_.selectedID.get());
    // The selection is published again whenever the list is checked, also unchanged.
    if (selection_.selectedID.get() != scrolledTo_) {
        scrollToSelection();
    }
}

void ClipboardHistoryPanelView::scrollToSelection() {
    const std::optional<Uuid>& id = selection_.selectedID.get();
    if (!id || !list_->rows().rowOf(*id)) {
        return;
    }
    scrolledTo_ = id;
    list_->centreOn(*id);
}

void ClipboardHistoryPanelView::announceSelection() {
    const std::optional<Uuid>& id = selection_.selectedID.get();
    const std::vector<const ClipboardHistoryItem*>& visible = model_.listedItems();
    const auto item =
        std::ranges::find(visible, id, [](const ClipboardHistoryItem* i) { return std::optional(i->id); });
    if (!id || item == visible.end()) {
        return;
    }
    lastAnnouncement_ = QString::fromStdString(ClipboardItemText::selectionAnnouncement(
        **item, static_cast<std::size_t>(item - visible.begin()) + 1, visible.size(), texts_));
    if (QAccessible::isActive()) {
        announcer_->setAccessibleName(lastAnnouncement_);
        QAccessibleEvent alert(announcer_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void ClipboardHistoryPanelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_.appear();
    // Once the window is up, so that the field really gets the keyboard.
    QTimer::singleShot(0, search_, [search = search_] { search->setFocus(Qt::OtherFocusReason); });
}

bool ClipboardHistoryPanelView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != search_ || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (model_.moveSelection(key->key() == Qt::Key_Up ? -1 : 1)) {
                announceSelection();
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const std::optional<ClipboardHistoryItem> item = model_.itemToPaste()) {
                actions_.onSelect(*item);
            }
            return true;
        default: return QWidget::eventFilter(watched, event);
    }
}

}  // namespace orv
