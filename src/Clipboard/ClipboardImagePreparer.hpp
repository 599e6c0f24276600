#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/ClipboardImages.hpp"
#include "Support/Completion.hpp"
#include "Support/FreedMemory.hpp"
#include "Support/SerialQueue.hpp"

#include <memory>
#include <vector>

namespace orv {

class MainQueue;

// Decodes copied images on a thread of its own, one at a time in the order asked: decoding a photo of a few
// dozen megapixels takes up to seconds, which the main thread must not spend, and a few hundred megabytes,
// which two decodes at once would double. Each image is decoded once for both its preview and its text.
class ClipboardImagePreparer {
public:
    using Payload = std::vector<ClipboardHistoryStoredPasteboardItem>;
    using Answer = Completion<ClipboardImages::Prepared>::Awaiter;

    ClipboardImagePreparer(const ClipboardImages& images, MainQueue& mainQueue)
        : images_(images), mainQueue_(mainQueue) {}

    // Queued at once; the awaiting task has the answer on the main queue.
    Answer prepare(std::shared_ptr<const Payload> payload, ClipboardImages::Uses uses);
    // Blocks until every image asked for so far has been handed to the main queue.
    void waitForPendingWork() {
        queue_.waitForSubmittedWork();
        freedMemory_.waitForSubmittedWork();
    }

private:
    const ClipboardImages& images_;
    MainQueue& mainQueue_;
    // Made here, on the main thread, so that its thread runs at the main thread's priority. Before the queue, whose
    // work hands it the answers.
    FreedMemoryReturner freedMemory_;
    // Last, so that its destruction finishes the work under way while the rest is still there.
    SerialQueue queue_{"com.orvelandis.clipboard-images", SerialQueue::Priority::utility};
};

}  // namespace orv
