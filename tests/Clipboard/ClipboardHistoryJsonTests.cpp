#include "Clipboard/ClipboardHistoryJson.hpp"
#include "ClipboardHistoryFixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using Json = nlohmann::json;

std::optional<ClipboardHistoryItem> readItem(const WrittenJson& json) {
    return StrictJson::attempt(Json::parse(json.dump()), decodeClipboardHistoryItem);
}

TEST(ClipboardHistoryJson, ItemsReadBackEqualWithoutTheirPayload) {
    for (const ClipboardHistoryItem& item : {fullHistoryItem(), bareHistoryItem()}) {
        const WrittenJson written = encodeClipboardHistoryItem(item);
        EXPECT_FALSE(written.contains("pasteboardItems")) << written;
        const std::optional<ClipboardHistoryItem> read = readItem(written);
        ASSERT_TRUE(read) << written;
        EXPECT_EQ(*read, withoutPayload(item)) << written;
        EXPECT_EQ(*read == item, item.pasteboardItems.empty()) << written;
    }
}

TEST(ClipboardHistoryJson, WritesAbsentValuesAsMissingKeysAndEveryOtherKeyAlways) {
    const WrittenJson bare = encodeClipboardHistoryItem(bareHistoryItem());
    std::vector<std::string> keys;
    for (const auto& [key, value] : bare.items()) {
        keys.push_back(key);
        EXPECT_FALSE(value.is_null()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "payloadID", "kind", "title", "subtitle", "createdAt", "isPinned",
                                              "byteCount", "fingerprint"}));
    EXPECT_EQ(bare["title"], "");
    EXPECT_EQ(bare["subtitle"], "");
    EXPECT_EQ(bare["createdAt"].get<double>(), 0.0);

    const WrittenJson full = encodeClipboardHistoryItem(fullHistoryItem());
    EXPECT_EQ(full["id"], "3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    EXPECT_EQ(full["kind"], "image");
    EXPECT_EQ(full["imagePreviewData"], "iVBORwD/");
    EXPECT_EQ(full["lastUsedAt"].get<double>(), -1.5);
    EXPECT_EQ(full["byteCount"], 29);
    EXPECT_TRUE(full["byteCount"].is_number_integer());
}

TEST(ClipboardHistoryJson, NullOptionalsAndUnknownKeysReadAsAbsentAndLowerCaseIdentifiersAsTheSame) {
    WrittenJson json = encodeClipboardHistoryItem(bareHistoryItem());
    json["id"] = "00000000-0000-4000-8000-00000000000a";
    for (const char* key :
         {"plainText", "imagePreviewData", "ocrText", "sourceBundleID", "lastUsedAt", "pasteboardItems"}) {
        json[key] = nullptr;
    }
    json["addedLater"] = {1, 2};
    const std::optional<ClipboardHistoryItem> read = readItem(json);
    ASSERT_TRUE(read);
    ClipboardHistoryItem expected = bareHistoryItem();
    expected.id = *Uuid::parse("00000000-0000-4000-8000-00000000000A");
    EXPECT_EQ(*read, expected);
}

// Older files held the payload inline and named no identifier for it.
TEST(ClipboardHistoryJson, MissingPayloadIdentifierIsFreshAtEachRead) {
    for (const bool asNull : {false, true}) {
        WrittenJson json = encodeClipboardHistoryItem(bareHistoryItem());
        json.erase("payloadID");
        json["pasteboardItems"] = WrittenJson::array();
        if (asNull) {
            json["payloadID"] = nullptr;
        }
        const std::optional<ClipboardHistoryItem> first = readItem(json);
        const std::optional<ClipboardHistoryItem> second = readItem(json);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first->payloadID, second->payloadID);
        EXPECT_NE(first->payloadID, bareHistoryItem().payloadID);
    }
}

TEST(ClipboardHistoryJson, InlinePayloadOfOlderFilesIsRead) {
    const ClipboardHistoryItem item = fullHistoryItem();
    WrittenJson json = encodeClipboardHistoryItem(item);
    json["pasteboardItems"] = WrittenJson::array();
    for (const ClipboardHistoryStoredPasteboardItem& stored : item.pasteboardItems) {
        json["pasteboardItems"].push_back(encodeStoredPasteboardItem(stored));
    }
    const std::optional<ClipboardHistoryItem> read = readItem(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, item);
}

