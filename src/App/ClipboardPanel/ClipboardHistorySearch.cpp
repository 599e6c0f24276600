#include "App/ClipboardPanel/ClipboardHistorySearch.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <string>

namespace orv {
namespace {

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `loweredQuery` is already lower-cased. Long copied texts are mostly ASCII, whose lower case needs no copy;
// only other texts pay for the full Unicode mapping.
bool containsLowered(std::string_view text, std::string_view loweredQuery) {
    if (isAscii(text)) {
        return !std::ranges::search(text, loweredQuery, {}, asciiLower).empty();
    }
    return unicode::lowercased(text).find(loweredQuery) != std::string::npos;
}

bool matches(const ClipboardHistoryItem& item, std::string_view loweredQuery) {
    return containsLowered(item.title, loweredQuery) || containsLowered(item.subtitle, loweredQuery) ||
           (item.plainText && containsLowered(*item.plainText, loweredQuery)) ||
           (item.ocrText && containsLowered(*item.ocrText, loweredQuery));
}

}  // namespace

std::vector<ClipboardHistoryItem> filteredHistoryItems(const std::vector<ClipboardHistoryItem>& items,
                                                       std::string_view query) {
    const std::string loweredQuery = unicode::lowercased(unicode::trimmed(query));
    if (loweredQuery.empty()) {
        return items;
    }
    std::vector<ClipboardHistoryItem> kept;
    std::ranges::copy_if(items, std::back_inserter(kept),
                         [&](const ClipboardHistoryItem& item) { return matches(item, loweredQuery); });
    return kept;
}

}  // namespace orv
