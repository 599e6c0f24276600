#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/ClipboardImages.hpp"
#include "Support/SerialQueue.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class MainQueue;

// Makes the previews of copied images on a thread of its own, one at a time in the order asked: decoding a
// photo of a few dozen megapixels takes up to seconds, which the main thread must not spend.
class ClipboardPreviewRenderer {
public:
    using Payload = std::vector<ClipboardHistoryStoredPasteboardItem>;
    using Completion = std::function<void(std::optional<PasteboardData> preview)>;

    ClipboardPreviewRenderer(const ClipboardImages& images, MainQueue& mainQueue)
        : images_(images), mainQueue_(mainQueue) {}

    // The preview of the payload's first readable image, or none, handed to the completion on the main queue.
    void render(std::shared_ptr<const Payload> payload, Completion completion);
    // Blocks until every preview asked for so far has been handed to the main queue.
    void waitForPendingRenders() { queue_.waitForSubmittedWork(); }

private:
    const ClipboardImages& images_;
    MainQueue& mainQueue_;
    // Last, so that its destruction finishes the renders under way while the rest is still there.
    SerialQueue queue_{"com.orvelandis.clipboard-previews"};
};

}  // namespace orv
