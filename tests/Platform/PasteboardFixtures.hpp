#pragma once

#include "Platform/Pasteboard.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

inline PasteboardEntry entry(std::string type, const std::string& bytes) {
    return {std::move(type), PasteboardData(bytes.begin(), bytes.end())};
}

// A type the item offers but whose bytes cannot be read.
inline PasteboardEntry unreadable(std::string type) {
    return {std::move(type), std::nullopt};
}

inline PasteboardItem plainText(const std::string& text) {
    return {entry(std::string(Pasteboard::kPlainTextType), text)};
}

// What a user might have copied: a styled text with its fallbacks, an image and a file.
inline std::vector<PasteboardItem> usersRichCopy() {
    return {
        {entry("public.rtf", "{\\rtf1 bold}"), entry("public.html", "<b>bold</b>"),
         entry(std::string(Pasteboard::kPlainTextType), "bold")},
        {entry("public.png", std::string("\x89PNG\0\x01", 6)), entry("com.example.layers", "")},
        {entry("public.file-url", "file:///tmp/a.txt"), entry(std::string(Pasteboard::kPlainTextType), "a.txt")},
    };
}

}  // namespace orv
