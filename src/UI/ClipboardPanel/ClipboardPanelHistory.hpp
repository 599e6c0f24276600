#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/RunningApplication.hpp"
#include "Support/Signal.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the history panel needs of the clipboard history.
class ClipboardPanelHistory {
public:
    virtual ~ClipboardPanelHistory() = default;
    // Every item, in the history's order.
    virtual const std::vector<ClipboardHistoryItem>& items() const = 0;
    [[nodiscard]] virtual Subscription subscribe(std::function<void()> onChange) = 0;
    // Gives stored images their text, so that later searches can find them.
    virtual void recognizeMissingText() = 0;

    // Before the panel opens: the item holding what the pasteboard holds now, recorded when it is new.
    virtual std::optional<Uuid> refreshFromPasteboard(const std::optional<std::string>& sourceBundleID) = 0;
    // Brings the target forward and pastes the item there.
    virtual void paste(const ClipboardHistoryItem& item, const std::optional<RunningApplication>& target) = 0;
    virtual void togglePin(const Uuid& id) = 0;
    virtual void remove(const ClipboardHistoryItem& item) = 0;
};

}  // namespace orv
