#include "Platform/Sim/SimEventTap.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

constexpr std::uint16_t kBackspace = 51;
constexpr std::uint16_t kLeft = 123;
constexpr std::uint16_t kRight = 124;
constexpr std::uint64_t kCommand = 0x100000;

struct Key {
    Key(std::uint16_t code, std::uint64_t flags = 0, std::u16string text = {}, bool isDown = true)
        : code(code), flags(flags), text(std::move(text)), isDown(isDown) {}

    std::uint16_t code;
    std::uint64_t flags;
    std::u16string text;
    bool isDown;
};

class SimKeyEventPostingTest : public ::testing::Test {
protected:
    SimKeyEventPostingTest() { desktop.applications.activate(kEditor).focusedField.emplace(); }

    SimApplication& editor() { return *desktop.applications.find(kEditor); }
    SimTextField& field() { return *editor().focusedField; }
    void post(const Key& key) { keys.post({key.code, key.isDown, key.flags, key.text, kOwnEventTag}); }
    // A key down and its key up.
    void press(const Key& key) {
        post(key);
        post({key.code, key.flags, key.text, false});
    }
    void setField(std::string text, TextRange selection) {
        field().text = std::move(text);
        field().selection = selection;
    }

    static constexpr const char* kEditor = "com.example.editor";
    SimTime time;
    SimDesktop desktop;
    SimKeyEventPosting keys{desktop, time.scheduler()};
};

TEST_F(SimKeyEventPostingTest, TheFocusedFieldAppliesKeysByCharacterInUtf16Units) {
    struct Case {
        const char* name;
        std::string text;
        TextRange selection;
        std::vector<Key> keys;
        std::string after;
        TextRange selectionAfter;
    };
    const Case cases[] = {
        {"text at the caret", "ac", {1, 0}, {{0, 0, u"b"}}, "abc", {2, 0}},
        {"text over a selection", "hello world", {6, 5}, {{0, 0, u"там"}}, "hello там", {9, 0}},
        {"backspace takes a letter and its accent", "cafe\u0301s", {5, 0}, {{kBackspace}}, "cafs", {3, 0}},
        {"backspace takes both halves of a pair", "a😀", {3, 0}, {{kBackspace}}, "a", {1, 0}},
        {"backspace takes the selection only", "abcd", {1, 2}, {{kBackspace}}, "ad", {1, 0}},
        {"backspace at the start", "ab", {0, 0}, {{kBackspace}}, "ab", {0, 0}},
        {"left collapses a selection to its start", "abcd", {1, 2}, {{kLeft}}, "abcd", {1, 0}},
        {"right collapses a selection to its end", "abcd", {1, 2}, {{kRight}}, "abcd", {3, 0}},
        {"right steps over a pair", "😀b", {0, 0}, {{kRight}}, "😀b", {2, 0}},
        {"left steps over a letter and its accent", "e\u0301", {2, 0}, {{kLeft}}, "e\u0301", {0, 0}},
        {"arrows stop at the ends", "ab", {2, 0}, {{kRight}, {kLeft}, {kLeft}, {kLeft}}, "ab", {0, 0}},
        {"a command shortcut types nothing", "ab", {2, 0}, {{0, kCommand, u"a"}}, "ab", {2, 0}},
        {"a stray caret inside a pair", "😀", {1, 0}, {{kBackspace}}, "\uFFFD", {0, 0}},
    };
    for (const Case& c : cases) {
        setField(c.text, c.selection);
        for (const Key& key : c.keys) {
            press(key);
        }
        EXPECT_EQ(field().text, c.after) << c.name;
        EXPECT_EQ(field().reportedSelection(), c.selectionAfter) << c.name;
    }
}

TEST_F(SimKeyEventPostingTest, OnlyKeyDownsAct) {
    setField("ab", {2, 0});
    post({0, 0, u"x", false});
    post({kBackspace, 0, u"", false});
    EXPECT_EQ(field().text, "ab");
}

