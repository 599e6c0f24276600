#include "Clipboard/HistoryItemCapture.hpp"
#include "FakeClipboardImages.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimPasteboard.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr std::string_view kText = "public.utf8-plain-text";

PasteboardData bytes(std::string_view text) {
    return PasteboardData(text.begin(), text.end());
}
PasteboardEntry entry(std::string type, std::string_view data) {
    return {std::move(type), bytes(data)};
}

ClipboardHistoryStoredPasteboardItem stored(std::vector<std::pair<std::string, std::string>> representations) {
    ClipboardHistoryStoredPasteboardItem item;
    for (const auto& [type, data] : representations) {
        item.types.push_back({type, bytes(data)});
    }
    return item;
}

class HistoryItemCaptureTest : public testing::Test {
protected:
    std::optional<ClipboardHistoryItem> capture(std::vector<PasteboardItem> items,
                                                std::int64_t sizeLimit = kHistoryCopySizeLimit) {
        state.items = std::move(items);
        ++state.changeCount;
        return makeHistoryItem({pasteboard, images, {texts, russianUI}}, "com.example.editor", createdAt, sizeLimit);
    }
    // The entry as the history shows it once its preview is made.
    ClipboardHistoryItem previewed(ClipboardHistoryItem item) const {
        const std::vector<ClipboardHistoryStoredPasteboardItem> payload = item.pasteboardItems;
        std::optional<PasteboardData> preview = images.prepareImage(payload, {.preview = true}).preview;
        return preview ? withPreview(std::move(item), std::move(*preview), payload,
                                     {pasteboard, images, {texts, russianUI}})
                       : item;
    }

