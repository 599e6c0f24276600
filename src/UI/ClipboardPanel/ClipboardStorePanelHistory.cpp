#include "UI/ClipboardPanel/ClipboardStorePanelHistory.hpp"

#include "Clipboard/ClipboardHistoryStore.hpp"

namespace orv {

const std::vector<ClipboardHistoryItem>& ClipboardStorePanelHistory::items() const {
    return store_.items();
}

Subscription ClipboardStorePanelHistory::subscribe(std::function<void()> onChange) {
    return store_.subscribe([onChange = std::move(onChange)](const std::vector<ClipboardHistoryItem>&) { onChange(); });
}

void ClipboardStorePanelHistory::recognizeMissingText() {
    store_.scheduleMissingTextRecognition();
}

std::optional<Uuid> ClipboardStorePanelHistory::refreshFromPasteboard(
    const std::optional<std::string>& sourceBundleID) {
    return store_.refreshFromPasteboard(sourceBundleID);
}

void ClipboardStorePanelHistory::paste(const ClipboardHistoryItem& item,
                                       const std::optional<RunningApplication>& target) {
    store_.pasteItem(item, target);
}

void ClipboardStorePanelHistory::togglePin(const Uuid& id) {
    // A pin refused at the limit leaves the row as it was, which is all the panel shows of it.
    store_.togglePin(id);
}

void ClipboardStorePanelHistory::remove(const ClipboardHistoryItem& item) {
    store_.removeItem(item);
}

}  // namespace orv
