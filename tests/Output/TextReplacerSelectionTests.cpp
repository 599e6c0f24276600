#include "Output/ReplacerDesk.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace orv {
namespace {

using Confirmation = ReplacementConfirmation;
using Fallback = ScriptedMutator::Fallback;
using Outcome = ReplacementOutcome;
using Step = ScriptedMutator::Step;

const ReplacementResult kNothing{Outcome::nothingToReplace, {}, {}, {}, {}};

// The editor copies its selection when the copy shortcut arrives, after the delay when one is given.
void copiesOnCommandC(ReplacerDesk& desk, std::string selection, std::optional<TimeInterval> delay = 0.0) {
    desk.poster.onPost = [&desk, selection, delay](const Hotkey& hotkey) {
        if (!(hotkey == kCommandC) || !delay) {
            return;
        }
        desk.time.mainQueue().asyncAfter(*delay, [&desk, selection] { desk.desktop.pasteboard.copyText(selection); });
    };
}

ReplacementResult replaceSelection(ReplacerDesk& desk, LayoutDirection direction) {
    return desk.run(desk.replacer.replaceSelection(direction));
}

TEST(TextReplacerSelection, ConvertsTheCopiedSelectionAndReadsTheMutatorsAnswer) {
    struct Case {
        const char* name;
        std::string selection;
        LayoutDirection direction;
        Confirmation answer;
        ReplacementResult result;
    };
    const Case cases[] = {
        {"confirmed",
         "ghbdtn",
         LayoutDirection::enToRu,
         Confirmation::confirmed,
         {Outcome::replaced, LayoutDirection::enToRu, "ghbdtn", "привет", {}}},
        {"Latin letters, either way",
         "ghbdtn",
         LayoutDirection::automatic,
         Confirmation::confirmed,
         {Outcome::replaced, LayoutDirection::enToRu, "ghbdtn", "привет", {}}},
        {"Cyrillic letters, either way",
         "руддщ",
         LayoutDirection::automatic,
         Confirmation::confirmed,
         {Outcome::replaced, LayoutDirection::ruToEn, "руддщ", "hello", {}}},
        {"as many Latin as Cyrillic letters",
         "fbвг",
         LayoutDirection::automatic,
         Confirmation::confirmed,
         {Outcome::replaced, LayoutDirection::enToRu, "fbвг", "аивг", {}}},
        {"unverifiable",
         "ghbdtn",
         LayoutDirection::enToRu,
         Confirmation::unavailable,
         {Outcome::unverified, LayoutDirection::enToRu, "ghbdtn", "привет", {}}},
        {"not confirmed",
         "ghbdtn",
         LayoutDirection::enToRu,
         Confirmation::notConfirmed,
         {Outcome::failed, LayoutDirection::enToRu, "ghbdtn", "привет", {}}},
        {"a full stop after the word stays a full stop",
         "ghbdtn.",
         LayoutDirection::automatic,
         Confirmation::confirmed,
         {Outcome::replaced, LayoutDirection::enToRu, "ghbdtn.", "привет.", {}}},
        {"digits convert to themselves", "12345", LayoutDirection::enToRu, Confirmation::confirmed, kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        copiesOnCommandC(desk, c.selection);
        desk.mutator.script = {{c.answer}};
        EXPECT_EQ(replaceSelection(desk, c.direction), c.result);

        EXPECT_EQ(desk.mutator.selectionRequests.size(), c.result == kNothing ? 0u : 1u);
        if (!desk.mutator.selectionRequests.empty()) {
            EXPECT_EQ(desk.mutator.selectionRequests[0].expectedSelection, c.selection);
            EXPECT_EQ(desk.mutator.selectionRequests[0].replacement, c.result.replacementText);
        }
        desk.time.advance(0.9);
        EXPECT_EQ(desk.clipboardText(), "mine");
    }
}

// Where the keys can type the conversion it is typed over the selection, which a paste may leave in place.
TEST(TextReplacerSelection, PutsTheConversionOverTheSelectionWhenTheMutatorAsks) {
    struct Case {
        const char* name;
        bool pasting;
        std::vector<Hotkey> posted;
        std::vector<std::string> typed;
        std::string clipboardMeanwhile;
    };
    const Case cases[] = {
        {"pasted", true, {kCommandC, kCommandV}, {}, "привет"},
        {"typed", false, {kCommandC}, {"привет"}, "ghbdtn"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ReplacerDesk desk;
        desk.keys.pasting = each.pasting;
        copiesOnCommandC(desk, "ghbdtn");
        desk.mutator.script = {{Confirmation::unavailable, Fallback::pasteOverSelection}};
        replaceSelection(desk, LayoutDirection::enToRu);

        EXPECT_EQ(desk.poster.posted, each.posted);
        EXPECT_EQ(desk.keys.sent, each.typed);
        EXPECT_EQ(desk.clipboardText(), each.clipboardMeanwhile);
        desk.time.advance(0.9);
        EXPECT_EQ(desk.clipboardText(), "mine");
    }
}

TEST(TextReplacerSelection, GivesTheClipboardBackWhenTheCopyComesLateOrNever) {
    struct Case {
        const char* name;
        std::optional<TimeInterval> copyDelay;
        std::optional<std::string> userCopy;
        std::string finally;
    };
    const Case cases[] = {
        {"no copy", std::nullopt, std::nullopt, "mine"},
        {"a copy after the wait", 0.08, std::nullopt, "mine"},
        {"a copy after the wait, then the user's own", 0.08, "theirs", "theirs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        copiesOnCommandC(desk, "ghbdtn", c.copyDelay);
        EXPECT_EQ(replaceSelection(desk, LayoutDirection::enToRu), kNothing);
        EXPECT_TRUE(desk.mutator.selectionRequests.empty());
        desk.time.advance(0.4);
        if (c.userCopy) {
            desk.desktop.pasteboard.copyText(*c.userCopy);
        }
        desk.time.advance(0.5);
        EXPECT_EQ(desk.clipboardText(), c.finally);
    }
}

// Where a copy is read from the application before the change count moves, the wait covers the reading.
TEST(TextReplacerSelection, WaitsForACopyReadFromItsOwner) {
    struct Case {
        const char* name;
        TimeInterval copyDelay;
        bool converted;
    };
    const Case cases[] = {
        {"read within the pasteboard's delay", 0.3, true},
        {"read after it", 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.pasteboard.setForeignContentDelay(0.4);
        copiesOnCommandC(desk, "ghbdtn", c.copyDelay);
        desk.mutator.script = {{Confirmation::confirmed, Fallback::none}};
        const ReplacerDesk::Running running = desk.start(desk.replacer.replaceSelection(LayoutDirection::enToRu));
        desk.time.advance(1.0);
        ASSERT_TRUE(running.result->has_value());
        EXPECT_EQ((*running.result)->outcome == Outcome::replaced, c.converted);
        EXPECT_EQ(desk.mutator.selectionRequests.size(), c.converted ? 1u : 0u);
    }
}

TEST(TextReplacerSelection, TheUsersClipboardSurvivesATypedWordPasteDuringTheSettleTime) {
    const Step typedPaste{Confirmation::confirmed, Fallback::eraseAndPaste};
    const Step selectionPaste{Confirmation::confirmed, Fallback::pasteOverSelection};
    struct Case {
        const char* name;
        std::function<void(ReplacerDesk&)> before;
        std::deque<Step> script;
        std::string finally;
    };
    const Case cases[] = {
        {"selection alone", [](ReplacerDesk&) {}, {selectionPaste, typedPaste}, "mine"},
        {"selection after a typed-word paste",
         [](ReplacerDesk& d) { d.typed("vbh", "мир", " "); },
         {typedPaste, selectionPaste, typedPaste},
         "mine"},
        {"selection after the user copied over a typed-word paste",
         [](ReplacerDesk& d) {
             d.typed("vbh", "мир", " ");
             d.desktop.pasteboard.copyText("theirs");
             d.time.advance(1);
         },
         {typedPaste, selectionPaste, typedPaste},
         "theirs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.mutator.script = c.script;
        c.before(desk);
        copiesOnCommandC(desk, "ghbdtn");
        EXPECT_EQ(replaceSelection(desk, LayoutDirection::enToRu).outcome, Outcome::replaced);
        desk.time.advance(0.3);
        // A word typed meanwhile pastes over the selection's write, so only its own restore can apply.
        EXPECT_EQ(desk.typed("lheu", "друг", " ").outcome, Outcome::replaced);
        desk.time.advance(2);
        EXPECT_EQ(desk.clipboardText(), c.finally);
    }
}

// The focused field's own selection, and the text the system keeps apart from the clipboard.
class ScriptedSelectedText final : public SelectedTextReading {
public:
    ScriptedSelectedText(SelectionReading field, SelectionReading kept)
        : field_(std::move(field)), kept_(std::move(kept)) {}
    Task<SelectionReading> focusedFieldSelection() override { co_return field_; }
    Task<SelectionReading> keptSelection() override { co_return kept_; }

private:
    SelectionReading field_;
    SelectionReading kept_;
};

SelectionReading selected(std::string text) {
    return {.state = SelectionReading::State::selected, .text = std::move(text)};
}

const SelectionReading kNothingSelected{.state = SelectionReading::State::nothingSelected};
const SelectionReading kTooLong{.state = SelectionReading::State::tooLong};
const SelectionReading kUnknown{};

ReplacementResult refused(SelectionRefusal refusal) {
    ReplacementResult result = kNothing;
    result.refusal = refusal;
    return result;
}

// A replacer that reads the selection where it is kept apart, in an editor that lets the keys type over it.
struct KeptApartDesk {
    KeptApartDesk(SelectionReading field, SelectionReading kept) : selection(std::move(field), std::move(kept)) {
        desk.mutator.script = {{Confirmation::unavailable, Fallback::pasteOverSelection}};
    }
    // The field tells the selection, and the same text is kept apart.
    explicit KeptApartDesk(const std::string& selectedText) : KeptApartDesk(selected(selectedText), selected(selectedText)) {}
    ReplacementResult fix() { return desk.run(replacer.replaceSelection(LayoutDirection::automatic)); }

    ReplacerDesk desk;
    ScriptedSelectedText selection;
    TextReplacer replacer{{desk.clipboard, desk.rules, desk.keys, desk.mutator, nullptr, desk.poster,
                           desk.time.mainQueue(), desk.time.scheduler(), &selection}};
};

// Where the selection is kept apart, as X keeps it in PRIMARY, the user's clipboard is never taken: it could not
// be given back whole, however large or rich the copy. The kept text is a toolkit's last selection, which it may
// keep after the selection has gone or hold for another of its fields: only the field's own selection says what is
// selected now.
TEST(TextReplacerSelection, ReplacesOnlyASelectionTheFieldConfirmsAndLeavesTheClipboardAlone) {
    struct Case {
        const char* name;
        SelectionReading field;
        SelectionReading kept;
        ReplacementResult result;
        std::vector<std::string> typed;
        // The typed conversion is dropped unsent, as when the user typed on over the selection.
        bool dropped = false;
    };
    const Case cases[] = {
        {"a word", selected("ghbdtn"), selected("ghbdtn"),
         {Outcome::unverified, LayoutDirection::enToRu, "ghbdtn", "привет", {}}, {"привет"}},
        {"a word whose keys were dropped", selected("ghbdtn"), selected("ghbdtn"), {Outcome::failed, {}, {}, {}, {}},
         {"привет"}, true},
        {"nothing selected", kNothingSelected, kUnknown, kNothing, {}},
        {"a selection gone, its text still kept", kNothingSelected, selected("ghbdtn"), kNothing, {}},
        {"another field's text kept", selected("ghbdtn vbh"), selected("ntrcn lheujq"),
         refused(SelectionRefusal::unreadable), {}},
        {"no text kept", selected("ghbdtn"), kUnknown, refused(SelectionRefusal::unreadable), {}},
        {"a field that does not tell", kUnknown, selected("ghbdtn"), refused(SelectionRefusal::unreadable), {}},
        {"a selection too long", kTooLong, kTooLong, refused(SelectionRefusal::tooLong), {}},
        {"digits", selected("12345"), selected("12345"), kNothing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptApartDesk keptApart(c.field, c.kept);
        ReplacerDesk& desk = keptApart.desk;
        desk.keys.droppingRuns = c.dropped;

        EXPECT_EQ(keptApart.fix(), c.result);
        desk.time.advance(2);

        EXPECT_EQ(desk.keys.sent, c.typed);
        EXPECT_TRUE(desk.poster.posted.empty());
        EXPECT_TRUE(desk.pasteboard.calls().empty());
        EXPECT_EQ(desk.clipboardText(), "mine");
    }
}

// A conversion the keys take in several runs goes part after part, each once the one before has gone out, for as long
// as the user leaves the text alone; one they cannot type (a line break would be Return) is not begun, and the user
// hears why.
TEST(TextReplacerSelection, TypesTheConversionInPartsOrNotAtAll) {
    struct Case {
        const char* name;
        std::string selection;
        std::optional<std::size_t> partLength;
        // After which run the user types a key.
        std::optional<int> userTypesAfterRun;
        ReplacementResult result;
        std::vector<std::vector<std::string>> runs;
    };
    const ReplacementResult failed{Outcome::failed, {}, {}, {}, {}};
    const Case cases[] = {
        {"in one part",
         "ghbdtn",
         std::numeric_limits<std::size_t>::max(),
         std::nullopt,
         {Outcome::unverified, LayoutDirection::enToRu, "ghbdtn", "привет", {}},
         {{"привет"}}},
        {"in parts",
         "ghbdtn vbh",
         4,
         std::nullopt,
         {Outcome::unverified, LayoutDirection::enToRu, "ghbdtn vbh", "привет мир", {}},
         {{"прив"}, {"ет м"}, {"ир"}}},
        {"the user types on between two parts", "ghbdtn vbh", 4, 1, failed, {{"прив"}}},
        {"the user types on after the last part",
         "ghbdtn",
         4,
         2,
         {Outcome::unverified, LayoutDirection::enToRu, "ghbdtn", "привет", {}},
         {{"прив"}, {"ет"}}},
        {"a line break and a tab",
         "ghbdtn\nvbh\tntrcn",
         std::nullopt,
         std::nullopt,
         {Outcome::failed, {}, {}, {}, {}, SelectionRefusal::lineBreaksOrTabs},
         {}},
        {"a character the keys cannot type",
         "ghbdtn\u0007",
         std::nullopt,
         std::nullopt,
         {Outcome::failed, {}, {}, {}, {}, SelectionRefusal::untypeableCharacters},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptApartDesk keptApart(c.selection);
        RecordingKeys& keys = keptApart.desk.keys;
        TextReplacer& replacer = keptApart.replacer;
        keys.partLength = c.partLength;
        keys.afterRun = [&] {
            if (keys.runs == c.userTypesAfterRun) {
                replacer.setMutationContextGeneration(replacer.mutationContextGeneration() + 1);
            }
        };

        EXPECT_EQ(keptApart.fix(), c.result);
        EXPECT_EQ(keys.runKeys, c.runs);
    }
}

TEST(TextReplacerSelection, LeavesSkippedContextsAndOverriddenSelectionsToThemselves) {
    ReplacerDesk desk;
    copiesOnCommandC(desk, "ghbdtn");
    desk.desktop.applications.secureEventInput = true;
    EXPECT_EQ(replaceSelection(desk, LayoutDirection::enToRu),
              (ReplacementResult{Outcome::skippedSecureInput, {}, {}, {}, {}}));

    desk.desktop.applications.secureEventInput = false;
    const ReplacementResult overridden{Outcome::unverified, LayoutDirection::ruToEn, "a", "b", {}};
    desk.replacer.setSelectionOverride([&](LayoutDirection) { return overridden; });
    EXPECT_EQ(replaceSelection(desk, LayoutDirection::automatic), overridden);
    EXPECT_TRUE(desk.poster.posted.empty());
}

}  // namespace
}  // namespace orv
