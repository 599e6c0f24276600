#include "Platform/Linux/SelectionContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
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
                    return {SelectionTransfer::Outcome::overLimit, {}};
                }
                return {SelectionTransfer::Outcome::received, PasteboardData(bytes.begin(), bytes.end())};
            }
        }
        return {};
    }

    std::vector<Transfer> transfers;

private:
    std::vector<std::pair<std::string, std::string>> offered_;
    bool targetsAsked_ = false;
};

const SelectionReadRules kImagesAndText{
    [](std::string_view type) { return type == "public.utf8-plain-text" || type == "public.jpeg"; }, 10};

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
                ElementsAre(ScriptedOwner::Transfer{"image/jpeg", 10}, ScriptedOwner::Transfer{"UTF8_STRING", 6}));
}

TEST(SelectionContent, ACopyOverTheLimitIsMarkedAndNothingMoreIsFetched) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> offered;
        PasteboardItem expected;
        std::vector<ScriptedOwner::Transfer> transfers;
    };
    PasteboardEntry tooLarge = listedOnly("public.jpeg");
    tooLarge.overSizeLimit = true;
    const Case cases[] = {
        {"one type larger than the limit",
         {{"image/jpeg", "jpeg bytes!"}, {"UTF8_STRING", "text"}},
         {tooLarge, listedOnly("public.utf8-plain-text")},
         {{"image/jpeg", 10}}},
        {"the second type crosses the limit",
         {{"UTF8_STRING", "texts"}, {"image/jpeg", "jpeg b"}},
         {received("public.utf8-plain-text", "texts"), tooLarge},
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