TEST(ClipboardHistoryJson, OneBadValueFailsTheItem) {
    struct Case {
        const char* what;
        std::function<void(WrittenJson&)> spoil;
    };
    const auto remove = [](const char* key) { return [key](WrittenJson& json) { json.erase(key); }; };
    const auto set = [](const char* key, WrittenJson value) {
        return [key, value](WrittenJson& json) { json[key] = value; };
    };
    const Case cases[] = {
        {"no id", remove("id")},
        {"no kind", remove("kind")},
        {"no title", remove("title")},
        {"no subtitle", remove("subtitle")},
        {"no createdAt", remove("createdAt")},
        {"no isPinned", remove("isPinned")},
        {"no byteCount", remove("byteCount")},
        {"no fingerprint", remove("fingerprint")},
        {"null title", set("title", nullptr)},
        {"kind in another case", set("kind", "Text")},
        {"unknown kind", set("kind", "link")},
        {"kind not a string", set("kind", 0)},
        {"id not a UUID", set("id", "3F2504E0-4F89-11D3-9A0C")},
        {"payloadID a path", set("payloadID", "../../../../../../../../.bashrc")},
        {"title a number", set("title", 7)},
        {"createdAt a string", set("createdAt", "2026-12-13")},
        {"isPinned a number", set("isPinned", 1)},
        {"byteCount with a fraction", set("byteCount", 1.5)},
        {"byteCount beyond 64 bits", set("byteCount", 18446744073709551615ULL)},
        {"byteCount negative", set("byteCount", -1)},
        {"byteCount the least 64-bit number", set("byteCount", std::numeric_limits<std::int64_t>::min())},
        {"byteCount no file can have", set("byteCount", std::numeric_limits<std::int64_t>::max())},
        {"byteCount over the largest copy kept", set("byteCount", 8 * 1024 * 1024 + 1)},
        {"no payloadID, and no payload inline", remove("payloadID")},
        {"preview not Base64", set("imagePreviewData", "not base64!")},
        {"preview unpadded", set("imagePreviewData", "iVBORwD")},
        {"lastUsedAt a string", set("lastUsedAt", "yesterday")},
        {"plainText an array", set("plainText", WrittenJson::array())},
        {"pasteboardItems not a list", set("pasteboardItems", WrittenJson::object())},
        {"stored item without types", set("pasteboardItems", WrittenJson::array({WrittenJson::object()}))},
        {"type without data", set("pasteboardItems", WrittenJson::parse(R"([{"types":[{"rawType":"t"}]}])"))},
        {"type without rawType", set("pasteboardItems", WrittenJson::parse(R"([{"types":[{"data":"AA=="}]}])"))},
        {"type data not Base64",
         set("pasteboardItems", WrittenJson::parse(R"([{"types":[{"rawType":"t","data":"*"}]}])"))},
    };
    for (const Case& c : cases) {
        WrittenJson json = encodeClipboardHistoryItem(fullHistoryItem());
        c.spoil(json);
        EXPECT_FALSE(readItem(json)) << c.what;
        const std::optional<DecodedClipboardHistory> file = decodeClipboardHistoryFile(
            WrittenJson{{"version", 1}, {"items", {encodeClipboardHistoryItem(bareHistoryItem()), json}}}.dump());
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(file->values, std::vector{bareHistoryItem()}) << c.what << ": only the bad item is left out";
        EXPECT_EQ(file->skipped, 1u) << c.what;
    }
}

TEST(ClipboardHistoryJson, TheLargestCopyTheHistoryKeepsIsRead) {
    WrittenJson json = encodeClipboardHistoryItem(bareHistoryItem());
    json["byteCount"] = 8 * 1024 * 1024;
    const std::optional<ClipboardHistoryItem> read = readItem(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->byteCount, 8 * 1024 * 1024);
}

