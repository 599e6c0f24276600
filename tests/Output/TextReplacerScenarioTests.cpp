#include "Output/TextMutatorDesk.hpp"
#include "Output/TextOutputDesk.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace orv {
namespace {

const char* const kEditor = "com.example.editor";

// The whole way out into an application whose focused field and key delay the test sets up. The user's
// clipboard holds "mine".
struct ScenarioDesk : TextOutputDesk {
    using Result = std::shared_ptr<std::optional<ReplacementResult>>;

    ScenarioDesk(const std::string& bundleID, const FieldSetup& setup, TimeInterval keyDelay = 0) {
        permissions.setAccessibility(PrivacyAccess::granted);
        SimApplication& application = desktop.applications.activate(bundleID);
        SimTextField& field = application.focusedField.emplace();
        field.text = setup.text;
        field.selection = setup.selection;
        field.valueSettable = setup.settable;
        field.valueWrite = setup.write;
        field.acceptsSelectionWrites = setup.acceptsSelectionWrites;
        application.keyDelay = keyDelay;
        desktop.pasteboard.copyText("mine");
    }

    Task<ReplacementResult> typedWord() {
        return replacer.replaceTypedWord("ghbdtn", "привет", LayoutDirection::enToRu, " ", true);
    }
    Task<ReplacementResult> replace(bool selection) {
        return selection ? replacer.replaceSelection(LayoutDirection::automatic) : typedWord();
    }

    // Requests the replacement now; the result lands once time moves on.
    Result start(Task<ReplacementResult> task) {
        auto result = std::make_shared<std::optional<ReplacementResult>>();
        startTask(time.mainQueue(), deliver(std::move(task), result));
        return result;
    }
    ReplacementOutcome run(Task<ReplacementResult> task) {
        const Result result = start(std::move(task));
        time.advance(0.5);
        return result->value().outcome;
    }
    // Moves time on until the replacer's own text is on the pasteboard, as it is from the paste on.
    void advanceUntilMarked() {
        for (int step = 0; step < 1000 && !ClipboardManager::containsTransientMarker(desktop.pasteboard.items);
             ++step) {
            time.advance(0.001);
        }
        ASSERT_TRUE(ClipboardManager::containsTransientMarker(desktop.pasteboard.items));
    }

    SimTextField& fieldInFront() { return *desktop.applications.focusedField(); }
    std::string fieldText() { return desktop.applications.find(kEditor)->focusedField->text; }
    std::optional<std::string> clipboardText() const { return desktop.pasteboard.plainText(); }

