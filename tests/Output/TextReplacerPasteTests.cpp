#include "Output/ReplacerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Fallback = ScriptedMutator::Fallback;
using Step = ScriptedMutator::Step;

const std::vector<std::string> kSevenBackspaces(7, "<BS>");

bool clipboardIsMarked(const ReplacerDesk& desk) {
    return ClipboardManager::containsTransientMarker(desk.desktop.pasteboard.items);
}

TEST(TextReplacerPaste, PastesTheReplacementAndGivesTheClipboardBackOnceSettled) {
    struct Case {
        const char* name;
        Fallback fallback;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"erase and paste", Fallback::eraseAndPaste, kSevenBackspaces},
        {"paste over the selection", Fallback::pasteOverSelection, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.mutator.script = {{ReplacementConfirmation::confirmed, c.fallback}};
        EXPECT_EQ(desk.typed("ghbdtn", "привет", " ").outcome, ReplacementOutcome::replaced);

        EXPECT_EQ(desk.keys.sent, c.keys);
        EXPECT_EQ(desk.poster.posted, std::vector<Hotkey>{kCommandV});
        EXPECT_EQ(desk.clipboardText(), "привет ");
        EXPECT_TRUE(clipboardIsMarked(desk));
        desk.time.advance(0.7);
        EXPECT_EQ(desk.clipboardText(), "привет ");
        desk.time.advance(0.1);
        EXPECT_EQ(desk.clipboardText(), "mine");
        EXPECT_FALSE(clipboardIsMarked(desk));
    }
}

TEST(TextReplacerPaste, TypesWhereTheKeysCannotPaste) {
    ReplacerDesk desk;
    desk.keys.pasting = false;
    desk.mutator.script = {{ReplacementConfirmation::confirmed, Fallback::eraseAndPaste}};
    desk.typed("ghbdtn", "привет", " ");

    std::vector<std::string> expected = kSevenBackspaces;
    expected.insert(expected.end(), {"п", "р", "и", "в", "е", "т", " "});
    EXPECT_EQ(desk.keys.sent, expected);
    EXPECT_TRUE(desk.poster.posted.empty());
    EXPECT_EQ(desk.clipboardText(), "mine");
    // Nothing is pasted, so the clipboard, however large, is not read for a snapshot either.
    EXPECT_EQ(desk.pasteboard.itemReads(), 0);
}

// Where another application's copy is kept only in part, writing it back would lose the rest: the text goes in
// on keys, and the clipboard is never taken. The Backspaces go in one run with the text, so that a text the keys
// cannot type keeps them back too.
TEST(TextReplacerPaste, TypesRatherThanTakeAClipboardThatCouldNotBeGivenBackWhole) {
    struct Case {
        const char* name;
        Fallback fallback;
        std::vector<std::vector<std::string>> runs;
    };
    std::vector<std::string> erasedAndTyped = kSevenBackspaces;
    erasedAndTyped.insert(erasedAndTyped.end(), {"п", "р", "и", "в", "е", "т", " "});
    const Case cases[] = {
        {"erase and paste", Fallback::eraseAndPaste, {erasedAndTyped}},
        {"paste over the selection", Fallback::pasteOverSelection, {{"привет "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.pasteboard.setKeepsOthersInPart(true);
        desk.mutator.script = {{ReplacementConfirmation::confirmed, c.fallback}};
        EXPECT_EQ(desk.typed("ghbdtn", "привет", " ").outcome, ReplacementOutcome::replaced);
        desk.time.advance(2);

        EXPECT_EQ(desk.keys.runKeys, c.runs);
        EXPECT_TRUE(desk.poster.posted.empty());
        EXPECT_TRUE(desk.pasteboard.calls().empty());
        EXPECT_EQ(desk.clipboardText(), "mine");
    }
}

TEST(TextReplacerPaste, KeepsTheUsersClipboardAcrossOverlappingPastesAndYieldsToTheUsersCopy) {
    struct Case {
        const char* name;
        std::function<void(ReplacerDesk&)> meanwhile;
        std::string finally;
    };
    const Case cases[] = {
        {"a second paste", [](ReplacerDesk& d) { d.typed("vbh", "мир", " "); }, "mine"},
        {"the user copies", [](ReplacerDesk& d) { d.desktop.pasteboard.copyText("theirs"); }, "theirs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.mutator.script = {Step{ReplacementConfirmation::confirmed, Fallback::eraseAndPaste},
                               Step{ReplacementConfirmation::confirmed, Fallback::eraseAndPaste}};
        desk.typed("ghbdtn", "привет", " ");
        desk.time.advance(0.4);
        c.meanwhile(desk);
        desk.time.advance(0.4);  // the first paste's restore finds the pasteboard changed
        EXPECT_NE(desk.clipboardText(), "mine");
        desk.time.advance(1);
        EXPECT_EQ(desk.clipboardText(), c.finally);
    }
}

}  // namespace
}  // namespace orv
