#pragma once

#include "KitGallery.hpp"

#include "Clipboard/HistoryItemCapture.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelSelection.hpp"
#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"
#include "UI/ClipboardPanel/ClipboardPanelCaches.hpp"

#include <vector>

namespace orv {

// A history the panel is drawn over: copies set by the gallery; nothing it is asked to do changes them.
class ClipboardPanelSamples final : public ClipboardPanelHistory {
public:
    // A pinned note, a picture, a file and a link, as the clipboard history describes them in `texts`.
    explicit ClipboardPanelSamples(HistoryCaptureTexts texts);

    const std::vector<ClipboardHistoryItem>& items() const override { return items_.get(); }
    Subscription subscribe(std::function<void()> onChange) override {
        return items_.subscribe([onChange = std::move(onChange)](const auto&) { onChange(); });
    }
    void recognizeMissingText() override {}
    std::optional<Uuid> refreshFromPasteboard(const std::optional<std::string>&) override { return std::nullopt; }
    void paste(const ClipboardHistoryItem&, const std::optional<RunningApplication>&) override {}
    void togglePin(const Uuid&) override {}
    void remove(const ClipboardHistoryItem&) override {}

    void setItems(std::vector<ClipboardHistoryItem> items) { items_.set(std::move(items)); }
    const std::vector<ClipboardHistoryItem>& copies() const { return copies_; }

private:
    std::vector<ClipboardHistoryItem> copies_;
    Observable<std::vector<ClipboardHistoryItem>> items_;

public:
    // After the items, which the caches follow.
    ClipboardHistoryPanelSelection selection;
    ClipboardPanelCaches caches{*this};
};

// The clipboard history panel with the samples' copies; empty; and after a search that matches nothing. The
// samples and `texts` must outlive the entries' widgets.
std::vector<GalleryEntry> clipboardPanelGallery(const LocalizedBundle& texts, ClipboardPanelSamples& samples);

}  // namespace orv
