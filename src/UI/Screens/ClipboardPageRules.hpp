#pragma once

#include "UI/Screens/GeneralPageRules.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

class ClipboardHistoryStore;
class LocalizedBundle;
class SettingsStore;
struct ClipboardHistoryItem;

// What the Clipboard page shows of the history and of the applications whose copies are not kept, apart
// from its widgets.
namespace ClipboardScreenContent {

// "On" in green while the history is switched on, else "Off"; the kit looks the text up.
ServiceBadge historyBadge(bool enabled);

struct StoredItems {
    std::size_t pinned = 0;
    std::size_t recent = 0;

    bool canClearRecent() const { return recent > 0; }
    bool canClearAll() const { return pinned + recent > 0; }
    bool operator==(const StoredItems&) const = default;
};

StoredItems storedItems(const std::vector<ClipboardHistoryItem>& items);

// A count of entries as the rows' help shows it, in the interface's language.
std::string itemsCountText(std::size_t count, const LocalizedBundle& texts);

struct ExcludedAppRow {
    std::string bundle;
    std::string name;

    bool operator==(const ExcludedAppRow&) const = default;
};

// In code-point order of the identifiers, each named after the last piece of its identifier.
std::vector<ExcludedAppRow> excludedAppRows(const std::set<std::string>& identifiers);

}  // namespace ClipboardScreenContent

// What the Clipboard page does. A changed setting is applied to the history at once, so that a shorter limit
// removes entries now rather than at the next copy.
class ClipboardPageModel {
public:
    ClipboardPageModel(SettingsStore& settings, ClipboardHistoryStore& history);

    ServiceBadge badge() const;
    ClipboardScreenContent::StoredItems storedItems() const;
    std::vector<ClipboardScreenContent::ExcludedAppRow> excludedAppRows() const;

    void setHistoryEnabled(bool on);
    void setRetentionDays(std::int64_t days);
    void setMaxItems(std::int64_t count);

    // Nothing for a cancelled picker.
    void addExcludedApp(const std::optional<std::string>& bundle);
    void removeExcludedApp(const std::string& bundle);

private:
    SettingsStore& settings_;
    ClipboardHistoryStore& history_;
};

}  // namespace orv
