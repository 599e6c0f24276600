#include "Platform/Sim/SimPasteboard.hpp"

#include "Platform/PasteboardFixtures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

TEST(SimPasteboard, TakingItOverMovesTheCountOnceAndKeepsOnlyReadableData) {
    SimPasteboardState state;
    state.copyText("user's");
    SimPasteboard pasteboard(state);

    EXPECT_EQ(pasteboard.clearContents(), 2);
    EXPECT_TRUE(
        pasteboard.writeItems({{entry("public.html", "<"), unreadable("public.rtf")}, {unreadable("public.png")}}));

    EXPECT_EQ(pasteboard.changeCount(), 2);
    EXPECT_EQ(state.items, (std::vector<PasteboardItem>{{entry("public.html", "<")}, {}}));
}

TEST(SimPasteboard, ARefusedWriteLeavesTheClearedPasteboardEmpty) {
    SimPasteboardState state;
    state.copyText("user's");
    SimPasteboard pasteboard(state);
    pasteboard.setRefusesWrites(true);

    pasteboard.clearContents();
    EXPECT_FALSE(pasteboard.writeItems({plainText("x")}));

    EXPECT_TRUE(state.items.empty());
    EXPECT_EQ(pasteboard.string(), std::nullopt);
}

}  // namespace
}  // namespace orv
