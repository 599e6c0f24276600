#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Support/StrictJson.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The JSON form of the clipboard history's files. Dates are seconds since 2001-01-01 UTC, bytes standard
// Base64, identifiers upper-case UUID text; an absent optional value leaves its key out. The decoders throw
// StrictJson::DecodeFailure: one bad value fails the whole document rather than giving a partial one.

// Written with the keys in the order of the fields, which no reader relies on.
using WrittenJson = nlohmann::ordered_json;

// Never holds "pasteboardItems": payloads live in their own files.
WrittenJson encodeClipboardHistoryItem(const ClipboardHistoryItem& item);
// A missing "payloadID" gets a fresh one; "pasteboardItems", present only in older files, is read.
ClipboardHistoryItem decodeClipboardHistoryItem(const nlohmann::json& json);

WrittenJson encodeStoredPasteboardItem(const ClipboardHistoryStoredPasteboardItem& item);
ClipboardHistoryStoredPasteboardItem decodeStoredPasteboardItem(const nlohmann::json& json);

// The history file: {"version": 1, "items": [item...]}, the items written without their payloads. None when a
// text is not UTF-8.
std::optional<std::string> encodeClipboardHistoryArchive(const std::vector<ClipboardHistoryItem>& items);
// The archive, or a bare array of items as older files hold; none when the text is neither. The version is
// not compared.
std::optional<std::vector<ClipboardHistoryItem>> decodeClipboardHistoryFile(std::string_view text);

// A payload file: {"version": 1, "items": [stored pasteboard item...]}.
std::optional<std::string> encodeClipboardHistoryPayloadArchive(
    const std::vector<ClipboardHistoryStoredPasteboardItem>& items);
std::optional<std::vector<ClipboardHistoryStoredPasteboardItem>> decodeClipboardHistoryPayloadFile(
    std::string_view text);

}  // namespace orv
