#pragma once

#include "App/ClipboardPanel/ClipboardPanelHistory.hpp"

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

// A history whose items the test sets, counting the requests for text recognition.
class FakePanelHistory final : public ClipboardPanelHistory {
public:
    const std::vector<ClipboardHistoryItem>& items() const override { return items_.get(); }
    Subscription subscribe(std::function<void()> onChange) override {
        return items_.subscribe([onChange = std::move(onChange)](const auto&) { onChange(); });
    }
    void recognizeMissingText() override { ++recognitionRequests; }

    void set(const std::vector<TestItem>& rows) { items_.set(makeItems(rows)); }

    int recognitionRequests = 0;

private:
    Observable<std::vector<ClipboardHistoryItem>> items_;
};

}  // namespace orv
