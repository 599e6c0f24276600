#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/ClipboardImages.hpp"
#include "Platform/Pasteboard.hpp"

#include <optional>
#include <vector>

namespace orv {

// The image of a payload that text recognition reads: PNG before TIFF before PDF, else the first other image,
// whether its type says so or only its bytes do; none when the payload holds no image.
std::optional<PasteboardData> recognitionImageData(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                                   const ClipboardImages& images);

}  // namespace orv
