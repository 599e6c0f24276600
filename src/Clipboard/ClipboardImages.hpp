#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/GreyImage.hpp"
#include "Platform/Pasteboard.hpp"

#include <optional>
#include <vector>

namespace orv {

// Image decoding as the clipboard history needs it. Pasteboard images come from other programs, so an
// implementation must decode them within limits on dimensions and bytes before it draws anything. Both
// operations may run on any thread.
class ClipboardImages {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };
    // What is wanted of a copy's image.
    struct Uses {
        bool preview = false;
        bool recognition = false;
    };
    struct Prepared {
        // A small picture of the copy for the history's list.
        std::optional<PasteboardData> preview;
        // The whole image for text recognition.
        std::optional<GreyImage> greyImage;
    };

    virtual ~ClipboardImages() = default;

    // Decodes the copy's first readable image once and makes of it what is asked; nothing when the copy
    // holds no readable image. A large image takes long to decode and a few hundred megabytes while it lasts:
    // never on the main thread, and one at a time.
    virtual Prepared prepareImage(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                  Uses uses) const = 0;
    // The size in points of the image the bytes hold, from its header alone; none when they hold no readable
    // image.
    virtual std::optional<Size> imageSize(const PasteboardData& data) const = 0;
};

}  // namespace orv
