#include "Platform/Linux/PasteboardMimeTypes.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace orv {
namespace {

using TypePair = std::pair<std::string_view, std::string_view>;

// The first pair of a type is the MIME type written for it; the others are read as it too. The images are
// the formats that applications here put on the clipboard.
constexpr std::array<TypePair, 14> kKnownTypes = {{
    {"public.utf8-plain-text", "text/plain"},
    {"public.utf8-plain-text", "text/plain;charset=utf-8"},
    {"public.html", "text/html"},
    {"public.png", "image/png"},
    {"public.rtf", "text/rtf"},
    {"public.tiff", "image/tiff"},
    {"public.jpeg", "image/jpeg"},
    {"public.jpeg", "image/jpg"},
    {"com.compuserve.gif", "image/gif"},
    {"com.microsoft.bmp", "image/bmp"},
    {"com.microsoft.bmp", "image/x-bmp"},
    {"com.microsoft.bmp", "image/x-ms-bmp"},
    {"org.webmproject.webp", "image/webp"},
    {"public.file-url", "text/uri-list"},
}};

constexpr std::string_view kPrivatePrefix = "application/x-orvelandis-uti;type=";
constexpr std::string_view kConcealedType = "org.nspasteboard.ConcealedType";

}  // namespace

std::string mimeTypeForPasteboardType(std::string_view type) {
    const auto known = std::find_if(kKnownTypes.begin(), kKnownTypes.end(),
                                    [type](const TypePair& pair) { return pair.first == type; });
    if (known != kKnownTypes.end()) {
        return std::string(known->second);
    }
    // Type identifiers never hold a slash; a type that does is a MIME type read from another program.
    if (type.find('/') != std::string_view::npos) {
        return std::string(type);
    }
    return std::string(kPrivatePrefix) + std::string(type);
}

std::string pasteboardTypeForMimeType(std::string_view mimeType) {
    const auto known = std::find_if(kKnownTypes.begin(), kKnownTypes.end(),
                                    [mimeType](const TypePair& pair) { return pair.second == mimeType; });
    if (known != kKnownTypes.end()) {
        return std::string(known->first);
    }
    if (mimeType.starts_with(kPrivatePrefix)) {
        return std::string(mimeType.substr(kPrivatePrefix.size()));
    }
    return std::string(mimeType);
}

std::string pasteboardTypeForMimeData(std::string_view mimeType, std::string_view bytes) {
    if (mimeType == kPasswordManagerHintMimeType && bytes == "secret") {
        return std::string(kConcealedType);
    }
    return pasteboardTypeForMimeType(mimeType);
}

std::string_view pasteboardBytesForMimeData(std::string_view mimeType, std::string_view bytes) {
    if (mimeType == "text/uri-list" && bytes.ends_with("\r\n")) {
        bytes.remove_suffix(2);
    }
    return bytes;
}

}  // namespace orv
