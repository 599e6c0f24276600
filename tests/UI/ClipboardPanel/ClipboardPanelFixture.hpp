#pragma once

#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// An item named by a small number, so that lists and selections read as numbers in the tables.
inline Uuid itemID(int number) {
    Uuid id;
    id.bytes[15] = static_cast<std::uint8_t>(number);
    return id;
}

struct TestItem {
    int number = 0;
    bool pinned = false;
    std::string title{};
    std::string subtitle{};
    std::optional<std::string> plainText{};
    std::optional<std::string> ocrText{};
    double createdAt = 0;
    ClipboardHistoryKind kind = ClipboardHistoryKind::other;
    std::optional<std::string> source{};
};

inline ClipboardHistoryItem makeItem(const TestItem& row) {
    ClipboardHistoryItem item;
    item.id = itemID(row.number);
    item.title = row.title.empty() ? "item " + std::to_string(row.number) : row.title;
    item.subtitle = row.subtitle;
    item.plainText = row.plainText;
    item.ocrText = row.ocrText;
    item.isPinned = row.pinned;
    item.createdAt = Date{row.createdAt};
    item.kind = row.kind;
    item.sourceBundleID = row.source;
    return item;
}

inline std::vector<ClipboardHistoryItem> makeItems(const std::vector<TestItem>& rows) {
    std::vector<ClipboardHistoryItem> items;
    for (const auto& row : rows) {
        items.push_back(makeItem(row));
    }
    return items;
}

// The numbers of the items, in order.
inline std::vector<int> numbersOf(const std::vector<ClipboardHistoryItem>& items) {
    std::vector<int> numbers;
    for (const auto& item : items) {
        numbers.push_back(item.id.bytes[15]);
    }
    return numbers;
}

inline std::optional<int> numberOf(const std::optional<Uuid>& id) {
    return id ? std::optional<int>(id->bytes[15]) : std::nullopt;
}

// A history whose items the test sets, counting the requests for text recognition and keeping the pastes.
class FakePanelHistory final : public ClipboardPanelHistory {
public:
    struct Paste {
        int number = 0;
        std::optional<RunningApplication> target;
    };

    const std::vector<ClipboardHistoryItem>& items() const override { return items_.get(); }
    Subscription subscribe(std::function<void()> onChange) override {
        return items_.subscribe([onChange = std::move(onChange)](const auto&) { onChange(); });
    }
    void recognizeMissingText() override { ++recognitionRequests; }
    std::optional<Uuid> refreshFromPasteboard(const std::optional<std::string>& sourceBundleID) override {
        refreshSources.push_back(sourceBundleID);
        return pasteboardItem;
    }
    void paste(const ClipboardHistoryItem& item, const std::optional<RunningApplication>& target) override {
        if (onPaste) {
            onPaste();
        }
        pastes.push_back({item.id.bytes[15], target});
    }
    void togglePin(const Uuid& id) override {
        std::vector<ClipboardHistoryItem> list = items_.get();
        for (auto& item : list) {
            item.isPinned = item.id == id ? !item.isPinned : item.isPinned;
        }
        items_.set(std::move(list));
    }
    void remove(const ClipboardHistoryItem& item) override {
        std::vector<ClipboardHistoryItem> list = items_.get();
        std::erase_if(list, [&item](const ClipboardHistoryItem& entry) { return entry.id == item.id; });
        items_.set(std::move(list));
    }

    void set(const std::vector<TestItem>& rows) { items_.set(makeItems(rows)); }
    void setItems(std::vector<ClipboardHistoryItem> items) { items_.set(std::move(items)); }

    int recognitionRequests = 0;
    // What the pasteboard holds when the panel opens, as an item of the history.
    std::optional<Uuid> pasteboardItem;
    std::vector<std::optional<std::string>> refreshSources;
    std::vector<Paste> pastes;
    // Runs as a paste starts.
    std::function<void()> onPaste;

private:
    Observable<std::vector<ClipboardHistoryItem>> items_;
};

}  // namespace orv
