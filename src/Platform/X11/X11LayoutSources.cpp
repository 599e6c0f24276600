#include "Platform/X11/X11LayoutSources.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <utility>

namespace orv {
namespace {

constexpr std::size_t kMaximumGroups = 4;

// Layouts are mostly named by country; these are the English ones whose name is not a language code.
constexpr std::array<std::string_view, 4> kEnglishLayouts = {"us", "gb", "au", "za"};

// One part of a symbols name, "macintosh_vndr/us(intl):2" read as "us", "intl" and group 2.
struct SymbolsPart {
    std::string_view layout;
    std::string_view variant;
    // 0 when the part names no group.
    std::size_t group = 0;
};

SymbolsPart parsePart(std::string_view text) {
    SymbolsPart part;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view number = text.substr(colon + 1);
        std::size_t group = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), group);
        if (error == std::errc() && end == number.data() + number.size()) {
            part.group = group;
        }
        text = text.substr(0, colon);
    }
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        const std::size_t close = text.find(')', open);
        part.variant = text.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
        text = text.substr(0, open);
    }
    if (const std::size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        text.remove_prefix(slash + 1);
    }
    part.layout = text;
    return part;
}

// "+" adds a part and "|" merges one in; the layouts are parts either way. Never empty: a name without
// separators is one part.
std::vector<SymbolsPart> parseParts(std::string_view symbols) {
    std::vector<SymbolsPart> parts;
    while (true) {
        const std::size_t end = symbols.find_first_of("+|");
        parts.push_back(parsePart(symbols.substr(0, end)));
        if (end == std::string_view::npos) {
            return parts;
        }
        symbols.remove_prefix(end + 1);
    }
}

const SymbolsPart* layoutOfGroup(const std::vector<SymbolsPart>& parts, std::size_t group) {
    // Options name groups too, but after the layouts, so a group's first part is its layout.
    const auto firstOf = [&parts](std::size_t named) { return std::ranges::find(parts, named, &SymbolsPart::group); };
    if (group > 1) {
        const auto found = firstOf(group);
        return found == parts.end() ? nullptr : &*found;
    }
    // The first layout names no group: it comes just before the second, or after the model's part.
    const auto second = firstOf(2);
    if (second != parts.end()) {
        return second == parts.begin() ? nullptr : &*std::prev(second);
    }
    return parts.size() > 1 ? &parts[1] : &parts[0];
}

KeyboardInputSource sourceOfLayout(const SymbolsPart& part) {
    std::string identifier = "xkb:" + std::string(part.layout);
    if (!part.variant.empty()) {
        identifier += "(" + std::string(part.variant) + ")";
    }
    const bool english = std::ranges::find(kEnglishLayouts, part.layout) != kEnglishLayouts.end();
    return {std::move(identifier), {std::string(english ? "en" : part.layout)}};
}

}  // namespace

std::vector<KeyboardInputSource> keyboardSourcesOfSymbols(std::string_view symbols, std::size_t groupCount) {
    const std::vector<SymbolsPart> parts = parseParts(symbols);
    std::vector<KeyboardInputSource> sources;
    for (std::size_t group = 1; group <= std::min(groupCount, kMaximumGroups); ++group) {
        const SymbolsPart* layout = layoutOfGroup(parts, group);
        if (layout == nullptr || layout->layout.empty()) {
            break;
        }
        sources.push_back(sourceOfLayout(*layout));
    }
    return sources;
}

}  // namespace orv
