#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Support/StrictJson.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The JSON form of the clipboard history's files. Dates are seconds since 2001-01-01 UTC, bytes standard
// Base64, identifiers upper-case UUID text; an absent optional value leaves its key out. The decoders of one
// value throw StrictJson::DecodeFailure: one bad value fails the whole value rather than giving a partial one.

// Written with the keys in the order of the fields, which no reader relies on.
using WrittenJson = nlohmann::ordered_json;

// Never holds "pasteboardItems": payloads live in their own files.
WrittenJson encodeClipboardHistoryItem(const ClipboardHistoryItem& item);
// A missing "payloadID" gets a fresh one; "pasteboardItems", present only in older files, is read.
ClipboardHistoryItem decodeClipboardHistoryItem(const nlohmann::json& json);

WrittenJson encodeStoredPasteboardItem(const ClipboardHistoryStoredPasteboardItem& item);
ClipboardHistoryStoredPasteboardItem decodeStoredPasteboardItem(const nlohmann::json& json);

// The history file: {"version": 1, "items": [item...]}, the items written without their payloads. Bytes of a
// string that are not UTF-8 are written as replacement characters.
std::string encodeClipboardHistoryArchive(const std::vector<ClipboardHistoryItem>& items);
std::string encodeClipboardHistoryArchive(const ClipboardHistorySnapshot& items);

struct DecodedClipboardHistory {
    std::vector<ClipboardHistoryItem> values;
    // Items that do not decode.
    std::size_t skipped = 0;
    // The text does not parse whole (cut short, broken, or nested too deep): only its whole items were read.
    bool damaged = false;
};
// The archive, or a bare array of items as older files hold; none when the text is neither. Read item by
// item: one that does not decode costs only itself, and of a damaged file every whole item is kept. The
// version is not compared.
std::optional<DecodedClipboardHistory> decodeClipboardHistoryFile(std::string_view text);
// Every identifier that the unreadable part of a history file names: within the items that do not decode and,
// in a damaged file, anywhere outside the items that do, or anywhere in the text when it is no history file
// at all. Their payload files are all that is left of them.
std::set<Uuid> identifiersInUnreadableHistory(std::string_view text);

// A payload file: {"version": 1, "items": [stored pasteboard item...]}, all or nothing, since a payload
// missing one of its representations would paste something else.
std::string encodeClipboardHistoryPayloadArchive(
    const std::vector<ClipboardHistoryStoredPasteboardItem>& items);
std::optional<std::vector<ClipboardHistoryStoredPasteboardItem>> decodeClipboardHistoryPayloadFile(
    std::string_view text);

}  // namespace orv
