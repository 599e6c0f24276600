#pragma once

#include <functional>

namespace orv {

// Whether `draw`, run on this thread, finishes while Qt's thread pool can run none of its tasks. Qt hands the
// blending of a tall shape to its pool and waits for it; on a busy machine that wait holds a frame. Drawing that
// waits on the pool here waits three seconds, until the pool is freed.
bool finishesWhileThePoolIsBusy(const std::function<void()>& draw);

}  // namespace orv
