#include "Clipboard/ClipboardHistoryJson.hpp"

#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "Clipboard/ClipboardHistorySalvage.hpp"
#include "Platform/Foundation/Base64.hpp"

#include <cstddef>
#include <cstdint>

namespace orv {
namespace {

using Json = nlohmann::json;

constexpr int kArchiveVersion = 1;

// Far deeper than the files the program writes (an archive's type data sits seven levels down), and shallow
// enough for any thread's stack when a value read is copied or printed.
constexpr std::size_t kMaximumDepth = 64;

Uuid readUuid(const Json& json) {
    const std::optional<Uuid> uuid = Uuid::parse(StrictJson::string(json));
    if (!uuid) {
        StrictJson::fail();
    }
    return *uuid;
}

std::vector<std::uint8_t> readBytes(const Json& json) {
    std::optional<std::vector<std::uint8_t>> bytes = base64Decode(StrictJson::string(json));
    if (!bytes) {
        StrictJson::fail();
    }
    return std::move(*bytes);
}

Date readDate(const Json& json) {
    return Date{StrictJson::number(json)};
}

ClipboardHistoryTypeData decodeTypeData(const Json& json) {
    const Json& object = StrictJson::object(json);
    return {StrictJson::requiredField(object, "rawType", StrictJson::string),
            StrictJson::requiredField(object, "data", readBytes)};
}

WrittenJson encodeTypeData(const ClipboardHistoryTypeData& typeData) {
    return WrittenJson{{"rawType", typeData.rawType}, {"data", base64Encode(typeData.data)}};
}

template <class Optional, class Encode>
void writeWhenPresent(WrittenJson& object, const char* key, const Optional& value, Encode encode) {
    if (value) {
        object[key] = encode(*value);
    }
}

std::string asIs(const std::string& text) {
    return text;
}

// Compact text. A string that is not UTF-8 (a name some other program gave in another encoding) is written
// with replacement characters for its bad bytes, so that it never stops the rest being saved.
std::string dumped(const WrittenJson& json) {
    return json.dump(-1, ' ', false, WrittenJson::error_handler_t::replace);
}

// The text of {"version": 1, "items": [...]}, written element by element into room taken once: built as one
// value, the archive held a second copy of every text, and its text copied them again each time it grew.
template <class Element, class Encode, class ExpectedSize>
std::string encodeArchive(const std::vector<Element>& items, Encode encode, ExpectedSize expectedSize) {
    const std::string head = R"({"version":)" + std::to_string(kArchiveVersion) + R"(,"items":[)";
    const std::string tail = "]}";
    std::size_t size = head.size() + tail.size();
    for (const Element& item : items) {
        size += expectedSize(item) + 1;
    }
    std::string text;
    text.reserve(size);
    text += head;
    for (const Element& item : items) {
        if (&item != &items.front()) {
            text += ',';
        }
        text += dumped(encode(item));
    }
    text += tail;
    return text;
}

// Base64 takes four characters for every three bytes.
std::size_t base64Size(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// The list of elements of an archive, or of the bare array older history files hold when allowed.
const Json& archiveItems(const Json& json, bool bareArrayAllowed) {
    if (bareArrayAllowed && json.is_array()) {
        return json;
    }
    const Json& object = StrictJson::object(json);
    StrictJson::requiredField(object, "version", [](const Json& value) { return StrictJson::integer(value, {}); });
    const Json* items = StrictJson::member(object, "items");
    if (items == nullptr || !items->is_array()) {
        StrictJson::fail();
    }
    return *items;
}

// The history file's list of items; none when the parsed text is no history file.
const Json* historyItems(const Json& json) {
    if (json.is_discarded()) {
        return nullptr;
    }
    return StrictJson::attempt(json, [](const Json& archive) { return &archiveItems(archive, true); }).value_or(nullptr);
}

// Every identifier spelled out anywhere in the text: damaged text is searched, since it cannot be parsed.
std::set<Uuid> identifiersIn(std::string_view text) {
    constexpr std::size_t kUuidLength = 36;
    std::set<Uuid> found;
    for (std::size_t start = 0; start + kUuidLength <= text.size(); ++start) {
        if (const std::optional<Uuid> uuid = Uuid::parse(text.substr(start, kUuidLength))) {
            found.insert(*uuid);
            start += kUuidLength - 1;
        }
    }
    return found;
}

// The item the text of one element holds; none when it does not parse within the depth or does not decode.
std::optional<ClipboardHistoryItem> itemIn(std::string_view element) {
    const Json json = StrictJson::parseWithinDepth(element, kMaximumDepth);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return StrictJson::attempt(json, decodeClipboardHistoryItem);
}

// Reads a history file item by item and hands the text of every part that does not decode to `unreadable`;
// none when the text is no history file. A file that does not parse whole is read for the whole items in it.
template <class Unreadable>
std::optional<DecodedClipboardHistory> readHistoryFile(std::string_view text, Unreadable unreadable) {
    DecodedClipboardHistory decoded;
    const Json json = StrictJson::parseWithinDepth(text, kMaximumDepth);
    if (!json.is_discarded()) {
        const Json* items = historyItems(json);
        if (items == nullptr) {
            return std::nullopt;
        }
        for (const Json& element : *items) {
            if (std::optional<ClipboardHistoryItem> item = StrictJson::attempt(element, decodeClipboardHistoryItem)) {
                decoded.values.push_back(std::move(*item));
            } else {
                ++decoded.skipped;
                unreadable(element.dump());
            }
        }
        return decoded;
    }
    const std::optional<std::vector<std::string_view>> elements = wholeHistoryItemTexts(text);
    if (!elements) {
        return std::nullopt;
    }
    decoded.damaged = true;
    // Everything between the items that decode is unreadable: the bad items, and the damage with what follows.
    std::size_t readUpTo = 0;
    for (const std::string_view element : *elements) {
        if (std::optional<ClipboardHistoryItem> item = itemIn(element)) {
            const auto start = static_cast<std::size_t>(element.data() - text.data());
            unreadable(text.substr(readUpTo, start - readUpTo));
            readUpTo = start + element.size();
            decoded.values.push_back(std::move(*item));
        } else {
            ++decoded.skipped;
        }
    }
    unreadable(text.substr(readUpTo));
    return decoded;
}

}  // namespace

WrittenJson encodeStoredPasteboardItem(const ClipboardHistoryStoredPasteboardItem& item) {
    WrittenJson types = WrittenJson::array();
    for (const ClipboardHistoryTypeData& typeData : item.types) {
        types.push_back(encodeTypeData(typeData));
    }
    return WrittenJson{{"types", std::move(types)}};
}

ClipboardHistoryStoredPasteboardItem decodeStoredPasteboardItem(const Json& json) {
    const Json& object = StrictJson::object(json);
    return {StrictJson::requiredField(object, "types",
                                      [](const Json& value) { return StrictJson::arrayOf(value, decodeTypeData); })};
}

WrittenJson encodeClipboardHistoryItem(const ClipboardHistoryItem& item) {
    WrittenJson object = WrittenJson::object();
    // Room for every field at once: the object's members would otherwise be copied, texts and all, each time it
    // grew.
    constexpr std::size_t kFields = 14;
    object.get_ref<WrittenJson::object_t&>().reserve(kFields);
    object["id"] = item.id.string();
    object["payloadID"] = item.payloadID.string();
    object["kind"] = std::string(toString(item.kind));
    object["title"] = item.title;
    object["subtitle"] = item.subtitle;
    writeWhenPresent(object, "plainText", item.plainText, asIs);
    writeWhenPresent(object, "imagePreviewData", item.imagePreviewData,
                     [](const std::vector<std::uint8_t>& bytes) { return base64Encode(bytes); });
    writeWhenPresent(object, "ocrText", item.ocrText, asIs);
    writeWhenPresent(object, "sourceBundleID", item.sourceBundleID, asIs);
    object["createdAt"] = item.createdAt.timeIntervalSinceReferenceDate;
    writeWhenPresent(object, "lastUsedAt", item.lastUsedAt,
                     [](Date date) { return date.timeIntervalSinceReferenceDate; });
    object["isPinned"] = item.isPinned;
    object["byteCount"] = item.byteCount;
    object["fingerprint"] = item.fingerprint;
    return object;
}

ClipboardHistoryItem decodeClipboardHistoryItem(const Json& json) {
    const Json& object = StrictJson::object(json);
    ClipboardHistoryItem item;
    item.id = StrictJson::requiredField(object, "id", readUuid);
    // Only older files, whose payloads are inline, leave the identifier out. An entry of a newer file without one
    // cannot name its payload file: it is one that does not decode, so that the file is kept aside and the payload
    // it names there is not taken for an orphan.
    const auto absent = [&object](const char* key) { return !object.contains(key) || object.at(key).is_null(); };
    if (absent("payloadID") && absent("pasteboardItems")) {
        StrictJson::fail();
    }
    item.payloadID = Uuid::random();
    StrictJson::optionalField(object, "payloadID", item.payloadID, readUuid);
    item.kind = StrictJson::requiredField(object, "kind", StrictJson::enumCase<ClipboardHistoryKind>);
    item.title = StrictJson::requiredField(object, "title", StrictJson::string);
    item.subtitle = StrictJson::requiredField(object, "subtitle", StrictJson::string);
    StrictJson::optionalField(object, "plainText", item.plainText, StrictJson::string);
    StrictJson::optionalField(object, "imagePreviewData", item.imagePreviewData, readBytes);
    StrictJson::optionalField(object, "ocrText", item.ocrText, StrictJson::string);
    StrictJson::optionalField(object, "sourceBundleID", item.sourceBundleID, StrictJson::string);
    StrictJson::optionalField(object, "pasteboardItems", item.pasteboardItems,
                              [](const Json& value) { return StrictJson::arrayOf(value, decodeStoredPasteboardItem); });
    item.createdAt = StrictJson::requiredField(object, "createdAt", readDate);
    StrictJson::optionalField(object, "lastUsedAt", item.lastUsedAt, readDate);
    item.isPinned = StrictJson::requiredField(object, "isPinned", StrictJson::boolean);
    // A size below zero would let any number of entries through the limits' byte budget; one larger than any copy
    // the history takes would have the limits drop the entry, and its payload file with it, for a size that is not
    // its own. Either is damage: the entry does not decode, and its file is kept aside.
    item.byteCount = StrictJson::requiredField(object, "byteCount", [](const Json& value) {
        return StrictJson::integer(value, {.minimum = 0, .maximum = clipboardHistoryLimits::kLargestItemBytes});
    });
    item.fingerprint = StrictJson::requiredField(object, "fingerprint", StrictJson::string);
    return item;
}

// The texts and the preview, and a few hundred characters for the rest; a text with characters to escape may
// take a little more.
std::size_t expectedItemSize(const ClipboardHistoryItem& item) {
    constexpr std::size_t kOtherFields = 512;
    return item.title.size() + item.subtitle.size() + item.plainText.value_or("").size() +
           item.ocrText.value_or("").size() + item.sourceBundleID.value_or("").size() +
           base64Size(item.imagePreviewData ? item.imagePreviewData->size() : 0) + item.fingerprint.size() +
           kOtherFields;
}

std::string encodeClipboardHistoryArchive(const std::vector<ClipboardHistoryItem>& items) {
    return encodeArchive(items, encodeClipboardHistoryItem, expectedItemSize);
}

std::string encodeClipboardHistoryArchive(const ClipboardHistorySnapshot& items) {
    using Entry = std::shared_ptr<const ClipboardHistoryItem>;
    return encodeArchive(
        items, [](const Entry& item) { return encodeClipboardHistoryItem(*item); },
        [](const Entry& item) { return expectedItemSize(*item); });
}

std::optional<DecodedClipboardHistory> decodeClipboardHistoryFile(std::string_view text) {
    return readHistoryFile(text, [](std::string_view) {});
}

std::set<Uuid> identifiersInUnreadableHistory(std::string_view text) {
    std::set<Uuid> found;
    if (!readHistoryFile(text, [&found](std::string_view unreadable) { found.merge(identifiersIn(unreadable)); })) {
        return identifiersIn(text);
    }
    return found;
}

std::string encodeClipboardHistoryPayloadArchive(
    const std::vector<ClipboardHistoryStoredPasteboardItem>& items) {
    return encodeArchive(items, encodeStoredPasteboardItem, [](const ClipboardHistoryStoredPasteboardItem& item) {
        constexpr std::size_t kTypeFields = 32;
        std::size_t size = kTypeFields;
        for (const ClipboardHistoryTypeData& type : item.types) {
            size += type.rawType.size() + base64Size(type.data.size()) + kTypeFields;
        }
        return size;
    });
}

std::optional<std::vector<ClipboardHistoryStoredPasteboardItem>> decodeClipboardHistoryPayloadFile(
    std::string_view text) {
    const Json json = StrictJson::parseWithinDepth(text, kMaximumDepth);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return StrictJson::attempt(json, [](const Json& archive) {
        return StrictJson::arrayOf(archiveItems(archive, false), decodeStoredPasteboardItem);
    });
}

}  // namespace orv
