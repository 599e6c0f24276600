#pragma once

#include "Support/Task.hpp"
#include "Vocabulary/ReplacementPlan.hpp"

#include <string_view>

namespace orv {

// How the engine reaches the text replacer of the focused application.
class Replacer {
public:
    virtual ~Replacer() = default;

    // Carries out the plan and always answers, with the plan's seq; never throws. Cancelling the calling task
    // is passed on to a replacement that has not had its turn yet. The text the plan is for is the text at the
    // call: a replacement whose text has moved on by its turn is not made, however late the task first runs.
    virtual Task<ReplaceAck> replace(ReplacementPlan plan) = 0;
    // Presses Backspace once and types the text, when nothing is queued and the context is not excluded.
    virtual bool replaceLastCharacter(std::string_view text) = 0;
};

}  // namespace orv
