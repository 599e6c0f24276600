#include "Clipboard/ClipboardImagePreparer.hpp"

#include "Support/MainQueue.hpp"

#include <utility>

namespace orv {

ClipboardImagePreparer::Answer ClipboardImagePreparer::prepare(std::shared_ptr<const Payload> payload,
                                                               ClipboardImages::Uses uses) {
    // Only the work holds the completion, so a task whose answer never comes is freed with the work.
    auto completion = std::make_shared<Completion<ClipboardImages::Prepared>>();
    Answer answer = completion->value();
    queue_.async([this, payload = std::move(payload), uses, completion = std::move(completion)]() mutable {
        ClipboardImages::Prepared prepared = images_.prepareImage(*payload, uses);
        payload.reset();
        freedMemory_.returnFreedMemory(
            [this, completion = std::move(completion), prepared = std::move(prepared)]() mutable {
                mainQueue_.async([completion = std::move(completion), prepared = std::move(prepared)]() mutable {
                    completion->complete(std::move(prepared));
                });
            });
    });
    return answer;
}

}  // namespace orv
