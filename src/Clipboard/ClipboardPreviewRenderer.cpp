#include "Clipboard/ClipboardPreviewRenderer.hpp"

#include "Support/MainQueue.hpp"

#include <utility>

namespace orv {

void ClipboardPreviewRenderer::render(std::shared_ptr<const Payload> payload, Completion completion) {
    queue_.async([this, payload = std::move(payload), completion = std::move(completion)]() mutable {
        std::optional<PasteboardData> preview = images_.previewData(*payload);
        mainQueue_.async([completion = std::move(completion), preview = std::move(preview)]() mutable {
            completion(std::move(preview));
        });
    });
}

}  // namespace orv
