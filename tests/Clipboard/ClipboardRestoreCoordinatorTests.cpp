#include "Clipboard/ClipboardRestoreCoordinator.hpp"

#include "Platform/PasteboardFixtures.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

class ClipboardRestoreCoordinatorTest : public ::testing::Test {
protected:
    // One programmatic paste in the order the text replacer follows.
    void paste(const std::string& text) {
        coordinator->prepareForProgrammaticPaste();
        const std::int64_t written = manager.writeMarkedString(text);
        coordinator->scheduleRestore(written);
    }

    bool holdsProgramsText() const { return ClipboardManager::containsTransientMarker(state.items); }

    SimPasteboardState state;
    SimPasteboard pasteboard{state};
    ClipboardManager manager{pasteboard};
    ManualMainQueue queue;
    std::unique_ptr<ClipboardRestoreCoordinator> coordinator =
        std::make_unique<ClipboardRestoreCoordinator>(manager, queue);
};

TEST_F(ClipboardRestoreCoordinatorTest, GivesTheUsersPasteboardBackOnceThePasteHasSettled) {
    state.items = usersRichCopy();

    paste("word ");
    queue.advance(0.89);
    EXPECT_TRUE(holdsProgramsText());

    queue.advance(0.01);
    EXPECT_EQ(state.items, usersRichCopy());
    EXPECT_EQ(coordinator->pendingUserSnapshot(), std::nullopt);
}

TEST_F(ClipboardRestoreCoordinatorTest, OverlappingPastesRestoreTheSnapshotFromBeforeTheFirst) {
    state.items = usersRichCopy();

    paste("first ");
    queue.advance(0.3);
    paste("second ");
    queue.advance(0.6);
    EXPECT_EQ(state.plainText(), "second ");

    queue.advance(0.3);
    EXPECT_EQ(state.items, usersRichCopy());
    EXPECT_EQ(queue.pendingCount(), 0U);
}

TEST_F(ClipboardRestoreCoordinatorTest, AUserCopyDuringTheSettleDelayStaysAndBecomesTheNextSnapshot) {
    state.copyText("old");

    paste("word ");
    queue.advance(0.5);
    state.copyText("copied meanwhile");
    queue.advance(0.5);
    EXPECT_EQ(state.items, std::vector<PasteboardItem>{plainText("copied meanwhile")});

    paste("next ");
    queue.advance(0.9);
    EXPECT_EQ(state.items, std::vector<PasteboardItem>{plainText("copied meanwhile")});
}

TEST_F(ClipboardRestoreCoordinatorTest, AnEmptyUserPasteboardIsRestoredEmpty) {
    paste("word ");
    queue.advance(0.9);

    EXPECT_TRUE(state.items.empty());
}

// With nothing pending, the pasteboard whose count is still the one of the program's write holds only the
// program's own text, which must not stay behind for the user to paste.
TEST_F(ClipboardRestoreCoordinatorTest, ARestoreWithNothingPendingEmptiesThePasteboard) {
    manager.writeMarkedString("left over ");
    paste("word ");
    ASSERT_EQ(coordinator->pendingUserSnapshot(), std::nullopt);

    queue.advance(0.9);

    EXPECT_TRUE(state.items.empty());
}

TEST_F(ClipboardRestoreCoordinatorTest, ARestoreDueAfterTheCoordinatorIsGoneIsDropped) {
    state.copyText("user's");
    paste("word ");

    coordinator.reset();
    queue.advance(0.9);

    EXPECT_EQ(state.plainText(), "word ");
}

TEST_F(ClipboardRestoreCoordinatorTest, RunsTheRestoreThroughItsScheduleAfterItsSettleDelay) {
    std::vector<double> delays;
    std::vector<std::function<void()>> scheduled;
    ClipboardRestoreCoordinator custom(manager, 0.25, [&](double delay, std::function<void()> work) {
        delays.push_back(delay);
        scheduled.push_back(std::move(work));
    });
    custom.setPendingUserSnapshot(PasteboardSnapshot{plainText("kept by the caller")});

    custom.scheduleRestore(manager.writeMarkedString("word "));
    ASSERT_EQ(delays, std::vector<double>{0.25});
    scheduled.front()();

    EXPECT_EQ(state.plainText(), "kept by the caller");
}

}  // namespace
}  // namespace orv
