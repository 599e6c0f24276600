#include "tools/replay/RecordingReplacer.hpp"

namespace orv::replay {

Task<ReplaceAck> RecordingReplacer::replace(ReplacementPlan plan) {
    Task<ReplaceAck> replacing = replacer_.replace(plan);
    const ReplaceAck ack = co_await std::move(replacing);
    replacements_.push_back(Replacement{std::move(plan), ack.outcome});
    co_return ack;
}

}  // namespace orv::replay
