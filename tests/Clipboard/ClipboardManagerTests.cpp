#include "Clipboard/ClipboardManager.hpp"

#include "Platform/PasteboardFixtures.hpp"
#include "Platform/Sim/SimPasteboard.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using Kind = SimPasteboard::Call::Kind;

class ClipboardManagerTest : public ::testing::Test {
protected:
    SimPasteboardState state;
    SimPasteboard pasteboard{state};
    ClipboardManager manager{pasteboard};
};

TEST_F(ClipboardManagerTest, MarkedWriteIsOneItemOfTextAndBothMarkersAndAnswersTheCountAfterIt) {
    state.copyText("user's text");

    const std::int64_t count = manager.writeMarkedString("привет ");

    EXPECT_EQ(count, state.changeCount);
    EXPECT_EQ(count, 2);
    const PasteboardSnapshot expected = {{
        entry("public.utf8-plain-text", "привет "),
        entry("com.orvelandis.transient", ""),
        entry("org.nspasteboard.ConcealedType", ""),
    }};
    EXPECT_EQ(manager.snapshot(), expected);
    EXPECT_TRUE(ClipboardManager::containsTransientMarker(manager.snapshot()));
    EXPECT_EQ(manager.readString(), "привет ");
    EXPECT_EQ(pasteboard.calls(), (std::vector<SimPasteboard::Call>{{Kind::clear, {}}, {Kind::write, expected}}));
}

TEST_F(ClipboardManagerTest, SnapshotLeavesOutUnreadableTypesButKeepsTheirItems) {
    state.items = {
        {unreadable("public.tiff"), entry("public.html", "<i>x</i>"), unreadable("public.rtf")},
        {unreadable("com.example.promise")},
        plainText("x"),
    };

    const PasteboardSnapshot expected = {{entry("public.html", "<i>x</i>")}, {}, plainText("x")};
    EXPECT_EQ(manager.snapshot(), expected);
}

TEST_F(ClipboardManagerTest, OnlyTheExactMarkerTypeCountsAsTheProgramsOwn) {
    struct Case {
        const char* name;
        PasteboardSnapshot snapshot;
        bool marked;
    };
    const std::vector<Case> cases = {
        {"empty pasteboard", {}, false},
        {"user's text", {plainText("com.orvelandis.transient")}, false},
        {"marker with a suffix", {{entry("com.orvelandis.transient.old", "")}}, false},
        {"marker in other case", {{entry("com.orvelandis.Transient", "")}}, false},
        {"concealed marker only", {{entry("org.nspasteboard.ConcealedType", "")}}, false},
        {"marker in a later item",
         {plainText("a"), {entry("public.html", ""), entry("com.orvelandis.transient", "")}},
         true},
        {"an item without pairs first", {{}, {entry("com.orvelandis.transient", "")}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClipboardManager::containsTransientMarker(c.snapshot), c.marked) << c.name;
    }
}

TEST_F(ClipboardManagerTest, RestoreWritesEveryItemBackInOneWriteInItsOrder) {
    state.items = usersRichCopy();
    const PasteboardSnapshot snapshot = manager.snapshot();
    manager.writeMarkedString("word");
    const std::size_t callsBefore = pasteboard.calls().size();

    manager.restore(snapshot);

    EXPECT_EQ(state.items, usersRichCopy());
    const std::vector<SimPasteboard::Call> restoreCalls(pasteboard.calls().begin() + callsBefore,
                                                        pasteboard.calls().end());
    EXPECT_EQ(restoreCalls, (std::vector<SimPasteboard::Call>{{Kind::clear, {}}, {Kind::write, snapshot}}));
}

TEST_F(ClipboardManagerTest, RestoringTheEmptySnapshotLeavesThePasteboardEmptyWithTheClearCounted) {
    state.copyText("text");

    manager.restore({});

    EXPECT_TRUE(state.items.empty());
    EXPECT_EQ(state.changeCount, 2);
    EXPECT_EQ(pasteboard.calls(), (std::vector<SimPasteboard::Call>{{Kind::clear, {}}}));
}

TEST_F(ClipboardManagerTest, ConditionalRestoreHappensOnlyAtTheGivenCount) {
    struct Case {
        std::int64_t ifChangeCountIs;
        std::vector<PasteboardItem> after;
    };
    const std::vector<Case> cases = {{1, {plainText("saved")}}, {0, {plainText("now")}}, {2, {plainText("now")}}};
    for (const Case& c : cases) {
        state = {};
        state.copyText("now");

        manager.restore({plainText("saved")}, c.ifChangeCountIs);

        EXPECT_EQ(state.items, c.after) << c.ifChangeCountIs;
    }
}

}  // namespace
}  // namespace orv
