#include "Clipboard/ClipboardPasteDelivery.hpp"
#include "PasteDesk.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using testing::PasteDesk;
using testing::storedText;

constexpr double kNever = -1;

// How the editor answers the request to come to the front, and what else happens while the delivery waits.
struct Scenario {
    const char* name;
    // Seconds until the editor is in front; 0 when it is at once, kNever when it never comes.
    double frontAfter = 0;
    bool activationRefused = false;
    // The key that chose the item has not reached the program's watch of the keyboard when the delivery begins.
    bool choosingKeyUnread = false;
    // The user holds a modifier down: none of the keys typed can be held back.
    bool modifierDown = false;
    // The user copies something else this long after the delivery began.
    std::optional<double> userCopiesAt = std::nullopt;
    // A second item is delivered this long after the first.
    std::optional<double> secondDeliveryAt = std::nullopt;
};

struct Expected {
    // Seconds after the start at which the paste shortcut was posted; none when it never was.
    std::optional<double> postedAt;
    std::string pasteboard;
    std::optional<std::string> editorText;
    int beeps = 0;
};

TEST(ClipboardPasteDelivery, PastesIntoTheTargetOnceInFrontOrGivesThePasteboardBack) {
    const struct {
        Scenario scenario;
        Expected expected;
    } cases[] = {
        {{.name = "already in front"}, {0.0, "item", "item", 0}},
        {{.name = "in front after 0.1 s", .frontAfter = 0.1}, {0.12, "item", "item", 0}},
        {{.name = "the choosing key not read yet", .choosingKeyUnread = true}, {0.0, "item", "item", 0}},
        {{.name = "a modifier down, in front after 0.1 s", .frontAfter = 0.1, .modifierDown = true},
         {0.12, "item", "item", 0}},
        {{.name = "in front only after the retries", .frontAfter = 0.3}, {std::nullopt, "user's text", "", 1}},
        {{.name = "never in front", .frontAfter = kNever}, {std::nullopt, "user's text", "", 1}},
        {{.name = "activation refused", .activationRefused = true}, {std::nullopt, "user's text", "", 1}},
        {{.name = "user copies while waiting", .frontAfter = kNever, .userCopiesAt = 0.1},
         {std::nullopt, "copied meanwhile", "", 1}},
        // The second restores what the user had before the first: the first's item never was the user's.
        {{.name = "second delivery while waiting", .frontAfter = kNever, .secondDeliveryAt = 0.05},
         {std::nullopt, "user's text", "", 1}},
    };
    for (const auto& [scenario, expected] : cases) {
        PasteDesk desk;
        const Date start = desk.time.clock().now();
        desk.poster.choosingKeyUnread = scenario.choosingKeyUnread;
        desk.poster.keysCanBeHeld = !scenario.modifierDown;
        if (scenario.activationRefused) {
            desk.activate = [](const RunningApplication&) { return false; };
        } else if (scenario.frontAfter == kNever) {
            desk.activate = [](const RunningApplication&) { return true; };
        } else if (scenario.frontAfter > 0) {
            desk.activatesAfter(scenario.frontAfter);
        }
        if (scenario.userCopiesAt) {
            desk.time.scheduler().schedule(*scenario.userCopiesAt,
                                           [&] { desk.desktop.pasteboard.copyText("copied meanwhile"); });
        }
        if (scenario.secondDeliveryAt) {
            desk.time.scheduler().schedule(*scenario.secondDeliveryAt, [&] { desk.deliver(storedText("second")); });
        }

        desk.deliver(storedText("item"));
        desk.time.advance(1);

        std::optional<double> postedAt;
        if (!desk.poster.postedAt.empty()) {
            postedAt =
                desk.poster.postedAt.front().timeIntervalSinceReferenceDate - start.timeIntervalSinceReferenceDate;
        }
        EXPECT_EQ(desk.poster.postedAt.size(), expected.postedAt ? 1U : 0U) << scenario.name;
        if (postedAt && expected.postedAt) {
            EXPECT_NEAR(*postedAt, *expected.postedAt, 1e-6) << scenario.name;
        }
        EXPECT_EQ(desk.desktop.pasteboard.plainText(), expected.pasteboard) << scenario.name;
        EXPECT_EQ(desk.editorText(), expected.editorText) << scenario.name;
        EXPECT_EQ(desk.beeps, expected.beeps) << scenario.name;
        // The keys typed meanwhile are held until the shortcut is out, and then let go, posted or not.
        EXPECT_EQ(desk.poster.heldWhenPosted, expected.postedAt && !scenario.modifierDown) << scenario.name;
        EXPECT_EQ(desk.poster.usersKeysHolds, 0) << scenario.name;
        if (!scenario.userCopiesAt) {
            EXPECT_EQ(desk.syncedChangeCount, desk.pasteboard.changeCount()) << scenario.name;
        }
    }
}

