#include "Output/TextMutatorDesk.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

const std::string kPrivet = "\u043F\u0440\u0438\u0432\u0435\u0442";  // "привет"

struct TypedCase {
    const char* name;
    FieldSetup field;
    Fallbacks fallbacks = {};
    bool allowFallbacks = true;
    std::string word = "ghbdtn";
    std::string replacement = kPrivet;
    std::optional<std::string> boundary = " ";
    Answer blocking = kConfirmed;
    Answer polling = kConfirmed;
    std::string textAfter;
    TextRange selectionAfter;
    int erases = 0;
    int pastes = 0;
};

// The same field and fallbacks through both forms: they take the same steps and mostly reach the same answer.
TEST(TypedTextMutation, BlockingAndPollingFormsTakeTheSameSteps) {
    const std::string typedField = "hi ghbdtn ";
    const std::string replacedField = "hi " + kPrivet + " ";
    const TypedCase cases[] = {
        {.name = "direct write", .field = {.text = typedField}, .textAfter = replacedField, .selectionAfter = {10, 0}},
        {.name = "direct write before later text",
         .field = {.text = "ghbdtn end", .selection = TextRange{7, 0}},
         .textAfter = kPrivet + " end",
         .selectionAfter = {7, 0}},
        {.name = "no boundary",
         .field = {.text = "ghbdtn"},
         .boundary = std::nullopt,
         .textAfter = kPrivet,
         .selectionAfter = {6, 0}},
        {.name = "write applied late within the wait",
         .field = {.text = typedField, .write = SimValueWrite::appliesLate, .lateWriteDelay = 0.03},
         .textAfter = replacedField,
         .selectionAfter = {10, 0}},
        {.name = "write ignored: select and paste",
         .field = {.text = typedField, .write = SimValueWrite::ignores},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .pastes = 1},
        {.name = "write refused: select and paste",
         .field = {.text = typedField, .write = SimValueWrite::refuses},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .pastes = 1},
        {.name = "not settable: select and paste",
         .field = {.text = typedField, .settable = false},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .pastes = 1},
        // The typed text stays selected, so the field cannot be read with a caret: the caret goes back and
        // erasing takes over.
        {.name = "paste ignored: erase and paste",
         .field = {.text = typedField, .settable = false},
         .fallbacks = {.paste = Effect::ignored},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .erases = 1,
         .pastes = 1},
        {.name = "paste and erase ignored",
         .field = {.text = typedField, .settable = false},
         .fallbacks = {.paste = Effect::ignored, .erase = Effect::ignored},
         .blocking = kNotConfirmed,
         .polling = kNotConfirmed,
         .textAfter = typedField,
         .selectionAfter = {10, 0},
         .erases = 1,
         .pastes = 1},
        {.name = "paste dropped with the selection: erase and paste",
         .field = {.text = typedField, .settable = false},
         .fallbacks = {.paste = Effect::deselects},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .erases = 1,
         .pastes = 1},
        {.name = "no paste offered: erase and paste",
         .field = {.text = typedField, .settable = false},
         .fallbacks = {.pasteOffered = false},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .erases = 1},
        {.name = "selection refused: erase and paste",
         .field = {.text = typedField, .settable = false, .acceptsSelectionWrites = false},
         .textAfter = replacedField,
         .selectionAfter = {10, 0},
         .erases = 1},
        {.name = "nothing takes",
         .field = {.text = typedField, .write = SimValueWrite::ignores},
         .fallbacks = {.paste = Effect::deselects, .erase = Effect::ignored},
         .blocking = kNotConfirmed,
         .polling = kNotConfirmed,
         .textAfter = typedField,
         .selectionAfter = {10, 0},
         .erases = 1,
         .pastes = 1},
        {.name = "focus moved by the paste: caret of the first field back",
         .field = {.text = typedField, .settable = false},
         .fallbacks = {.paste = Effect::movesFocus},
         .blocking = kUnavailable,
         .polling = kUnavailable,
         .textAfter = typedField,
         .selectionAfter = {10, 0},
         .pastes = 1},
        {.name = "focus moved by the erase",
         .field = {.text = typedField, .settable = false},
         .fallbacks = {.erase = Effect::movesFocus, .pasteOffered = false},
         .blocking = kUnavailable,
         .polling = kUnavailable,
         .textAfter = typedField,
         .selectionAfter = {10, 0},
         .erases = 1},
        {.name = "fallbacks forbidden",
         .field = {.text = typedField, .settable = false},
         .allowFallbacks = false,
         .blocking = kUnavailable,
         .polling = kUnavailable,
         .textAfter = typedField,
         .selectionAfter = {10, 0}},
        // The polling form reads the field again and finds neither text.
        {.name = "typed text not at the caret, fallbacks forbidden",
         .field = {.text = "hi there "},
         .allowFallbacks = false,
         .blocking = kUnavailable,
         .polling = kNotConfirmed,
         .textAfter = "hi there ",
         .selectionAfter = {9, 0}},
        {.name = "typed text not at the caret: nothing erased",
         .field = {.text = "ghbdtn x"},
         .blocking = kNotConfirmed,
         .polling = kNotConfirmed,
         .textAfter = "ghbdtn x",
         .selectionAfter = {8, 0}},
        {.name = "emoji typed: selected by its two units",
         .field = {.text = "x\U0001F600 ", .settable = false},
         .word = "\U0001F600",
         .replacement = "\U0001F601\U0001F602",
         .textAfter = "x\U0001F601\U0001F602 ",
         .selectionAfter = {6, 0},
         .pastes = 1},
        // Another normal form in the field: the text matches, its units do not, so only erasing can replace it.
        {.name = "field in another normal form",
         .field = {.text = "cafe\u0301 "},
         .word = "caf\u00E9",
         .replacement = "cafe",
         .textAfter = "cafe ",
         .selectionAfter = {5, 0},
         .erases = 1},
    };
    for (const auto& c : cases) {
        for (const bool blocking : {true, false}) {
            TextMutatorDesk desk(c.field);
            auto request = desk.typed(c.word, c.replacement, c.boundary, c.allowFallbacks, c.fallbacks);
            const Answer answer = blocking ? desk.mutator.replaceTypedText(std::move(request))
                                           : desk.runPolling(desk.mutator.replaceTypedTextAsync(std::move(request)));
            const char* form = blocking ? " (blocking)" : " (polling)";
            desk.time.advance(1);  // late writes land
            EXPECT_EQ(answer, blocking ? c.blocking : c.polling) << c.name << form;
            EXPECT_EQ(desk.firstField().text, c.textAfter) << c.name << form;
            EXPECT_EQ(desk.firstField().reportedSelection(), c.selectionAfter) << c.name << form;
            EXPECT_EQ(desk.erases, c.erases) << c.name << form;
            EXPECT_EQ(static_cast<int>(desk.pastes.size()), c.pastes) << c.name << form;
        }
    }
}

