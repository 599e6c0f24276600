#include "Output/CGEventKeyEmitter.hpp"
#include "Output/CGEventSystemShortcutPoster.hpp"
#include "Output/SystemAccessibilityTextMutator.hpp"
#include "Output/TextReplacer.hpp"

#include "Input/AppRulesDesk.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimPasteboard.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace orv {
namespace {

// The whole way out over the simulated desktop: the replacer, the Accessibility mutator, posted keys and
// the shortcut poster, into an editor whose field the test sets up. The user's clipboard holds "mine".
struct ScenarioDesk : AppRulesDesk {
    SimPasteboard pasteboard{desktop.pasteboard};
    ClipboardManager clipboard{pasteboard};
    SimKeyEventPosting keyEvents{desktop, time.scheduler()};
    CGEventKeyEmitter keys{keyEvents};
    CGEventSystemShortcutPoster poster{keyEvents, accessibility};
    SystemAccessibilityTextMutator mutator{accessibility, time.scheduler(),
                                           [this](TimeInterval s) { time.advance(s); }};
    TextReplacer replacer{{clipboard, rules, keys, mutator, nullptr, poster, time.mainQueue(), time.scheduler()}};

    ScenarioDesk(const std::string& bundleID, const std::string& text, std::optional<TextRange> selection,
                 SimValueWrite write) {
        permissions.setAccessibility(PrivacyAccess::granted);
        SimTextField& field = desktop.applications.activate(bundleID).focusedField.emplace();
        field.text = text;
        field.selection = selection;
        field.valueWrite = write;
        desktop.pasteboard.copyText("mine");
    }

    ReplacementOutcome run(Task<ReplacementResult> task) {
        auto result = std::make_shared<std::optional<ReplacementResult>>();
        startTask(time.mainQueue(), deliver(std::move(task), result));
        time.advance(0.5);
        return result->value().outcome;
    }
    std::string fieldText() { return desktop.applications.focusedField()->text; }

    static Task<void> deliver(Task<ReplacementResult> task, std::shared_ptr<std::optional<ReplacementResult>> out) {
        *out = co_await std::move(task);
    }
};

TEST(TextReplacerScenario, CorrectsTheFieldAndLeavesTheUsersClipboardAsItWas) {
    struct Case {
        const char* name;
        const char* bundleID;
        std::string text;
        std::optional<TextRange> selection;
        SimValueWrite write;
        bool selectionReplacement;
        ReplacementOutcome outcome;
        std::string corrected;
    };
    const char* editor = "com.example.editor";
    const Case cases[] = {
        {"typed word written directly",
         editor,
         "say ghbdtn ",
         {},
         SimValueWrite::applies,
         false,
         ReplacementOutcome::replaced,
         "say привет "},
        {"typed word erased and pasted",
         editor,
         "say ghbdtn ",
         {},
         SimValueWrite::refuses,
         false,
         ReplacementOutcome::replaced,
         "say привет "},
        {"typed word key by key",
         "com.anthropic.claudefordesktop",
         "say ghbdtn ",
         {},
         SimValueWrite::refuses,
         false,
         ReplacementOutcome::unverified,
         "say привет "},
        {"selection written directly", editor, "say ghbdtn now", TextRange{4, 6}, SimValueWrite::applies, true,
         ReplacementOutcome::replaced, "say привет now"},
        {"selection pasted", editor, "say ghbdtn now", TextRange{4, 6}, SimValueWrite::refuses, true,
         ReplacementOutcome::replaced, "say привет now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioDesk desk(c.bundleID, c.text, c.selection, c.write);
        const ReplacementOutcome outcome =
            desk.run(c.selectionReplacement
                         ? desk.replacer.replaceSelection(LayoutDirection::automatic)
                         : desk.replacer.replaceTypedWord("ghbdtn", "привет", LayoutDirection::enToRu, " ", true));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(desk.fieldText(), c.corrected);
        desk.time.advance(1);
        EXPECT_EQ(desk.desktop.pasteboard.plainText(), "mine");
        EXPECT_FALSE(ClipboardManager::containsTransientMarker(desk.desktop.pasteboard.items));
    }
}

}  // namespace
}  // namespace orv
