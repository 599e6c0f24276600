#include "Output/TextMutatorDesk.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orv {
namespace {

struct SelectionCase {
    const char* name;
    FieldSetup field;
    Effect paste = Effect::applies;
    std::string expected = "two";
    std::string replacement = "2";
    // The application moves the focus to another field this long after the start.
    std::optional<TimeInterval> focusMovesAfter = std::nullopt;
    Answer answer = kConfirmed;
    std::string textAfter;
    int pastes = 0;
};

TEST(SelectionTextMutation, BlockingAndPollingFormsReachTheSameAnswers) {
    const std::string text = "one two three";
    const TextRange two{4, 3};
    const SelectionCase cases[] = {
        {.name = "direct write", .field = {.text = text, .selection = two}, .textAfter = "one 2 three"},
        {.name = "not settable: pasted",
         .field = {.text = text, .selection = two, .settable = false},
         .textAfter = "one 2 three",
         .pastes = 1},
        // The check before pasting finds the selection still in place: the caret write was ignored too.
        {.name = "write ignored: pasted",
         .field = {.text = text, .selection = two, .write = SimValueWrite::ignores, .acceptsSelectionWrites = false},
         .textAfter = "one 2 three",
         .pastes = 1},
        // The caret write would collapse the selection the paste needs.
        {.name = "write ignored, caret honoured: pasted",
         .field = {.text = text, .selection = two, .write = SimValueWrite::ignores},
         .textAfter = "one 2 three",
         .pastes = 1},
        {.name = "write applied late within the wait",
         .field = {.text = text, .selection = two, .write = SimValueWrite::appliesLate, .lateWriteDelay = 0.03},
         .textAfter = "one 2 three"},
        {.name = "paste ignored",
         .field = {.text = text, .selection = two, .settable = false},
         .paste = Effect::ignored,
         .answer = kNotConfirmed,
         .textAfter = text,
         .pastes = 1},
        {.name = "selection changed by the user: nothing pasted",
         .field = {.text = text, .selection = TextRange{4, 5}},
         .answer = kNotConfirmed,
         .textAfter = text},
        {.name = "focus moved before the paste: nothing pasted",
         .field = {.text = text, .selection = two, .write = SimValueWrite::ignores},
         .focusMovesAfter = 0.005,
         .answer = kNotConfirmed,
         .textAfter = text},
        {.name = "focus moved by the paste",
         .field = {.text = text, .selection = two, .settable = false},
         .paste = Effect::movesFocus,
         .answer = kUnavailable,
         .textAfter = text,
         .pastes = 1},
        // Without a selection to check against, the paste goes ahead unchecked.
        {.name = "no selection: pasted blind",
         .field = {.text = text},
         .answer = kUnavailable,
         .textAfter = text + "2",
         .pastes = 1},
        {.name = "selection outside the text: pasted blind",
         .field = {.text = "one", .selection = TextRange{2, 5}},
         .answer = kUnavailable,
         .textAfter = "on2",
         .pastes = 1},
        {.name = "emoji selected",
         .field = {.text = "a\U0001F600b", .selection = TextRange{1, 2}},
         .expected = "\U0001F600",
         .replacement = "\U0001F601\U0001F602",
         .textAfter = "a\U0001F601\U0001F602b"},
        {.name = "selection in another normal form",
         .field = {.text = "cafe\u0301!", .selection = TextRange{3, 2}},
         .expected = "\u00E9",
         .replacement = "e",
         .textAfter = "cafe!"},
    };
    for (const auto& c : cases) {
        for (const bool blocking : {true, false}) {
            TextMutatorDesk desk(c.field);
            if (c.focusMovesAfter) {
                desk.time.scheduler().schedule(*c.focusMovesAfter, [&desk] { desk.editor().moveFocus(); });
            }
            auto request = desk.selection(c.expected, c.replacement, c.paste);
            const Answer answer = blocking
                                      ? desk.mutator.replaceSelectionText(std::move(request))
                                      : desk.runPolling(desk.mutator.replaceSelectionTextAsync(std::move(request)));
            const char* form = blocking ? " (blocking)" : " (polling)";
            desk.time.advance(1);
            EXPECT_EQ(answer, c.answer) << c.name << form;
            EXPECT_EQ(desk.firstField().text, c.textAfter) << c.name << form;
            EXPECT_EQ(static_cast<int>(desk.pastes.size()), c.pastes) << c.name << form;
        }
    }
}

TEST(SelectionTextMutation, WaitsAndCancellation) {
    const FieldSetup selected{.text = "one two three", .selection = TextRange{4, 3}, .settable = false};

    TextMutatorDesk blocking(selected);
    blocking.mutator.replaceSelectionText(blocking.selection("two", "2", Effect::ignored));
    EXPECT_EQ(blocking.blockingWaits, (std::vector<TimeInterval>{0.18}));

    TextMutatorDesk polling(selected);
    EXPECT_EQ(
        polling.runPolling(polling.mutator.replaceSelectionTextAsync(polling.selection("two", "2", Effect::applies))),
        kConfirmed);
    EXPECT_NEAR(polling.pollingTook, 0.03, 1e-9);

    TextMutatorDesk cancelled(selected);
    EXPECT_EQ(cancelled.runPolling(
                  cancelled.mutator.replaceSelectionTextAsync(cancelled.selection("two", "2", Effect::ignored)), 0.015),
              kNotConfirmed);
    EXPECT_NEAR(cancelled.pollingTook, 0.015, 1e-9);

    TextMutatorDesk cancelledFirst(selected);
    EXPECT_EQ(
        cancelledFirst.runPolling(
            cancelledFirst.mutator.replaceSelectionTextAsync(cancelledFirst.selection("two", "2", Effect::applies)), 0),
        kNotConfirmed);
    EXPECT_TRUE(cancelledFirst.pastes.empty());
}

}  // namespace
}  // namespace orv
