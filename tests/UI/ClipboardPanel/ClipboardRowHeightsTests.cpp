#include "UI/ClipboardPanel/ClipboardRowHeights.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

ClipboardHistoryItem rowItem(std::uint8_t number, std::string title) {
    ClipboardHistoryItem item;
    item.id.bytes[15] = number;
    item.title = std::move(title);
    return item;
}

// Each step asks for one row's height; a measurement at step i gives 100 + i.
struct HeightStep {
    const char* what;
    ClipboardHistoryItem item;
    int width;
    int height;
};

TEST(ClipboardRowHeights, MeasuresARowOnlyForAWidthOrTitleItHasNotSeen) {
    ClipboardRowHeights heights;
    const std::vector<HeightStep> steps = {
        {"first sight", rowItem(1, "notes"), 300, 100},
        {"same width", rowItem(1, "notes"), 300, 100},
        {"width with the scroll bar", rowItem(1, "notes"), 288, 102},
        {"back to the first width", rowItem(1, "notes"), 300, 100},
        {"another item", rowItem(2, "notes"), 300, 104},
        {"a new title", rowItem(1, "a much longer title"), 300, 105},
        {"the new title at the other width", rowItem(1, "a much longer title"), 288, 106},
        {"the new title again", rowItem(1, "a much longer title"), 300, 105},
    };
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        EXPECT_EQ(heights.height(steps[i].item, steps[i].width, [i] { return 100 + i; }), steps[i].height)
            << steps[i].what;
    }
}

TEST(ClipboardRowHeights, ForgetsOnlyTheItemsThatLeftTheHistory) {
    ClipboardRowHeights heights;
    const ClipboardHistoryItem kept = rowItem(1, "kept");
    const ClipboardHistoryItem removed = rowItem(2, "removed");
    heights.height(kept, 300, [] { return 40; });
    heights.height(removed, 300, [] { return 60; });

    heights.keepOnly({kept});

    EXPECT_EQ(heights.height(kept, 300, [] { return 0; }), 40);
    EXPECT_EQ(heights.height(removed, 300, [] { return 61; }), 61);
}

}  // namespace
}  // namespace orv