    static Task<void> deliver(Task<ReplacementResult> task, Result out) { *out = co_await std::move(task); }
};

TEST(TextReplacerScenario, CorrectsTheFieldAndLeavesTheUsersClipboardAsItWas) {
    struct Case {
        const char* name;
        const char* bundleID = kEditor;
        FieldSetup field;
        TimeInterval keyDelay = 0;
        bool selection = false;
        ReplacementOutcome outcome = ReplacementOutcome::replaced;
        std::string corrected = "say привет ";
    };
    const std::string typed = "say ghbdtn ";
    const std::string selected = "say ghbdtn now";
    const TextRange word{4, 6};
    const Case cases[] = {
        {.name = "typed word written directly", .field = {.text = typed}},
        {.name = "typed word, write refused: selected and pasted",
         .field = {.text = typed, .write = SimValueWrite::refuses}},
        {.name = "typed word, write ignored: selected and pasted",
         .field = {.text = typed, .write = SimValueWrite::ignores}},
        {.name = "typed word, not settable, selection refused: erased and pasted",
         .field = {.text = typed, .settable = false, .acceptsSelectionWrites = false}},
        // The check after the keys polls long enough for an application that applies them late.
        {.name = "typed word erased and pasted in a slow application",
         .field = {.text = typed, .settable = false, .acceptsSelectionWrites = false},
         .keyDelay = 0.1},
        {.name = "typed word key by key",
         .bundleID = "com.anthropic.claudefordesktop",
         .field = {.text = typed, .write = SimValueWrite::refuses},
         .outcome = ReplacementOutcome::unverified},
        {.name = "selection written directly",
         .field = {.text = selected, .selection = word},
         .selection = true,
         .corrected = "say привет now"},
        {.name = "selection pasted",
         .field = {.text = selected, .selection = word, .write = SimValueWrite::refuses},
         .selection = true,
         .corrected = "say привет now"},
        // The caret write must not undo the selection the paste goes over.
        {.name = "selection, write ignored but caret honoured: pasted",
         .field = {.text = selected, .selection = word, .write = SimValueWrite::ignores},
         .selection = true,
         .corrected = "say привет now"},
        {.name = "selection copied and pasted in a slow application",
         .field = {.text = selected, .selection = word, .write = SimValueWrite::refuses},
         .keyDelay = 0.025,
         .selection = true,
         .corrected = "say привет now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioDesk desk(c.bundleID, c.field, c.keyDelay);
        EXPECT_EQ(desk.run(desk.replace(c.selection)), c.outcome);
        EXPECT_EQ(desk.fieldInFront().text, c.corrected);
        desk.time.advance(1);
        EXPECT_EQ(desk.clipboardText(), "mine");
        EXPECT_FALSE(ClipboardManager::containsTransientMarker(desk.desktop.pasteboard.items));
    }
}

TEST(TextReplacerScenario, UsersClipboardComesBackOnlyOnceThePasteHasSettled) {
    const struct {
        const char* name;
        FieldSetup field;
    } cases[] = {
        {"not settable: selected and pasted", {.text = "say ghbdtn ", .settable = false}},
        {"not settable, selection refused: erased and pasted",
         {.text = "say ghbdtn ", .settable = false, .acceptsSelectionWrites = false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioDesk desk(kEditor, c.field);
        const ScenarioDesk::Result result = desk.start(desk.typedWord());
        desk.advanceUntilMarked();
        // Just before 0.9 s after the paste the replacement is still there to be pasted; just after, it is gone.
        desk.time.advance(0.89);
        EXPECT_EQ(desk.fieldText(), "say привет ");
        EXPECT_EQ(result->value().outcome, ReplacementOutcome::replaced);
        EXPECT_EQ(desk.clipboardText(), "привет ");
        desk.time.advance(0.02);
        EXPECT_EQ(desk.clipboardText(), "mine");
        EXPECT_FALSE(ClipboardManager::containsTransientMarker(desk.desktop.pasteboard.items));
    }
}

TEST(TextReplacerScenario, ACopyTheUserMakesBeforeTheRestoreStays) {
    const struct {
        const char* name;
        FieldSetup field;
        bool selection;
    } cases[] = {
        {"typed word erased and pasted",
         {.text = "say ghbdtn ", .settable = false, .acceptsSelectionWrites = false},
         false},
        {"selection pasted", {.text = "say ghbdtn now", .selection = TextRange{4, 6}, .settable = false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioDesk desk(kEditor, c.field);
        desk.start(desk.replace(c.selection));
        desk.advanceUntilMarked();
        desk.time.advance(0.3);
        desk.desktop.pasteboard.copyText("theirs");
        desk.time.advance(2);
        EXPECT_EQ(desk.clipboardText(), "theirs");
    }
}

// A request whose typing context moved on before its turn is dropped without touching anything. Each runs
// queued behind one that corrects the field; the second would turn the correction back.
TEST(TextReplacerScenario, StaleRequestIsDropped) {
    const struct {
        const char* name;
        std::function<void(ScenarioDesk&)> meanwhile;
    } cases[] = {
        {"a key typed",
         [](ScenarioDesk& desk) {
             desk.replacer.setMutationContextGeneration(desk.replacer.mutationContextGeneration() + 1);
         }},
        {"another application in front",
         [](ScenarioDesk& desk) { desk.desktop.applications.activate("com.example.other"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioDesk desk(kEditor, {.text = "say ghbdtn "});
        desk.start(desk.typedWord());
        const ScenarioDesk::Result second =
            desk.start(desk.replacer.replaceTypedWord("привет", "ghbdtn", LayoutDirection::ruToEn, " ", true));
        desk.time.settle();
        // The first is still polling its write.
        desk.time.scheduler().schedule(0.005, [&desk, &c] { c.meanwhile(desk); });
        desk.time.advance(1);
        EXPECT_EQ(second->value().outcome, ReplacementOutcome::failed);
        EXPECT_EQ(desk.fieldText(), "say привет ");
        EXPECT_TRUE(desk.keyEvents.posted().empty());
        EXPECT_EQ(desk.desktop.pasteboard.changeCount, 1);
    }
}

TEST(TextReplacerScenario, SecureInputIsLeftAlone) {
    struct Case {
        const char* name;
        bool secureField;
        bool secureEventInput;
        ReplacementOutcome outcome;
    };
    const Case cases[] = {
        {"password field", true, false, ReplacementOutcome::skippedBlacklisted},
        {"secure event input", false, true, ReplacementOutcome::skippedSecureInput},
    };
    for (const Case& c : cases) {
        for (const bool selection : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (selection ? ", selection" : ", typed word"));
            ScenarioDesk desk(kEditor, {.text = "say ghbdtn ",
                                        .selection = selection ? std::optional(TextRange{4, 6}) : std::nullopt});
            desk.fieldInFront().secure = c.secureField;
            desk.desktop.applications.secureEventInput = c.secureEventInput;
            EXPECT_EQ(desk.run(desk.replace(selection)), c.outcome);
            EXPECT_EQ(desk.fieldText(), "say ghbdtn ");
            EXPECT_TRUE(desk.keyEvents.posted().empty());
            EXPECT_EQ(desk.desktop.pasteboard.changeCount, 1);
        }
    }
}

// A backend may learn what field has the focus only after the key that ended the word. The text waits for the
// answer, and is left as typed when it is a password field, when the user types on first, or when no answer comes.
// The key read the field as plain while the answer was on its way; that reading is no answer either, even when
// the real one arrives before the replacement's turn.
TEST(TextReplacerScenario, WaitsForAFocusStillBeingLookedUp) {
    struct Case {
        const char* name;
        bool secureField;
        std::optional<TimeInterval> answeredAfter;  // none: never
        bool typesOnMeanwhile;
        bool corrected;
        TimeInterval turnAfter = 0;
    };
    const Case cases[] = {
        {"a plain field", false, 0.02, false, true},
        {"a password field", true, 0.02, false, false},
        {"the user types on first", false, 0.02, true, false},
        {"no answer", false, std::nullopt, false, false},
        {"a password field answered before the turn", true, 0.01, false, false, 0.015},
        {"a plain field answered before the turn", false, 0.01, false, true, 0.015},
    };
    for (const Case& c : cases) {
        for (const bool selection : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (selection ? ", selection" : ", typed word"));
            const std::string typed = selection ? "say ghbdtn now" : "say ghbdtn ";
            ScenarioDesk desk(kEditor, {.text = typed,
                                        .selection = selection ? std::optional(TextRange{4, 6}) : std::nullopt});
            desk.fieldInFront().secure = c.secureField;
            desk.accessibility.setFocusBeingLookedUp(true);
            if (c.answeredAfter) {
                desk.time.scheduler().schedule(*c.answeredAfter,
                                               [&desk] { desk.accessibility.setFocusBeingLookedUp(false); });
            }
            if (c.typesOnMeanwhile) {
                desk.time.scheduler().schedule(0.01, [&desk] {
                    desk.replacer.setMutationContextGeneration(desk.replacer.mutationContextGeneration() + 1);
                });
            }
            EXPECT_FALSE(desk.rules.shouldSkipCurrentContext()) << "read by the key";
            desk.time.advance(c.turnAfter);
            const ScenarioDesk::Result result = desk.start(desk.replace(selection));
            desk.time.advance(1);
            ASSERT_TRUE(result->has_value()) << "still waiting";
            EXPECT_EQ(desk.fieldText(), c.corrected ? (selection ? "say привет now" : "say привет ") : typed);
            if (!c.corrected) {
                EXPECT_TRUE(desk.keyEvents.posted().empty());
            }
        }
    }
}

}  // namespace
}  // namespace orv
