#pragma once

#include "Support/Date.hpp"
#include "Support/Scheduler.hpp"
#include "Support/Task.hpp"

#include <functional>

namespace orv {

// How long to give the other application after one change before reading its field for the last time.
struct FieldPolls {
    int count = 1;
    TimeInterval interval = 0;
    // Whether each poll reads the field and a poll that sees the change ends the wait.
    bool stopsEarly = false;
};

// The waits of one way of running the text mutations. The blocking way holds the main thread, so it waits
// once for fixed times and does not read the field again between steps; the polling way lets other work
// run, so it looks often, stops as soon as the change shows, and reads the field afresh before each
// fallback because the user may have typed on meanwhile.
struct TextMutationWaits {
    FieldPolls afterDirectTypedWrite;
    FieldPolls afterTypedSelectionPaste;
    FieldPolls afterEraseAndPaste;
    FieldPolls afterDirectSelectionWrite;
    FieldPolls afterPasteReplacement;
    // Some fields refuse the caret together with the value; try once more a moment later.
    bool rewritesRefusedCaret = false;
    bool rereadsBeforeFallbacks = false;
};

inline constexpr TimeInterval kCaretRewriteDelay = 0.01;

inline constexpr TextMutationWaits kBlockingWaits{
    .afterDirectTypedWrite = {1, 0.05, false},
    .afterTypedSelectionPaste = {1, 0.18, false},
    .afterEraseAndPaste = {1, 0.18, false},
    .afterDirectSelectionWrite = {1, 0.05, true},
    .afterPasteReplacement = {1, 0.18, false},
    .rewritesRefusedCaret = true,
    .rereadsBeforeFallbacks = false,
};

inline constexpr TextMutationWaits kPollingWaits{
    .afterDirectTypedWrite = {5, 0.01, true},
    .afterTypedSelectionPaste = {6, 0.03, true},
    .afterEraseAndPaste = {6, 0.03, true},
    .afterDirectSelectionWrite = {5, 0.01, true},
    .afterPasteReplacement = {6, 0.03, true},
    .rewritesRefusedCaret = false,
    .rereadsBeforeFallbacks = true,
};

enum class PollOutcome { shown, notShown, cancelled };

// Waits out the polls; `shows` reads the field. Cancelled when the task is asked to stop before a poll.
Task<PollOutcome> pollField(Scheduler& scheduler, FieldPolls polls, std::function<bool()> shows);

}  // namespace orv
