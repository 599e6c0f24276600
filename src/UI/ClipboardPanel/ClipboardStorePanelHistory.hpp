#pragma once

#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"

namespace orv {

class ClipboardHistoryStore;

// The history panel's view of the program's clipboard history store.
class ClipboardStorePanelHistory final : public ClipboardPanelHistory {
public:
    // The store outlives the adapter.
    explicit ClipboardStorePanelHistory(ClipboardHistoryStore& store) : store_(store) {}

    const std::vector<ClipboardHistoryItem>& items() const override;
    Subscription subscribe(std::function<void()> onChange) override;
    void recognizeMissingText() override;
    std::optional<Uuid> refreshFromPasteboard(const std::optional<std::string>& sourceBundleID) override;
    void paste(const ClipboardHistoryItem& item, const std::optional<RunningApplication>& target) override;
    void togglePin(const Uuid& id) override;
    void remove(const ClipboardHistoryItem& item) override;

private:
    ClipboardHistoryStore& store_;
};

}  // namespace orv
