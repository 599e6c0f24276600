#include "UI/Screens/ClipboardPageRules.hpp"

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Power/PowerTexts.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Support/AppNames.hpp"

#include <algorithm>

namespace orv {
namespace ClipboardScreenContent {

ServiceBadge historyBadge(bool enabled) {
    if (enabled) {
        return {"On", OVBadgeTone::green};
    }
    return {"Off", OVBadgeTone::neutral};
}

StoredItems storedItems(const std::vector<ClipboardHistoryItem>& items) {
    const auto pinned = static_cast<std::size_t>(std::ranges::count_if(items, &ClipboardHistoryItem::isPinned));
    return {pinned, items.size() - pinned};
}

std::string itemsCountText(std::size_t count, const LocalizedBundle& texts) {
    return PowerTexts::filled(texts.localizedString("clipboard.history.items_count_format"), {static_cast<int>(count)});
}

std::vector<ExcludedAppRow> excludedAppRows(const std::set<std::string>& identifiers) {
    std::vector<ExcludedAppRow> rows;
    // A set of UTF-8 texts iterates in byte order, which is code-point order.
    for (const std::string& bundle : identifiers) {
        rows.push_back({bundle, shortAppName(bundle)});
    }
    return rows;
}

}  // namespace ClipboardScreenContent

ClipboardPageModel::ClipboardPageModel(SettingsStore& settings, ClipboardHistoryStore& history)
    : settings_(settings), history_(history) {}

ServiceBadge ClipboardPageModel::badge() const {
    return ClipboardScreenContent::historyBadge(settings_.clipboardHistoryEnabled());
}

ClipboardScreenContent::StoredItems ClipboardPageModel::storedItems() const {
    return ClipboardScreenContent::storedItems(history_.items());
}

std::vector<ClipboardScreenContent::ExcludedAppRow> ClipboardPageModel::excludedAppRows() const {
    return ClipboardScreenContent::excludedAppRows(settings_.clipboardExcludedBundleIDs());
}

void ClipboardPageModel::setHistoryEnabled(bool on) {
    settings_.setClipboardHistoryEnabled(on);
    history_.enforceLimits();
}

void ClipboardPageModel::setRetentionDays(std::int64_t days) {
    settings_.setClipboardHistoryRetentionDays(days);
    history_.enforceLimits();
}

void ClipboardPageModel::setMaxItems(std::int64_t count) {
    settings_.setClipboardHistoryMaxItems(count);
    history_.enforceLimits();
}

void ClipboardPageModel::addExcludedApp(const std::optional<std::string>& bundle) {
    if (bundle) {
        settings_.addClipboardExcludedBundleID(*bundle);
    }
}

void ClipboardPageModel::removeExcludedApp(const std::string& bundle) {
    settings_.removeClipboardExcludedBundleID(bundle);
}

}  // namespace orv
