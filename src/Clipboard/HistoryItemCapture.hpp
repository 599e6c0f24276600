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

// What the history keeps of a copy, weighed and read: the part of making an entry whose work grows with the
// copy, which therefore may run on any thread. Its payload holds copies of the kept bytes.
struct PreparedCopy {
    std::vector<ClipboardHistoryStoredPasteboardItem> payload;
    std::int64_t byteCount = 0;
    std::optional<std::string> plainText;
    std::string title;
    std::int64_t characterCount = 0;
    // The file or web address the copy names.
    std::optional<std::string> link;
    bool holdsReadableImage = false;
    std::string fingerprint;
};

// The kept bytes of the copy, all its kept representations together: what decides whether making its entry is
// worth doing away from the main thread.
std::int64_t keptByteCount(const std::vector<PasteboardItem>& items);

// None when the copy is marked as not to be kept, holds nothing storable or is larger than the limit.
std::optional<PreparedCopy> prepareCopy(const std::vector<PasteboardItem>& items, const ClipboardImages& images,
                                        std::int64_t sizeLimit);

// The new history entry of a prepared copy, described in the interface language. A copy without text whose
// image's header reads is an image; its preview is left to withPreview(), since decoding the whole image takes
// too long for the main thread, and an image that does not decode after all to withoutReadableImage().
ClipboardHistoryItem describeCopy(PreparedCopy copy, const HistoryCaptureTexts& texts,
                                  const std::optional<std::string>& sourceBundleID, Date createdAt);

// The pasteboard's current content as a new history entry: prepareCopy() and describeCopy() at once.
std::optional<ClipboardHistoryItem> makeHistoryItem(const HistoryCapture& capture,
                                                    const std::optional<std::string>& sourceBundleID, Date createdAt,
                                                    std::int64_t sizeLimit);

// The entry with the preview made of its payload; an image's subtitle then gives the size of the image copied, not of
// its preview, which is scaled down.
ClipboardHistoryItem withPreview(ClipboardHistoryItem item, PasteboardData preview,
                                 const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                 const HistoryCapture& capture);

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
