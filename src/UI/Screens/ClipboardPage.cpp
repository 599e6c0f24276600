#include "UI/Screens/ClipboardPage.hpp"

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVNotes.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/Screens/ConfirmationDialog.hpp"
#include "UI/Screens/PageSpacing.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

namespace orv {
namespace {

using namespace ClipboardScreenContent;

OVBadge::Content badgeContent(const ServiceBadge& badge) {
    return {badge.text, badge.tone, false, false};
}

OVBadge::Content countBadge(std::size_t count, OVBadgeTone tone) {
    return {std::to_string(count), tone, false, true};
}

}  // namespace

ClipboardHistoryScreenView::ClipboardHistoryScreenView(const LocalizedBundle& texts, ClipboardPageServices services,
                                                       QWidget* parent)
    : QWidget(parent), texts_(texts), services_(std::move(services)), model_(services_.settings, services_.history) {
    badge_ = new OVBadge(texts_, badgeContent(model_.badge()));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OVPageHeader(
        texts_, "Clipboard",
        "Built-in clipboard history for recent text and images. Everything stays local on this Mac.", badge_));
    page->addWidget(new OVSectionTitle(texts_, "History",
                                       "Pinned items stay until you remove them. Recent items expire automatically."));
    page->addWidget(historyCard());
    page->addSpacing(kSectionGap);
    page->addWidget(new OVSectionTitle(texts_, "Stored items"));
    storedItemsHolder_ = new QVBoxLayout;
    page->addLayout(storedItemsHolder_);
    page->addSpacing(kSectionGap);
    page->addWidget(new OVSectionTitle(texts_, "Don't save from these apps",
                                       "Clipboard history ignores anything copied while one of these apps is "
                                       "frontmost. Separate from disabling corrections."));
    excludedAppsHolder_ = new QVBoxLayout;
    page->addLayout(excludedAppsHolder_);
    page->addWidget(new OVPrivacyNote("lock.shield", true,
                                      noteText(texts_,
                                               "Clipboard history skips secure, concealed, transient, "
                                               "blacklisted, and fullscreen contexts. Text and images never "
                                               "leave this Mac.")));
    page->addStretch(1);

    subscriptions_.push_back(services_.settings.subscribe([this] { refreshLater(); }));
    // The excluded applications live in the settings; only the counts follow the history.
    subscriptions_.push_back(services_.history.subscribe(
        [this](const auto&) { QTimer::singleShot(0, this, [this] { refreshStoredItems(); }); }));
    refresh();
}

QWidget* ClipboardHistoryScreenView::historyCard() {
    enabled_ = new OVToggle({[this] { return services_.settings.clipboardHistoryEnabled(); },
                             [this](const bool& on) { model_.setHistoryEnabled(on); }});
    auto* retention = new OVSelect<std::int64_t>(texts_,
                                                 {[this] { return services_.settings.clipboardHistoryRetentionDays(); },
                                                  [this](const std::int64_t& days) { model_.setRetentionDays(days); }},
                                                 {{1, "1 day"}, {7, "7 days"}, {30, "30 days"}});
    auto* maxItems = new OVSelect<std::int64_t>(texts_,
                                                {[this] { return services_.settings.clipboardHistoryMaxItems(); },
                                                 [this](const std::int64_t& count) { model_.setMaxItems(count); }},
                                                {{25, "25"}, {50, "50"}, {100, "100"}});
    limits_ = {retention, maxItems};
    return new OVRows(
        {new OVSettingsRow(texts_, "Enable clipboard history",
                           "Watch the system clipboard and keep recent supported items inside Orvelandis.", {enabled_}),
         new OVSettingsRow(texts_, "Keep recent items",
                           "Unpinned items older than this are removed. Pinned items are kept.", {retention}),
         new OVSettingsRow(texts_, "Maximum recent items", "Limit applies to unpinned history only.", {maxItems})});
}

QWidget* ClipboardHistoryScreenView::storedItemsCard() {
    const StoredItems stored = model_.storedItems();
    return new OVRows(
        {new OVSettingsRow(texts_, "Pinned", itemsCountText(stored.pinned, texts_),
                           {new OVBadge(texts_, countBadge(stored.pinned, OVBadgeTone::amber))}),
         new OVSettingsRow(texts_, "Recent", itemsCountText(stored.recent, texts_),
                           {new OVBadge(texts_, countBadge(stored.recent, OVBadgeTone::blue))}),
         new OVSettingsRow(texts_, "Clear recent items", "Remove unpinned clipboard history. Pinned items stay.",
                           {new OVButton(texts_, {"Clear recent", "trash", OVButtonStyle::danger, true,
                                                  !stored.canClearRecent(), [this] { askToClearRecent(); }})}),
         new OVSettingsRow(texts_, "Clear everything", "Remove all clipboard history, including pinned items.",
                           {new OVButton(texts_, {"Clear all", "trash", OVButtonStyle::danger, true,
                                                  !stored.canClearAll(), [this] { askToClearAll(); }})})});
}

QWidget* ClipboardHistoryScreenView::excludedAppsCard() {
    auto* card = new OVRows;
    for (const ExcludedAppRow& row : model_.excludedAppRows()) {
        const std::string bundle = row.bundle;
        // An application's name and identifier are no texts of the string tables.
        card->addRow(new OVSettingsRow(OVSettingsRow::Verbatim{row.name, row.bundle},
                                       {new OVButton(texts_, {"Remove", "trash", OVButtonStyle::danger, true, false,
                                                              [this, bundle] { model_.removeExcludedApp(bundle); }})}));
    }
    card->addRow(new OVSettingsRow(texts_, "Add an app",
                                   "Pick an app to stop saving items copied while it is frontmost.",
                                   {new OVButton(texts_, {"Add app\u2026", "plus", OVButtonStyle::standard, true, false,
                                                          [this] { chooseExcludedAppLater(); }})}));
    return card;
}

void ClipboardHistoryScreenView::chooseExcludedAppLater() {
    // The picker runs its own event loop, in which a refresh may delete the card holding the clicked button.
    QTimer::singleShot(0, this, [this] { model_.addExcludedApp(services_.chooseApplication(this, texts_)); });
}

void ClipboardHistoryScreenView::askToClearRecent() {
    askToConfirm(this, texts_, "Clear recent clipboard history?", "", "Clear recent",
                 [this] { services_.history.clearRecentItems(); });
}

void ClipboardHistoryScreenView::askToClearAll() {
    askToConfirm(this, texts_, "Clear all clipboard history?", "", "Clear all",
                 [this] { services_.history.clearAllItems(); });
}

void ClipboardHistoryScreenView::refresh() {
    badge_->setContent(badgeContent(model_.badge()));
    enabled_->refresh();
    for (SelectControl* select : limits_) {
        select->refresh();
    }
    refreshStoredItems();
    delete excludedApps_;
    excludedApps_ = excludedAppsCard();
    excludedAppsHolder_->addWidget(excludedApps_);
}

void ClipboardHistoryScreenView::refreshStoredItems() {
    delete storedItems_;
    storedItems_ = storedItemsCard();
    storedItemsHolder_->addWidget(storedItems_);
}

void ClipboardHistoryScreenView::refreshLater() {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void registerClipboardPage(SettingsPageRegistry& pages, ClipboardPageServices services) {
    pages.registerPage(OVScreen::clipboard, [services](const LocalizedBundle& texts) -> QWidget* {
        return new ClipboardHistoryScreenView(texts, services);
    });
}

}  // namespace orv
