#pragma once

#include "Clipboard/ClipboardImages.hpp"
#include "Platform/Pasteboard.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules that decide what of a copy the clipboard history keeps and how it describes it.
namespace orv::pasteboardCapture {

inline constexpr std::string_view kRtfType = "public.rtf";
inline constexpr std::string_view kRtfdType = "com.apple.flat-rtfd";
inline constexpr std::string_view kPngType = "public.png";
inline constexpr std::string_view kTiffType = "public.tiff";
inline constexpr std::string_view kPdfType = "com.adobe.pdf";
inline constexpr std::string_view kFileUrlType = "public.file-url";
inline constexpr std::string_view kUrlType = "public.url";
inline constexpr std::string_view kHtmlType = "public.html";

// Copies the user or the copying program asked not to keep: password managers, generated content, and this
// program's own short-lived writes.
bool hasSkippedMarkerType(const std::vector<PasteboardItem>& items);

// The item's bytes for the type read as text.
std::optional<std::string> stringFor(const PasteboardItem& item, std::string_view type);

bool conformsToImageType(std::string_view type);
bool isStorableType(std::string_view type);
// Of one image offered in several types, the type the history keeps, best first: the lossless ones, PNG the
// smallest of them, then the lossy.
std::vector<std::string> imageTypesBestFirst();

// The copy's text, trimmed; none when it has none or only white space.
std::optional<std::string> extractPlainText(const std::vector<PasteboardItem>& items);

// One line of at most 80 characters.
std::string makeTitle(std::string_view text);

// A byte count the way file sizes are shown, in the interface language: decimal units, "512 bytes", "18 KB",
// "2.3 MB"; "512 байт", "18 КБ", "2,3 МБ".
std::string formatByteCount(std::int64_t byteCount, bool russianUI);

// The payload's first representation of an image type whose header reads; none when it has none.
const PasteboardData* readableImage(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                    const ClipboardImages& images);
// Whether the payload has such an image: what makes a copy without text an image, before its preview is made.
bool holdsReadableImage(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                        const ClipboardImages& images);

// "600×120 · 2.3 MB": the image's size and the whole copy's; the copy's size alone when the image does not read.
std::string makeImageSubtitle(const PasteboardData& imageData, std::int64_t byteCount, const ClipboardImages& images,
                              bool russianUI);

}  // namespace orv::pasteboardCapture
