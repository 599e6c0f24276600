#pragma once

#include "Output/SystemAccessibilityTextMutator.hpp"
#include "Platform/Sim/SimAccessibility.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Support/Unicode.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orv {

// The mutator's answers, short enough for tables of cases.
using Answer = ReplacementConfirmation;
inline constexpr auto kConfirmed = Answer::confirmed;
inline constexpr auto kNotConfirmed = Answer::notConfirmed;
inline constexpr auto kUnavailable = Answer::unavailable;

inline void PrintTo(ReplacementConfirmation answer, std::ostream* out) {
    switch (answer) {
        case ReplacementConfirmation::confirmed: *out << "confirmed"; break;
        case ReplacementConfirmation::notConfirmed: *out << "notConfirmed"; break;
        case ReplacementConfirmation::unavailable: *out << "unavailable"; break;
    }
}

// How the focused field of the editor in front starts out.
struct FieldSetup {
    std::string text;
    std::optional<TextRange> selection = std::nullopt;  // none: the caret at the end
    bool settable = true;
    SimValueWrite write = SimValueWrite::applies;
    TimeInterval lateWriteDelay = 0.1;
    bool acceptsSelectionWrites = true;
};

// What the frontmost application does with the caller's keys and pastes.
// `deselects` drops the text but collapses the selection to its end.
enum class Effect { applies, ignored, deselects, movesFocus };

struct Fallbacks {
    Effect paste = Effect::applies;
    Effect erase = Effect::applies;
    bool pasteOffered = true;  // whether the typed path gets a paste over its own selection
};

// An editor in front with one focused field, the mutator over the simulated Accessibility, and the caller's
// fallbacks as edits of whatever field has the focus, counted. The blocking form's waits move the simulated
// time; the polling form runs on the simulated main queue.
class TextMutatorDesk {
public:
    explicit TextMutatorDesk(const FieldSetup& setup) {
        permissions.setAccessibility(PrivacyAccess::granted);
        SimTextField& field = desktop.applications.activate(kEditor).focusedField.emplace();
        field.text = setup.text;
        field.selection = setup.selection;
        field.valueSettable = setup.settable;
        field.valueWrite = setup.write;
        field.lateWriteDelay = setup.lateWriteDelay;
        field.acceptsSelectionWrites = setup.acceptsSelectionWrites;
        firstField_ = field.identity;
    }

    SimApplication& editor() { return *desktop.applications.find(kEditor); }
    // The field that had the focus when the desk was set up, wherever the focus went since.
    SimTextField& firstField() { return *editor().field(firstField_); }

    TypedTextReplacement typed(std::string word, std::string replacement, std::optional<std::string> boundary,
                               bool allowFallbacks, Fallbacks fallbacks) {
        const std::string erased = word + boundary.value_or("");
        const std::string pasted = replacement + boundary.value_or("");
        TypedTextReplacement request{
            std::move(word), std::move(replacement), std::move(boundary), allowFallbacks, {}, {}};
        request.eraseAndPaste = [this, fallbacks, erased, pasted] {
            ++erases;
            act(fallbacks.erase, [&](SimTextField& field) {
                for (std::size_t count = unicode::graphemeCount(erased); count > 0; --count) {
                    field.deleteBackward();
                }
                field.insert(pasted);
            });
        };
        if (fallbacks.pasteOffered) {
            request.pasteOverSelection = [this, fallbacks](const std::string& text) {
                pastes.push_back(text);
                act(fallbacks.paste, [&](SimTextField& field) { field.insert(text); });
            };
        }
        return request;
    }

    SelectionTextReplacement selection(std::string expected, std::string replacement, Effect paste) {
        SelectionTextReplacement request{std::move(expected), replacement, {}};
        request.pasteReplacement = [this, paste, replacement] {
            pastes.push_back(replacement);
            act(paste, [&](SimTextField& field) { field.insert(replacement); });
        };
        return request;
    }

    // Runs a polling operation on the main queue until it ends, cancelling it `cancelAfter` seconds in.
    ReplacementConfirmation runPolling(Task<ReplacementConfirmation> operation,
                                       std::optional<TimeInterval> cancelAfter = std::nullopt) {
        const CancellationToken token;
        if (cancelAfter) {
            time.mainQueue().asyncAfter(*cancelAfter, [token] { token.cancel(); });
        }
        std::optional<ReplacementConfirmation> answer;
        const Date start = time.clock().now();
        const TaskHandle task = startTask(time.mainQueue(), keepAnswer(std::move(operation), answer), token);
        time.advance(1);
        EXPECT_TRUE(task.isFinished());
        pollingTook = finishedAt.timeIntervalSince(start);
        return answer.value_or(ReplacementConfirmation::unavailable);
    }

    static constexpr const char* kEditor = "com.example.editor";
    SimTime time;
    SimDesktop desktop;
    SimPrivacyPermissions permissions;
    SimAccessibility accessibility{desktop, permissions, time.scheduler()};
    std::vector<TimeInterval> blockingWaits;
    SystemAccessibilityTextMutator mutator{accessibility, time.scheduler(), [this](TimeInterval seconds) {
                                               blockingWaits.push_back(seconds);
                                               time.advance(seconds);
                                           }};
    int erases = 0;
    std::vector<std::string> pastes;
    TimeInterval pollingTook = 0;

private:
    template <class Edit>
    void act(Effect effect, Edit edit) {
        switch (effect) {
            case Effect::applies:
                if (SimTextField* field = desktop.applications.focusedField()) {
                    edit(*field);
                }
                break;
            case Effect::ignored: break;
            case Effect::deselects:
                if (SimTextField* field = desktop.applications.focusedField()) {
                    field->moveCaretRight();
                }
                break;
            case Effect::movesFocus: editor().moveFocus(); break;
        }
    }

    Task<void> keepAnswer(Task<ReplacementConfirmation> operation, std::optional<ReplacementConfirmation>& answer) {
        answer = co_await std::move(operation);
        finishedAt = time.clock().now();
    }

    std::uint64_t firstField_ = 0;
    Date finishedAt;
};

}  // namespace orv