// Another application's copy kept only in part could not be given back whole: the item is written only once the
// target is in front, so a paste that never happens leaves the user's clipboard untouched.
TEST(ClipboardPasteDelivery, TakesAClipboardKeptInPartOnlyToPaste) {
    const struct {
        const char* name;
        double frontAfter;
        bool activationRefused;
        bool pasted;
    } cases[] = {
        {"already in front", 0, false, true},
        {"in front after 0.1 s", 0.1, false, true},
        {"never in front", kNever, false, false},
        {"activation refused", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PasteDesk desk;
        desk.pasteboard.setKeepsOthersInPart(true);
        if (c.activationRefused) {
            desk.activate = [](const RunningApplication&) { return false; };
        } else if (c.frontAfter == kNever) {
            desk.activate = [](const RunningApplication&) { return true; };
        } else if (c.frontAfter > 0) {
            desk.activatesAfter(c.frontAfter);
        }
        desk.deliver(storedText("item"));
        if (!c.pasted) {
            EXPECT_TRUE(desk.pasteboard.calls().empty()) << "taken while waiting";
        }
        desk.time.advance(1);

        EXPECT_EQ(desk.editorText(), c.pasted ? "item" : "");
        EXPECT_EQ(desk.desktop.pasteboard.plainText(), c.pasted ? "item" : "user's text");
        EXPECT_EQ(desk.pasteboard.calls().empty(), !c.pasted);
        EXPECT_EQ(desk.beeps, c.pasted ? 0 : 1);
        if (c.pasted) {
            EXPECT_EQ(desk.syncedChangeCount, desk.pasteboard.changeCount());
        }
    }
}

TEST(ClipboardPasteDelivery, TargetInFrontIsPastedIntoDuringTheCallWithNothingLeftWaiting) {
    PasteDesk desk;
    desk.deliver(storedText("item"));
    EXPECT_EQ(desk.editorText(), "item");
    EXPECT_EQ(desk.time.mainQueue().pendingCount(), 0U);
    EXPECT_EQ(desk.time.scheduler().pendingCount(), 0U);
}

TEST(ClipboardPasteDelivery, WritesTheItemsOrElseTheFallbackText) {
    const ClipboardHistoryStoredPasteboardItem rich = {
        {{"public.html", {'<', 'b', '>'}}, {std::string(Pasteboard::kPlainTextType), {'b'}}}};
    const ClipboardHistoryStoredPasteboardItem image = {{{"public.png", {0x89, 'P'}}}};
    const struct {
        const char* name;
        std::vector<ClipboardHistoryStoredPasteboardItem> items;
        std::optional<std::string> fallbackText;
        std::vector<PasteboardItem> expected;
    } cases[] = {
        {"items in order, each with its types in order",
         {rich, image},
         "ignored",
         {{{"public.html", PasteboardData{'<', 'b', '>'}},
           {std::string(Pasteboard::kPlainTextType), PasteboardData{'b'}}},
          {{"public.png", PasteboardData{0x89, 'P'}}}}},
        {"fallback text as plain text",
         {},
         "plain",
         {{{std::string(Pasteboard::kPlainTextType), PasteboardData{'p', 'l', 'a', 'i', 'n'}}}}},
        {"neither leaves the pasteboard empty", {}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        PasteDesk desk;
        desk.deliver(c.items, c.fallbackText);
        EXPECT_EQ(desk.desktop.pasteboard.items, c.expected) << c.name;
        EXPECT_EQ(desk.poster.postedAt.size(), 1U) << c.name;
    }
}

TEST(ClipboardPasteDelivery, RetriesEndQuietlyOnceTheDeliveryIsGone) {
    PasteDesk desk;
    desk.activate = [](const RunningApplication&) { return true; };
    desk.deliver(storedText("item"));
    desk.delivery.reset();
    desk.time.advance(1);
    EXPECT_TRUE(desk.poster.postedAt.empty());
    EXPECT_EQ(desk.beeps, 0);
    EXPECT_EQ(desk.desktop.pasteboard.plainText(), "item");
}

}  // namespace
}  // namespace orv
