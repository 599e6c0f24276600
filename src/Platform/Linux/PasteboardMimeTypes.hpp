#pragma once

#include <string>
#include <string_view>

namespace orv {

// What password managers on this desktop offer beside what they copy; it holds "secret" for a password.
inline constexpr std::string_view kPasswordManagerHintMimeType = "x-kde-passwordManagerHint";

// How pasteboard types (uniform type identifiers) travel on a clipboard that speaks MIME types. The common
// types map to their MIME equivalents; a MIME type without one is used as its own type name, and any other
// type identifier rides in a private MIME type, so that every type the program writes reads back the same.
std::string mimeTypeForPasteboardType(std::string_view type);
std::string pasteboardTypeForMimeType(std::string_view mimeType);
// The pasteboard type for a MIME type and its bytes. Password managers on this desktop mark what they copy
// with "x-kde-passwordManagerHint" holding "secret"; that reads as the concealed marker, so that clipboard
// tools (the program's own history among them) do not keep passwords.
std::string pasteboardTypeForMimeData(std::string_view mimeType, std::string_view bytes);
// The bytes a pasteboard type holds for the clipboard's data: a URI list ends each line with CRLF, while a
// file URL on the pasteboard is the bare URL.
std::string_view pasteboardBytesForMimeData(std::string_view mimeType, std::string_view bytes);

}  // namespace orv
