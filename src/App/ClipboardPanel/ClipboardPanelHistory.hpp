#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Support/Signal.hpp"

#include <functional>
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
};

}  // namespace orv