    SimPasteboardState state;
    SimPasteboard pasteboard{state};
    FakeClipboardImages images;
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
    bool russianUI = false;
    Date createdAt = Date::fromTimeIntervalSince1970(1'765'000'000);
};

TEST_F(HistoryItemCaptureTest, RefusedCopies) {
    struct Case {
        const char* name;
        std::vector<PasteboardItem> items;
    };
    const Case cases[] = {
        {"empty pasteboard", {}},
        {"password manager", {{entry(std::string(kText), "secret"), entry("org.nspasteboard.ConcealedType", "")}}},
        {"marker inside a longer type",
         {{entry(std::string(kText), "x")}, {entry("com.example.org.nspasteboard.TransientTypeV2", "1")}}},
        {"only private types", {{entry("com.example.private", "data")}}},
        {"only empty or unreadable data", {{entry(std::string(kText), ""), {"public.png", std::nullopt}}}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(capture(c.items)) << c.name;
    }
}

TEST_F(HistoryItemCaptureTest, TheSizeLimitDropsTheWholeCopy) {
    const std::string half(4, 'a');
    const std::vector<PasteboardItem> items = {{entry(std::string(kText), half), entry("com.example.private", "zz")},
                                               {entry("public.html", std::string(4, 'b')), entry("public.rtf", "")}};
    const std::optional<ClipboardHistoryItem> atLimit = capture(items, 8);
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->byteCount, 8);
    EXPECT_EQ(atLimit->pasteboardItems,
              (std::vector{stored({{std::string(kText), half}}), stored({{"public.html", std::string(4, 'b')}})}));
    EXPECT_FALSE(capture(items, 7));

    // The reader gave up on a representation larger than the limit: what it did read fits, but the copy does not.
    PasteboardEntry leftUnread{"public.jpeg", std::nullopt};
    leftUnread.overSizeLimit = true;
    EXPECT_FALSE(capture({{entry(std::string(kText), half), leftUnread}}, 8));
    PasteboardEntry privateLeftUnread{"com.example.private", std::nullopt};
    privateLeftUnread.overSizeLimit = true;
    EXPECT_TRUE(capture({{entry(std::string(kText), half), privateLeftUnread}}, 8));
}

TEST_F(HistoryItemCaptureTest, KindTitleAndSubtitle) {
    struct Case {
        const char* name;
        std::vector<PasteboardItem> items;
        bool russian;
        ClipboardHistoryKind kind;
        std::string title;
        std::string subtitle;
        // Until the preview is made; the same when none is given.
        std::optional<std::string> subtitleAtCapture = std::nullopt;
    };
    const Case cases[] = {
        {"text",
         {{entry(std::string(kText), "  h\u00E9llo \U0001F44D\U0001F3FD\n")}},
         false,
         ClipboardHistoryKind::text,
         "h\u00E9llo \U0001F44D\U0001F3FD",
         "7 chars"},
        {"one character", {{entry(std::string(kText), "x")}}, false, ClipboardHistoryKind::text, "x", "1 char"},
        {"Russian count", {{entry(std::string(kText), "abc")}}, true, ClipboardHistoryKind::text, "abc", "3 символа"},
        {"text with an image",
         {{entry(std::string(kText), "caption"), entry("public.png", "img:10x10")}},
         false,
         ClipboardHistoryKind::text,
         "caption",
         "7 chars"},
        {"image",
         {{entry("public.tiff", "img:128x96")}},
         false,
         ClipboardHistoryKind::image,
         "Image",
         "128\u00D796 \u00B7 10 bytes",
         "10 bytes"},
        {"image larger than its preview",
         {{entry("public.png", "img:600x120")}},
         false,
         ClipboardHistoryKind::image,
         "Image",
         "600\u00D7120 \u00B7 11 bytes",
         "11 bytes"},
        {"image in Russian",
         {{entry("public.png", "img:64x64")}},
         true,
         ClipboardHistoryKind::image,
         "Изображение",
         "64\u00D764 \u00B7 9 байт",
         "9 байт"},
        {"image bytes under another type",
         {{entry("public.html", "img:64x64")}},
         false,
         ClipboardHistoryKind::other,
         "Clipboard item",
         "public.html"},
        {"file",
         {{entry("public.file-url", "file:///Users/me/Archive.zip")}},
         false,
         ClipboardHistoryKind::file,
         "Archive.zip",
         "/Users/me"},
        {"escaped file name",
         {{entry("public.file-url", "file:///tmp/My%20Notes.txt")}},
         false,
         ClipboardHistoryKind::file,
         "My Notes.txt",
         "/tmp"},
        {"web address without a path",
         {{entry("public.url", "https://example.com")}},
         false,
         ClipboardHistoryKind::file,
         "File",
         ""},
        {"unparsable address passed over",
         {{entry("public.file-url", "not a url")}, {entry("public.url", "https://example.com/a/b.html")}},
         false,
         ClipboardHistoryKind::file,
         "b.html",
         "/a"},
        {"white space only",
         {{entry(std::string(kText), " \n\n ")}},
         false,
         ClipboardHistoryKind::other,
         "Clipboard item",
         "public.utf8-plain-text"},
        {"other",
         {{entry("public.html", "<b>"), entry("public.rtf", "{")}, {entry("com.adobe.pdf", "%")}},
         false,
         ClipboardHistoryKind::other,
         "Clipboard item",
         "public.html, public.rtf"},
        {"other in Russian",
         {{entry("public.html", "<b>")}},
         true,
         ClipboardHistoryKind::other,
         "Элемент буфера обмена",
         "public.html"},
    };
    images.previewBound = 128;
    for (const Case& c : cases) {
        defaults.set("uiLanguage", c.russian ? "ru" : "en");
        russianUI = c.russian;
        const std::optional<ClipboardHistoryItem> item = capture(c.items);
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(item->subtitle, c.subtitleAtCapture.value_or(c.subtitle)) << c.name;
        const ClipboardHistoryItem shown = previewed(*item);
        EXPECT_EQ(shown.kind, c.kind) << c.name;
        EXPECT_EQ(shown.title, c.title) << c.name;
        EXPECT_EQ(shown.subtitle, c.subtitle) << c.name;
    }
}

TEST_F(HistoryItemCaptureTest, TheItemCarriesTheCopyAndItsOrigin) {
    const std::optional<ClipboardHistoryItem> item =
        capture({{entry(std::string(kText), " note "), entry("public.png", "img:4x2")}});
    ASSERT_TRUE(item);
    EXPECT_NE(item->id, item->payloadID);
    EXPECT_EQ(item->plainText, "note");
    EXPECT_EQ(item->imagePreviewData, std::nullopt) << "made later, off the main thread";
    EXPECT_EQ(previewed(*item).imagePreviewData, bytes("img:4x2"));
    EXPECT_EQ(item->ocrText, std::nullopt);
    EXPECT_EQ(item->sourceBundleID, "com.example.editor");
    EXPECT_EQ(item->createdAt, createdAt);
    EXPECT_EQ(item->lastUsedAt, std::nullopt);
    EXPECT_FALSE(item->isPinned);
    EXPECT_EQ(item->byteCount, 13);
    EXPECT_EQ(item->fingerprint, computeFingerprint(item->pasteboardItems));

    const std::optional<ClipboardHistoryItem> again =
        capture({{entry(std::string(kText), " note "), entry("public.png", "img:4x2")}});
    ASSERT_TRUE(again);
    EXPECT_NE(again->id, item->id);
    EXPECT_NE(again->payloadID, item->payloadID);
    EXPECT_EQ(again->fingerprint, item->fingerprint);
}

TEST(HistoryFingerprintTest, FramesTypesAndDataSoThatOnlyEqualPayloadsMatch) {
    EXPECT_EQ(computeFingerprint({stored({{"public.utf8-plain-text", "abc"}})}),
              "7576659033ed2949931f0eeec9b6b37421cf9d91ee84f80987f16ed41b07aade");
    EXPECT_EQ(computeFingerprint({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    const std::string base = computeFingerprint({stored({{"public.html", "ab"}, {"public.rtf", "c"}})});
    const std::vector<std::vector<ClipboardHistoryStoredPasteboardItem>> others = {
        {stored({{"public.rtf", "c"}, {"public.html", "ab"}})},
        {stored({{"public.html", "a"}, {"public.rtf", "bc"}})},
        {stored({{"public.htm", "lab"}, {"public.rtf", "c"}})},
        {stored({{"public.html", "ab"}, {"public.url", "c"}})},
    };
    for (const auto& payload : others) {
        EXPECT_NE(computeFingerprint(payload), base);
    }
    // Items are not framed: the same representations split over two items hash alike.
    EXPECT_EQ(computeFingerprint({stored({{"public.html", "ab"}}), stored({{"public.rtf", "c"}})}), base);
}

TEST(ImageOnlyPastePayloadTest, KeepsOnlyTheImagesOfAnImageEntry) {
    const FakeClipboardImages images;
    ClipboardHistoryItem image;
    image.kind = ClipboardHistoryKind::image;
    ClipboardHistoryItem text;
    text.kind = ClipboardHistoryKind::text;
    const std::vector mixed = {stored({{"public.png", "png"}, {"public.utf8-plain-text", "t"}}),
                               stored({{"public.html", "h"}}),
                               stored({{"com.adobe.pdf", "pdf"}, {"com.example.raw", "img:1x1"}})};
    const std::vector textOnly = {stored({{"public.utf8-plain-text", "t"}})};
    struct Case {
        const char* name;
        const ClipboardHistoryItem& item;
        std::vector<ClipboardHistoryStoredPasteboardItem> payload;
        std::vector<ClipboardHistoryStoredPasteboardItem> expected;
    };
    const Case cases[] = {
        {"image entry",
         image,
         mixed,
         {stored({{"public.png", "png"}}), stored({{"com.adobe.pdf", "pdf"}, {"com.example.raw", "img:1x1"}})}},
        {"text entry", text, mixed, mixed},
        {"no image representation", image, textOnly, textOnly},
        {"empty payload", image, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imageOnlyPastePayload(c.item, c.payload, images), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orv