TEST_F(SimKeyEventPostingTest, CopyAndPasteShortcutsUseThePasteboard) {
    struct Case {
        const char* name;
        std::uint16_t key;
        TextRange selection;
        bool ignores;
        std::string after;
        std::string pasteboard;
    };
    const Case cases[] = {
        {"copy takes the selection", 8, {0, 2}, false, "привет", "пр"},
        {"copy without a selection leaves the pasteboard", 8, {2, 0}, false, "привет", "old"},
        {"an application that ignores copies", 8, {0, 2}, true, "привет", "old"},
        {"paste goes over the selection", 9, {0, 2}, false, "oldивет", "old"},
        {"an application that ignores pastes", 9, {0, 2}, true, "привет", "old"},
    };
    for (const Case& c : cases) {
        desktop.pasteboard.copyText("old");
        setField("привет", c.selection);
        editor().ignoresCopy = editor().ignoresPaste = c.ignores;
        const std::int64_t changeCount = desktop.pasteboard.changeCount;
        press({c.key, kCommand});
        EXPECT_EQ(field().text, c.after) << c.name;
        EXPECT_EQ(desktop.pasteboard.plainText(), c.pasteboard) << c.name;
        EXPECT_EQ(desktop.pasteboard.changeCount, changeCount + (c.pasteboard == "old" ? 0 : 1)) << c.name;
    }
}

TEST_F(SimKeyEventPostingTest, PastingWithoutPlainTextChangesNothing) {
    desktop.pasteboard.items = {{{"public.png", PasteboardData{1, 2}}}};
    setField("ab", {0, 1});
    press({9, kCommand});
    EXPECT_EQ(field().text, "ab");
}

TEST_F(SimKeyEventPostingTest, PostedKeysGoRoundTheTapAndOnlyThoseItPassesArrive) {
    SimPrivacyPermissions permissions;
    permissions.setInputMonitoring(PrivacyAccess::granted);
    SimEventTap tap(desktop.eventTap, permissions);
    std::vector<std::int64_t> seenTags;
    ASSERT_TRUE(tap.create([&seenTags](const TapEvent& event) {
        seenTags.push_back(event.sourceUserData());
        return event.keyCode() == 7;
    }));
    setField("", {0, 0});
    press({7, 0, u"x"});
    press({16, 0, u"y"});
    EXPECT_EQ(field().text, "y");
    EXPECT_EQ(seenTags, std::vector<std::int64_t>(4, kOwnEventTag));
    EXPECT_EQ(keys.posted().size(), 4u);
}

// The program stops while a key passes its tap: the callback runs to its end with what it holds, and the
// keys after it reach no tap.
TEST_F(SimKeyEventPostingTest, ATapRemovedFromItsOwnCallbackFinishesTheCall) {
    SimPrivacyPermissions permissions;
    permissions.setInputMonitoring(PrivacyAccess::granted);
    SimEventTap tap(desktop.eventTap, permissions);
    std::vector<std::int64_t> seenCodes;
    ASSERT_TRUE(tap.create([&tap, &seenCodes, held = std::string(64, 'k')](const TapEvent& event) {
        tap.remove();
        seenCodes.push_back(event.keyCode() + static_cast<std::int64_t>(held.size()) - 64);
        return false;
    }));
    setField("", {0, 0});
    press({16, 0, u"y"});
    press({7, 0, u"x"});
    EXPECT_EQ(seenCodes, std::vector<std::int64_t>{16});
    EXPECT_EQ(field().text, "yx");
}
TEST_F(SimKeyEventPostingTest, ASlowApplicationAppliesKeysLateAndInOrder) {
    setField("", {0, 0});
    editor().keyDelay = 0.05;
    post({0, 0, u"a"});
    editor().keyDelay = 0.01;
    post({0, 0, u"b"});
    // The key goes to the application that was in front when it was posted.
    desktop.applications.activate("com.example.viewer").focusedField.emplace();
    EXPECT_EQ(field().text, "");
    time.advance(0.01);
    EXPECT_EQ(field().text, "a");
    time.advance(0.04);
    EXPECT_EQ(field().text, "ab");
    EXPECT_EQ(desktop.applications.focusedField()->text, "");
}

TEST_F(SimKeyEventPostingTest, EventsCanBeScriptedToFailToBeMade) {
    keys.failNextEvents(2);
    keys.failKey(9);
    EXPECT_EQ(keys.makeKeyEvent(8, true), std::nullopt);
    EXPECT_EQ(keys.makeKeyEvent(8, false), std::nullopt);
    EXPECT_EQ(keys.makeKeyEvent(9, true), std::nullopt);
    const std::optional<PostedKeyEvent> made = keys.makeKeyEvent(8, false);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(*made, (PostedKeyEvent{8, false, 0, u"", 0}));
}

}  // namespace
}  // namespace orv