TEST(ClipboardHistoryJson, HistoryFileIsTheArchiveOrABareListOfItems) {
    const std::string item = encodeClipboardHistoryItem(bareHistoryItem()).dump();
    struct Read {
        std::size_t items;
        std::size_t skipped;
        bool damaged = false;
    };
    struct Case {
        std::string text;
        std::optional<Read> expected;
    };
    const Case cases[] = {
        {R"({"version":1,"items":[)" + item + "]}", Read{1, 0}},
        {R"({"items":[)" + item + "," + item + R"(],"version":2})", Read{2, 0}},
        {R"({"version":1,"items":[]})", Read{0, 0}},
        {"[" + item + "]", Read{1, 0}},
        {"[]", Read{0, 0}},
        {"[" + item + ",7]", Read{1, 1}},
        {R"({"version":1,"items":[7,)" + item + R"(,{}]})", Read{1, 2}},
        {R"({"items":[)" + item + "]}", std::nullopt},
        {R"({"version":1})", std::nullopt},
        {R"({"version":"1","items":[]})", std::nullopt},
        {R"({"version":1,"items":{}})", std::nullopt},
        {R"({"version":1,"items":[)", Read{0, 0, true}},
        {R"({"version":1,"items":[)" + item + "," + item + ",{\"id\":", Read{2, 0, true}},
        {"[" + item + "," + item + std::string(3, '\0'), Read{2, 0, true}},
        {"[" + item + ",7,{\"id\":\"\xFF\"}," + item, Read{2, 2, true}},
        {R"({"version":1,"items":[)" + item + "]", Read{1, 0, true}},
        {R"({"version":1,"items":[)" + item + "]}garbage", Read{1, 0, true}},
        {R"({"version":1,"ite)", std::nullopt},
        {R"({"version":1,"items":{"a":[)" + item, std::nullopt},
        {"", std::nullopt},
        {"null", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedClipboardHistory> read = decodeClipboardHistoryFile(c.text);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->values.size(), c.expected->items) << c.text;
            EXPECT_EQ(read->skipped, c.expected->skipped) << c.text;
            EXPECT_EQ(read->damaged, c.expected->damaged) << c.text;
        }
    }
}

// A full disk or a truncated copy cuts the file anywhere: every item wholly before the cut is read, and only those.
TEST(ClipboardHistoryJson, AFileCutShortKeepsEveryWholeItemBeforeTheCut) {
    ClipboardHistoryItem second = withoutPayload(fullHistoryItem());
    second.byteCount = 1234567;
    const std::vector<ClipboardHistoryItem> items = {bareHistoryItem(), second, bareHistoryItem()};
    for (const std::string& text : {encodeClipboardHistoryArchive(items),
                                    "[ " + encodeClipboardHistoryItem(items[0]).dump() + " ,\n " +
                                        encodeClipboardHistoryItem(items[1]).dump() + ", " +
                                        encodeClipboardHistoryItem(items[2]).dump() + " ]"}) {
        std::vector<std::size_t> itemEnds;
        for (std::size_t end = text.find('}'); end != std::string::npos; end = text.find('}', end + 1)) {
            if (text.compare(end + 1, 1, "]") == 0 || text.compare(end + 1, 1, ",") == 0 ||
                text.compare(end + 1, 1, " ") == 0) {
                itemEnds.push_back(end + 1);
            }
        }
        ASSERT_EQ(itemEnds.size(), items.size()) << text;
        const std::size_t listStart = text.find('[') + 1;
        for (std::size_t cut = 0; cut < text.size(); ++cut) {
            const std::optional<DecodedClipboardHistory> read = decodeClipboardHistoryFile(text.substr(0, cut));
            ASSERT_EQ(read.has_value(), cut >= listStart) << cut;
            if (!read) {
                continue;
            }
            const auto whole = static_cast<std::size_t>(
                std::count_if(itemEnds.begin(), itemEnds.end(), [cut](std::size_t end) { return end <= cut; }));
            EXPECT_EQ(read->values, std::vector(items.begin(), items.begin() + std::ptrdiff_t(whole))) << cut;
            EXPECT_EQ(read->skipped, 0u) << cut;
            EXPECT_TRUE(read->damaged) << cut;
        }
    }
}

