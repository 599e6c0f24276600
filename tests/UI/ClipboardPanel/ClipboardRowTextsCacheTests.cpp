#include "UI/ClipboardPanel/ClipboardRowTextsCache.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

Uuid rowID(std::uint8_t number) {
    Uuid id;
    id.bytes[15] = number;
    return id;
}

// Each step asks for one row's texts; texts worked out at step i read "step i".
struct TextsStep {
    const char* what;
    std::uint8_t item;
    std::size_t source;
    int width;
    std::string texts;
};

TEST(ClipboardRowTextsCache, FitsARowsTextsAgainOnlyWhenTheirSourceOrWidthChanged) {
    ClipboardRowTextsCache<std::string> cache;
    const std::vector<TextsStep> steps = {
        {"first sight", 1, 10, 300, "step 0"},
        {"drawn again", 1, 10, 300, "step 0"},
        {"another item", 2, 10, 300, "step 2"},
        {"the first item's texts changed", 1, 11, 300, "step 3"},
        {"drawn again after the change", 1, 11, 300, "step 3"},
        {"a narrower list", 1, 11, 288, "step 5"},
        {"the other item is still kept", 2, 10, 300, "step 2"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TextsStep& step = steps[i];
        EXPECT_EQ(cache.texts(rowID(step.item), step.source, step.width, [i] { return "step " + std::to_string(i); }),
                  step.texts)
            << step.what;
    }
}

TEST(ClipboardRowTextsCache, ForgetsOnlyTheItemsThatLeftTheHistory) {
    ClipboardRowTextsCache<std::string> cache;
    cache.texts(rowID(1), 10, 300, [] { return std::string("kept"); });
    cache.texts(rowID(2), 10, 300, [] { return std::string("removed"); });
    ClipboardHistoryItem kept;
    kept.id = rowID(1);

    cache.keepOnly({kept});

    EXPECT_EQ(cache.texts(rowID(1), 10, 300, [] { return std::string("again"); }), "kept");
    EXPECT_EQ(cache.texts(rowID(2), 10, 300, [] { return std::string("again"); }), "again");
}

}  // namespace
}  // namespace orv
