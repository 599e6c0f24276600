#pragma once

#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"

#include <utility>
#include <vector>

namespace orv {

// A history that never changes, for measuring the panel over it.
class FixedPanelHistory final : public ClipboardPanelHistory {
public:
    explicit FixedPanelHistory(std::vector<ClipboardHistoryItem> items) : items_(std::move(items)) {}

    const std::vector<ClipboardHistoryItem>& items() const override { return items_; }
    Subscription subscribe(std::function<void()>) override { return {}; }
    void recognizeMissingText() override {}
    std::optional<Uuid> refreshFromPasteboard(const std::optional<std::string>&) override { return std::nullopt; }
    void paste(const ClipboardHistoryItem&, const std::optional<RunningApplication>&) override {}
    void togglePin(const Uuid&) override {}
    void remove(const ClipboardHistoryItem&) override {}

private:
    std::vector<ClipboardHistoryItem> items_;
};

}  // namespace orv