// Erasing over a selection would take the user's selected text and more with it.
// Erasing blind is the last resort when the field cannot be read at all; over a selection it would take the
// user's selected text and more with it.
TEST(TypedTextMutation, ErasesBlindOnlyWhenNoFieldCanBeRead) {
    struct Case {
        const char* name;
        std::optional<SimTextField> focused;
        bool allowFallbacks;
        Answer answer;
        int erases;
        std::string textAfter = "hi ghbdtn ";
        // Answers slower than the mutator's messaging time-out count as none.
        TimeInterval responseTime = 0;
    };
    SimTextField selected;
    selected.text = "hi ghbdtn ";
    selected.selection = TextRange{3, 7};
    SimTextField typed;
    typed.text = "hi ghbdtn ";
    const Case cases[] = {
        {"selection in the field", selected, true, kNotConfirmed, 0},
        {"selection, fallbacks forbidden", selected, false, kUnavailable, 0},
        {"no focused field", std::nullopt, true, kUnavailable, 1, ""},
        {"no focused field, fallbacks forbidden", std::nullopt, false, kUnavailable, 0, ""},
        {"application too slow to answer", typed, true, kUnavailable, 1, "hi " + kPrivet + " ", 0.06},
        {"application answering just in time", typed, true, kConfirmed, 0, "hi " + kPrivet + " ", 0.05},
    };
    for (const auto& c : cases) {
        for (const bool blocking : {true, false}) {
            const char* form = blocking ? " (blocking)" : " (polling)";
            TextMutatorDesk desk({});
            desk.editor().focusedField = c.focused;
            desk.editor().accessibilityResponseTime = c.responseTime;
            auto request = desk.typed("ghbdtn", kPrivet, " ", c.allowFallbacks, {});
            const Answer answer = blocking ? desk.mutator.replaceTypedText(std::move(request))
                                           : desk.runPolling(desk.mutator.replaceTypedTextAsync(std::move(request)));
            EXPECT_EQ(answer, c.answer) << c.name << form;
            EXPECT_EQ(desk.erases, c.erases) << c.name << form;
            if (c.focused) {
                EXPECT_EQ(desk.editor().focusedField->text, c.textAfter) << c.name << form;
            }
        }
    }
}

