#include "Platform/X11/X11LayoutSources.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace orv {
namespace {

constexpr std::size_t kMaximumGroups = 4;

// Layouts are mostly named by country; these are the English ones whose name is not a language code.
constexpr std::array<std::string_view, 4> kEnglishLayouts = {"us", "gb", "au", "za"};

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(comma + 1);
    }
}

std::string languageOfLayout(std::string_view layout) {
    return std::string(std::ranges::find(kEnglishLayouts, layout) != kEnglishLayouts.end() ? "en" : layout);
}

}  // namespace

std::vector<KeyboardInputSource> keyboardSourcesOfLayouts(std::string_view layouts, std::string_view variants) {
    std::vector<KeyboardInputSource> sources;
    if (layouts.empty()) {
        return sources;
    }
    const std::vector<std::string_view> layoutNames = splitCommas(layouts);
    const std::vector<std::string_view> variantNames = splitCommas(variants);
    for (std::size_t group = 0; group < std::min(layoutNames.size(), kMaximumGroups); ++group) {
        const std::string_view layout = layoutNames[group];
        const std::string_view variant = group < variantNames.size() ? variantNames[group] : std::string_view();
        std::string identifier = "xkb:" + std::string(layout);
        if (!variant.empty()) {
            identifier += "(" + std::string(variant) + ")";
        }
        sources.push_back({std::move(identifier), {languageOfLayout(layout)}});
    }
    return sources;
}

}  // namespace orv
