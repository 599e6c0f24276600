#pragma once

#include "Clipboard/Uuid.hpp"
#include "Support/Date.hpp"
#include "Support/EnumStrings.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// What a copy carried, decided when it is captured, in this order of preference.
enum class ClipboardHistoryKind { text, image, file, other };

inline constexpr std::array kAllClipboardHistoryKinds{ClipboardHistoryKind::text, ClipboardHistoryKind::image,
                                                      ClipboardHistoryKind::file, ClipboardHistoryKind::other};

std::string_view toString(ClipboardHistoryKind kind);
template <>
std::optional<ClipboardHistoryKind> fromString<ClipboardHistoryKind>(std::string_view text);

// One representation of one pasteboard item: its type exactly as the pasteboard named it, and its bytes.
struct ClipboardHistoryTypeData {
    std::string rawType;
    std::vector<std::uint8_t> data;

    friend bool operator==(const ClipboardHistoryTypeData&, const ClipboardHistoryTypeData&) = default;
};

// One pasteboard item as kept, its representations in the order the pasteboard listed them.
struct ClipboardHistoryStoredPasteboardItem {
    std::vector<ClipboardHistoryTypeData> types;

    friend bool operator==(const ClipboardHistoryStoredPasteboardItem&,
                           const ClipboardHistoryStoredPasteboardItem&) = default;
};

// One entry of the clipboard history. Lists and selections address it by `id`; equality compares every field,
// which tells whether a change to a list changed anything at all.
struct ClipboardHistoryItem {
    Uuid id;
    // Names the payload file; a new one whenever the same content is captured again.
    Uuid payloadID;
    ClipboardHistoryKind kind = ClipboardHistoryKind::other;
    std::string title;
    std::string subtitle;
    std::optional<std::string> plainText;
    std::optional<std::vector<std::uint8_t>> imagePreviewData;
    std::optional<std::string> ocrText;
    std::optional<std::string> sourceBundleID;
    // The payload: held here only by a freshly captured item or one read from an older file with payloads
    // inline; never written with the item.
    std::vector<ClipboardHistoryStoredPasteboardItem> pasteboardItems;
    Date createdAt;
    std::optional<Date> lastUsedAt;
    bool isPinned = false;
    std::int64_t byteCount = 0;
    // 64 lower-case hexadecimal digits of the payload's SHA-256 digest: equal content, equal fingerprint.
    std::string fingerprint;

    friend bool operator==(const ClipboardHistoryItem&, const ClipboardHistoryItem&) = default;
};

// The list as a save takes it: entries shared with the saves before it, so that one unchanged since is not
// copied again.
using ClipboardHistorySnapshot = std::vector<std::shared_ptr<const ClipboardHistoryItem>>;

// The items in the order every list shows them: the pinned ones first, each kind in the given order. They stay
// where they are: a full history holds tens of megabytes of text.
std::vector<const ClipboardHistoryItem*> pinnedFirst(const std::vector<ClipboardHistoryItem>& items);

}  // namespace orv