TEST(TypedTextMutation, BlockingFormWaitsFixedTimesAndPollingFormStopsWhenTheChangeShows) {
    struct Case {
        const char* name;
        FieldSetup field;
        Fallbacks fallbacks;
        std::vector<TimeInterval> blockingWaits;
        TimeInterval pollingTook;
    };
    const std::string typedField = "hi ghbdtn ";
    const Case cases[] = {
        {"direct write", {.text = typedField}, {}, {0.05}, 0.01},
        {"caret refused: written once more",
         {.text = typedField, .acceptsSelectionWrites = false},
         {},
         {0.01, 0.05},
         0.01},
        {"select and paste", {.text = typedField, .write = SimValueWrite::ignores}, {}, {0.05, 0.18}, 0.08},
        {"erase and paste", {.text = typedField, .settable = false}, {.pasteOffered = false}, {0.18}, 0.03},
        {"nothing takes",
         {.text = typedField, .write = SimValueWrite::ignores},
         {.paste = Effect::deselects, .erase = Effect::ignored},
         {0.05, 0.18, 0.18},
         0.41},
    };
    for (const auto& c : cases) {
        TextMutatorDesk blocking(c.field);
        blocking.mutator.replaceTypedText(blocking.typed("ghbdtn", kPrivet, " ", true, c.fallbacks));
        EXPECT_EQ(blocking.blockingWaits, c.blockingWaits) << c.name;

        TextMutatorDesk polling(c.field);
        polling.runPolling(
            polling.mutator.replaceTypedTextAsync(polling.typed("ghbdtn", kPrivet, " ", true, c.fallbacks)));
        EXPECT_NEAR(polling.pollingTook, c.pollingTook, 1e-9) << c.name;
        EXPECT_TRUE(polling.blockingWaits.empty()) << c.name;
    }
}

TEST(TypedTextMutation, ValueGrownByTheApplicationAfterTheWriteStillConfirms) {
    for (const bool blocking : {true, false}) {
        TextMutatorDesk desk({.text = "hi ghbdtn "});
        // The application appends to what was written, moving the caret past the replacement.
        desk.time.scheduler().schedule(0.005, [&desk] { desk.firstField().setValue(desk.firstField().text + "!"); });
        auto request = desk.typed("ghbdtn", kPrivet, " ", true, {});
        const Answer answer = blocking ? desk.mutator.replaceTypedText(std::move(request))
                                       : desk.runPolling(desk.mutator.replaceTypedTextAsync(std::move(request)));
        EXPECT_EQ(answer, kConfirmed) << blocking;
        EXPECT_EQ(desk.firstField().text, "hi " + kPrivet + " !") << blocking;
        EXPECT_EQ(desk.erases + static_cast<int>(desk.pastes.size()), 0) << blocking;
    }
}

TEST(TypedTextMutation, CancellationStopsThePollingForm) {
    struct Case {
        const char* name;
        FieldSetup field;
        Fallbacks fallbacks;
        TimeInterval cancelAfter;
        Answer answer;
        int erases;
        int pastes;
    };
    const std::string typedField = "hi ghbdtn ";
    const Case cases[] = {
        {"before it starts", {.text = typedField}, {}, 0, kNotConfirmed, 0, 0},
        // The direct write's last check still confirms what has landed.
        {"during the direct write's polls, write landed",
         {.text = typedField, .write = SimValueWrite::appliesLate, .lateWriteDelay = 0.012},
         {},
         0.015,
         kConfirmed,
         0,
         0},
        {"during the direct write's polls, nothing landed",
         {.text = typedField, .write = SimValueWrite::ignores},
         {},
         0.015,
         kNotConfirmed,
         0,
         0},
        {"during select and paste",
         {.text = typedField, .settable = false},
         {.paste = Effect::ignored},
         0.015,
         kUnavailable,
         0,
         1},
        {"during erase and paste",
         {.text = typedField, .settable = false},
         {.erase = Effect::ignored, .pasteOffered = false},
         0.015,
         kNotConfirmed,
         1,
         0},
    };
    for (const auto& c : cases) {
        TextMutatorDesk desk(c.field);
        const Answer answer = desk.runPolling(
            desk.mutator.replaceTypedTextAsync(desk.typed("ghbdtn", kPrivet, " ", true, c.fallbacks)), c.cancelAfter);
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_EQ(desk.erases, c.erases) << c.name;
        EXPECT_EQ(static_cast<int>(desk.pastes.size()), c.pastes) << c.name;
    }
}

}  // namespace
}  // namespace orv
