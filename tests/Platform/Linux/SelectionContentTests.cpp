#include "Platform/Linux/SelectionContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using ::testing::ElementsAre;

// An owner offering its targets in order; each transfer is recorded with the limit it was given.
class ScriptedOwner final : public SelectionSource {
public:
    struct Transfer {
        std::string target;
        std::size_t byteLimit;
        bool operator==(const Transfer&) const = default;
    };

    ScriptedOwner(std::vector<std::pair<std::string, std::string>> offered) : offered_(std::move(offered)) {}

    std::optional<std::vector<std::string>> targets() override {
        targetsAsked_ = true;
        std::vector<std::string> names;
        for (const auto& [name, bytes] : offered_) {
            names.push_back(name);
        }
        return names;
    }

    SelectionTransfer transfer(const std::string& target, std::size_t byteLimit) override {
        EXPECT_TRUE(targetsAsked_) << "bytes were asked for before the targets";
        transfers.push_back({target, byteLimit});
        for (const auto& [name, bytes] : offered_) {
            if (name == target) {
                if (bytes.size() > byteLimit) {
                    return {SelectionTransfer::Outcome::overLimit, {}, {}};
                }
                const auto answerType = answerTypes.find(name);
                return {SelectionTransfer::Outcome::received, PasteboardData(bytes.begin(), bytes.end()),
                        answerType == answerTypes.end() ? name : answerType->second};
            }
        }
        return {};
    }

    std::vector<Transfer> transfers;
    // The owner answers a target in the target's own type unless this names another.
    std::map<std::string, std::string> answerTypes;

private:
    std::vector<std::pair<std::string, std::string>> offered_;
    bool targetsAsked_ = false;
};

const SelectionReadRules kImagesAndText{
    [](std::string_view type) { return type == "public.utf8-plain-text" || type == "public.jpeg"; }, 10, {}};

PasteboardEntry received(std::string type, std::string bytes) {
    return {std::move(type), PasteboardData(bytes.begin(), bytes.end())};
}

PasteboardEntry listedOnly(std::string type) {
    return {std::move(type), std::nullopt};
}

TEST(SelectionContent, OnlyTheKeptTypesAreFetchedAndEveryOfferedTypeIsListed) {
    ScriptedOwner owner({{"TARGETS", ""},
                         {"TIMESTAMP", ""},
                         {"image/jpeg", "jpeg"},
                         {"image/x-application-layers", "layers"},
                         {"UTF8_STRING", "text"},
                         {"text/plain", "text"},
                         {"STRING", "text"}});

    const PasteboardItem item = readSelectionContent(owner, kImagesAndText);

    EXPECT_THAT(item, ElementsAre(received("public.jpeg", "jpeg"), listedOnly("image/x-application-layers"),
                                  received("public.utf8-plain-text", "text")));
    EXPECT_THAT(owner.transfers,
                ElementsAre(ScriptedOwner::Transfer{"UTF8_STRING", 10}, ScriptedOwner::Transfer{"image/jpeg", 6}));
}

