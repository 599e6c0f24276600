#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/ClipboardImages.hpp"
#include "Platform/Pasteboard.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Support/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The largest copy the history keeps, all its kept representations together.
inline constexpr std::int64_t kHistoryCopySizeLimit = 8 * 1024 * 1024;

struct HistoryCaptureTexts {
    const LocalizedBundle& bundle;
    bool russianUI = false;
};

// What of a copy goes into the history and how it is described.
struct HistoryCapture {
    const Pasteboard& pasteboard;
    const ClipboardImages& images;
    HistoryCaptureTexts texts;
};

// The pasteboard's current content as a new history entry, or none when the copy is marked as not to be
// kept, holds nothing storable or is larger than the limit. A copy without text whose image's header reads is
// an image; its preview is left to withPreview(), since decoding the whole image takes too long for the main
// thread, and an image that does not decode after all to withoutReadableImage().
std::optional<ClipboardHistoryItem> makeHistoryItem(const HistoryCapture& capture,
                                                    const std::optional<std::string>& sourceBundleID, Date createdAt,
                                                    std::int64_t sizeLimit);

// The entry with the preview made of its payload; an image's subtitle then gives the preview's size.
ClipboardHistoryItem withPreview(ClipboardHistoryItem item, PasteboardData preview, const HistoryCapture& capture);

// The entry of a copy whose image header read but whose image did not decode, described as the copy is
// without it: a file when it names one, else by its types. Its payload, and so what pasting it puts back, is
// kept whole. An entry with text keeps its description.
ClipboardHistoryItem withoutReadableImage(ClipboardHistoryItem item,
                                          const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                          const HistoryCapture& capture);

// 64 lower-case hexadecimal digits of the SHA-256 digest of the payload, each representation framed as its
// type, a zero byte, its data and a zero byte.
std::string computeFingerprint(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload);

// What pasting an image entry puts back: only its image representations, so that the target does not take
// the text of the copy instead; the whole payload when it has none or the entry is no image.
std::vector<ClipboardHistoryStoredPasteboardItem> imageOnlyPastePayload(
    const ClipboardHistoryItem& item, const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
    const ClipboardImages& images);

}  // namespace orv
