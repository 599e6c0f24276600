#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <string>
#include <vector>

namespace orv {

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Every optional field present, the payload held inline.
inline ClipboardHistoryItem fullHistoryItem() {
    ClipboardHistoryItem item;
    item.id = *Uuid::parse("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    item.payloadID = *Uuid::parse("6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
    item.kind = ClipboardHistoryKind::image;
    item.title = "Снимок «экрана»\n\"quoted\"";
    item.subtitle = "128 × 64";
    item.plainText = "text";
    item.imagePreviewData = std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x00, 0xFF};
    item.ocrText = "распознано";
    item.sourceBundleID = "org.example.editor";
    item.pasteboardItems = {{{{"public.png", {0x89, 'P', 'N', 'G'}}, {"public.utf8-plain-text", bytesOf("text")}}},
                            {{{"public.file-url", bytesOf("file:///tmp/a.png")}}}};
    item.createdAt = Date{787654321.123456789};
    item.lastUsedAt = Date{-1.5};
    item.isPinned = true;
    item.byteCount = 29;
    item.fingerprint = std::string(64, 'a');
    return item;
}

// No optional field present and no payload.
inline ClipboardHistoryItem bareHistoryItem() {
    ClipboardHistoryItem item;
    item.id = *Uuid::parse("00000000-0000-4000-8000-000000000001");
    item.payloadID = *Uuid::parse("00000000-0000-4000-8000-000000000002");
    item.kind = ClipboardHistoryKind::text;
    item.fingerprint = std::string(64, '0');
    return item;
}

// The entries as a save takes them.
inline ClipboardHistorySnapshot snapshotOf(const std::vector<ClipboardHistoryItem>& items) {
    ClipboardHistorySnapshot snapshot;
    for (const ClipboardHistoryItem& item : items) {
        snapshot.push_back(std::make_shared<const ClipboardHistoryItem>(item));
    }
    return snapshot;
}

inline ClipboardHistoryItem withoutPayload(ClipboardHistoryItem item) {
    item.pasteboardItems.clear();
    return item;
}

}  // namespace orv