// GTK and Qt offer one image in many types, converted from the one they hold: the best type that fits is the
// image, and a type too large for the history is passed over rather than the copy. The smallest is fetched first
// and kept unless a better one fits, in its place.
TEST(SelectionContent, OfAnImageOfferedInManyTypesOnlyTheBestThatFitsIsKept) {
    const SelectionReadRules rules{[](std::string_view type) { return type != "image/x-ico"; },
                                   100,
                                   {"public.png", "public.tiff", "com.microsoft.bmp", "public.jpeg"}};
    const std::vector<std::pair<std::string, std::string>> gtkPhoto = {
        {"image/jpeg", "a jpeg"}, {"image/bmp", "a bmp"}, {"image/png", "a png"}, {"image/tiff", "a tiff"}};
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> offered;
        std::vector<std::string> fetched;
        std::vector<std::string> kept;
    };
    const std::string overLimit(101, 'x');
    // Fits only in the room the smaller type fetched before it leaves.
    const std::string allButTheRoom(95, 't');
    const Case cases[] = {
        {"a screenshot: PNG", gtkPhoto, {"image/jpeg", "image/png"}, {"public.png"}},
        {"PNG too large: the next best, in place of the smallest",
         {{"image/jpeg", "a jpeg"}, {"image/png", overLimit}, {"image/tiff", allButTheRoom}},
         {"image/jpeg", "image/png", "image/tiff"},
         {"public.tiff"}},
        {"only JPEG fits",
         {{"image/jpeg", "a jpeg"}, {"image/png", overLimit}, {"image/tiff", overLimit}, {"image/bmp", overLimit}},
         {"image/jpeg", "image/png", "image/tiff", "image/bmp"},
         {"public.jpeg"}},
        {"an image type the rules do not rank comes last",
         {{"image/webp", "a webp"}, {"image/jpeg", "a jpeg"}},
         {"image/webp", "image/jpeg"},
         {"public.jpeg"}},
        {"nothing fits: nothing kept, nothing marked", {{"image/png", overLimit}}, {"image/png"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedOwner owner(c.offered);
        const PasteboardItem item = readSelectionContent(owner, rules);

        std::vector<std::string> fetched;
        for (const ScriptedOwner::Transfer& transfer : owner.transfers) {
            fetched.push_back(transfer.target);
        }
        EXPECT_EQ(fetched, c.fetched);
        std::vector<std::string> kept;
        for (const PasteboardEntry& entry : item) {
            EXPECT_FALSE(entry.overSizeLimit) << entry.type;
            if (entry.data) {
                kept.push_back(entry.type);
            }
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(item.size(), c.offered.size());
    }
}

// Older X applications offer text only in the old encodings; it is kept as plain text, decoded.
TEST(SelectionContent, TextOfferedOnlyInTheOldEncodingsIsDecoded) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> offered;
        std::map<std::string, std::string> answerTypes;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"STRING, Latin-1", {{"STRING", "caf\xe9"}}, {}, "café"},
        {"COMPOUND_TEXT before STRING",
         {{"STRING", "?"}, {"COMPOUND_TEXT", "\x1b-L\xdf\xe0\xd8\xd2\xd5\xe2"}},
         {},
         "привет"},
        {"TEXT, answered as UTF8_STRING", {{"TEXT", "héllo"}}, {{"TEXT", "UTF8_STRING"}}, "héllo"},
        {"UTF-8 text offered too: the old ones are not fetched",
         {{"UTF8_STRING", "text"}, {"STRING", "x"}},
         {},
         "text"},
        {"bytes that do not decode", {{"COMPOUND_TEXT", "\x1b$(Zgarbage"}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedOwner owner(c.offered);
        owner.answerTypes = c.answerTypes;
        const PasteboardItem item = readSelectionContent(owner, kImagesAndText);
        std::optional<std::string> text;
        for (const PasteboardEntry& entry : item) {
            if (entry.type == Pasteboard::kPlainTextType && entry.data) {
                text = std::string(entry.data->begin(), entry.data->end());
            }
        }
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(readSelectionText(owner, 100), c.text);
    }
}

// Text in an old encoding is fetched before the image, as text in UTF-8 is: an image that fits may leave it no room,
// but the text leaves the image none only to have it passed over.
TEST(SelectionContent, OldTextTakesItsRoomBeforeTheImageAndOverTheLimitDropsTheCopy) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> offered;
        PasteboardItem expected;
    };
    PasteboardEntry tooLarge = listedOnly("public.utf8-plain-text");
    tooLarge.overSizeLimit = true;
    const Case cases[] = {
        {"over the limit", {{"STRING", "far more than ten bytes"}}, {tooLarge}},
        {"beside an image that would leave it no room",
         {{"image/jpeg", "an image"}, {"STRING", "caf\xe9"}},
         {listedOnly("public.jpeg"), received("public.utf8-plain-text", "café")}},
    };
    for (const Case& c : cases) {
        ScriptedOwner owner(c.offered);
        EXPECT_EQ(readSelectionContent(owner, kImagesAndText), c.expected) << c.name;
    }
    ScriptedOwner tooLong(std::vector<std::pair<std::string, std::string>>{{"STRING", "far more than ten bytes"}});
    EXPECT_EQ(readSelectionText(tooLong, 10), std::nullopt);
}

// An owner that puts "?" in STRING for what Latin-1 lacks offers a short, lossy text for a long one.
TEST(SelectionContent, ATextOverTheLimitIsNotReadFromAnOlderEncoding) {
    ScriptedOwner owner({{"UTF8_STRING", "привет, мир"}, {"STRING", "??????, ???"}});
    EXPECT_EQ(readSelectionText(owner, 12), std::nullopt);
    EXPECT_EQ(owner.transfers, (std::vector<ScriptedOwner::Transfer>{{"UTF8_STRING", 12}}));
}

TEST(SelectionContent, ACopyOverTheLimitIsMarkedAndNothingMoreIsFetched) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> offered;
        PasteboardItem expected;
        std::vector<ScriptedOwner::Transfer> transfers;
    };
    PasteboardEntry tooLargeText = listedOnly("public.utf8-plain-text");
    tooLargeText.overSizeLimit = true;
    const Case cases[] = {
        {"text larger than the limit",
         {{"UTF8_STRING", "text bytes!"}, {"image/jpeg", "jpeg"}},
         {tooLargeText, listedOnly("public.jpeg")},
         {{"UTF8_STRING", 10}}},
        {"the image beside the text is too large: passed over",
         {{"UTF8_STRING", "texts"}, {"image/jpeg", "jpeg b"}},
         {received("public.utf8-plain-text", "texts"), listedOnly("public.jpeg")},
         {{"UTF8_STRING", 10}, {"image/jpeg", 5}}},
        {"exactly the limit",
         {{"UTF8_STRING", "texts"}, {"image/jpeg", "jpegs"}},
         {received("public.utf8-plain-text", "texts"), received("public.jpeg", "jpegs")},
         {{"UTF8_STRING", 10}, {"image/jpeg", 5}}},
    };
    for (const Case& c : cases) {
        ScriptedOwner owner(c.offered);
        EXPECT_EQ(readSelectionContent(owner, kImagesAndText), c.expected) << c.name;
        EXPECT_EQ(owner.transfers, c.transfers) << c.name;
    }
}

TEST(SelectionContent, APasswordManagersHintIsReadAsTheConcealedMarker) {
    ScriptedOwner owner({{"UTF8_STRING", "hunter2"}, {"x-kde-passwordManagerHint", "secret"}});

    const PasteboardItem item = readSelectionContent(owner, kImagesAndText);

    EXPECT_THAT(item, ElementsAre(received("public.utf8-plain-text", "hunter2"),
                                  listedOnly("org.nspasteboard.ConcealedType")));
}

}  // namespace
}  // namespace orv