// Copying or printing what was read recurses once per level of nesting; a file must not decide how deep.
TEST(ClipboardHistoryJson, AnItemNestedTooDeepIsUnreadableAndTheOthersAreRead) {
    const std::string good = encodeClipboardHistoryItem(bareHistoryItem()).dump();
    const std::string deep = R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","extra":)" + std::string(90'000, '[') +
                             std::string(90'000, ']') + "}";
    const std::string text = R"({"version":1,"items":[)" + good + "," + deep + "," + good + "]}";
    const std::optional<DecodedClipboardHistory> read = decodeClipboardHistoryFile(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->values, (std::vector{bareHistoryItem(), bareHistoryItem()}));
    EXPECT_EQ(read->skipped, 1u);
    EXPECT_EQ(identifiersInUnreadableHistory(text), std::set<Uuid>{fullHistoryItem().id});
}

TEST(ClipboardHistoryJson, TheUnreadablePartOfAHistoryFileNamesItsIdentifiers) {
    const ClipboardHistoryItem readable = bareHistoryItem();
    WrittenJson unreadable = encodeClipboardHistoryItem(fullHistoryItem());
    unreadable["kind"] = "link";
    const std::string good = encodeClipboardHistoryItem(readable).dump();
    const std::string bad = unreadable.dump();
    const std::string notUtf8 = R"({"id":")" + fullHistoryItem().id.string() + R"(","payloadID":")" +
                                fullHistoryItem().payloadID.string() + "\",\"title\":\"\xFF\"}";
    const std::set<Uuid> ofTheBadItem = {fullHistoryItem().id, fullHistoryItem().payloadID};
    const std::set<Uuid> ofBoth = {fullHistoryItem().id, fullHistoryItem().payloadID, readable.id, readable.payloadID};
    struct Case {
        const char* what;
        std::string text;
        std::set<Uuid> expected;
    };
    const Case cases[] = {
        {"archive with a bad item", R"({"version":1,"items":[)" + good + "," + bad + "]}", ofTheBadItem},
        {"bare list with a bad item", "[" + bad + "," + good + "]", ofTheBadItem},
        {"every item readable", "[" + good + "]", {}},
        {"truncated", R"({"version":1,"items":[)" + good + "," + bad.substr(0, bad.size() / 2), ofTheBadItem},
        {"damaged after a bad item", "[" + bad + "," + good + ",\xFF", ofTheBadItem},
        {"damaged between good items", "[" + good + "," + notUtf8 + "," + good + "]", ofTheBadItem},
        {"no version", R"({"items":[)" + good + "," + bad + "]}", ofBoth},
        {"not UTF-8", "\xFF" + good + bad, ofBoth},
        {"lower-case identifier",
         "\xFF" "00000000-0000-4000-8000-00000000000a",
         {*Uuid::parse("00000000-0000-4000-8000-00000000000A")}},
        {"one digit short", "\xFF" "3F2504E0-4F89-11D3-9A0C-0305E82C330", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(identifiersInUnreadableHistory(c.text), c.expected) << c.what;
    }
}

TEST(ClipboardHistoryJson, ArchivesAreWrittenCompactWithVersionOne) {
    EXPECT_EQ(encodeClipboardHistoryArchive(std::vector<ClipboardHistoryItem>{}), R"({"version":1,"items":[]})");
    const std::vector<ClipboardHistoryStoredPasteboardItem> payload = fullHistoryItem().pasteboardItems;
    const std::string text = encodeClipboardHistoryPayloadArchive(payload);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(decodeClipboardHistoryPayloadFile(text), payload);
    EXPECT_FALSE(decodeClipboardHistoryPayloadFile(R"({"version":1,"items":[{"types":[{"rawType":"t"}]}]})"));
    EXPECT_FALSE(decodeClipboardHistoryPayloadFile(R"([{"types":[]}])"));
}

TEST(ClipboardHistoryJson, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    ClipboardHistoryItem spoiled = bareHistoryItem();
    spoiled.title = "\xFF\xFE";
    spoiled.sourceBundleID = "Caf\xE9";
    const std::optional<DecodedClipboardHistory> read =
        decodeClipboardHistoryFile(encodeClipboardHistoryArchive({spoiled, fullHistoryItem()}));
    ASSERT_TRUE(read);
    ClipboardHistoryItem expected = spoiled;
    expected.title = "\uFFFD\uFFFD";
    expected.sourceBundleID = "Caf\uFFFD";
    EXPECT_EQ(read->values, (std::vector{expected, withoutPayload(fullHistoryItem())}));

    const std::vector<ClipboardHistoryStoredPasteboardItem> payload = {{{{"image/x-\xE9", {1, 2}}}}};
    EXPECT_EQ(decodeClipboardHistoryPayloadFile(encodeClipboardHistoryPayloadArchive(payload)),
              (std::vector<ClipboardHistoryStoredPasteboardItem>{{{{"image/x-\uFFFD", {1, 2}}}}}));
}

}  // namespace
}  // namespace orv
