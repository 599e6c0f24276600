#pragma once

#include "Clipboard/GreyImage.hpp"
#include "Support/Task.hpp"

#include <optional>
#include <string>

namespace orv {

// Reads the text an image holds, so that a search of the clipboard history finds screenshots too.
// Recognition is slow: it runs off the main thread, and the awaiting task resumes on its main queue.
class ClipboardTextRecognizing {
public:
    virtual ~ClipboardTextRecognizing() = default;

    // The image's text, one recognised line per "\n"-separated line with no surrounding white space. None
    // when the image holds no readable text, when recognition fails, or when the awaiting task is cancelled
    // (cancelling also stops work under way).
    virtual Task<std::optional<std::string>> recognize(GreyImage image) = 0;
};

}  // namespace orv
