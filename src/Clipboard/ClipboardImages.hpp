#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Platform/Pasteboard.hpp"

#include <optional>
#include <vector>

namespace orv {

// Image decoding as the clipboard history needs it. Pasteboard images come from other programs, so an
// implementation must decode them within limits on dimensions and bytes before it draws anything. Both
// operations may run on any thread, at the same time.
class ClipboardImages {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    virtual ~ClipboardImages() = default;

    // A small picture of the copy for the history's list, or none when it holds no readable image. It decodes
    // the image whole, which takes long for a large one: never on the main thread.
    virtual std::optional<PasteboardData> previewData(
        const std::vector<ClipboardHistoryStoredPasteboardItem>& payload) const = 0;
    // The size in points of the image the bytes hold, from its header alone; none when they hold no readable
    // image.
    virtual std::optional<Size> imageSize(const PasteboardData& data) const = 0;
};

}  // namespace orv
