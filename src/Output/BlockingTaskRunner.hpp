#pragma once

#include "Output/ReplacementConfirmation.hpp"
#include "Support/Date.hpp"
#include "Support/Scheduler.hpp"
#include "Support/Task.hpp"

#include <functional>

namespace orv {

// Blocks the calling thread for the given seconds.
using BlockingWait = std::function<void(TimeInterval)>;

// Runs an operation to its end inside this call, so a coroutine written for polling also serves callers
// that must have the answer at once. The operation gets a scheduler of its own; each sleep on it blocks
// through `wait` for its interval, then the operation goes on. Unavailable if it ends without an answer.
ReplacementConfirmation runBlocking(const std::function<Task<ReplacementConfirmation>(Scheduler&)>& operation,
                                    const BlockingWait& wait);

}  // namespace orv
