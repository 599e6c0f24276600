#include "Support/AppNames.hpp"

#include "Support/Unicode.hpp"

namespace orv {
namespace {

std::string capitalizedWords(std::string_view text) {
    std::string result;
    bool wordStart = true;
    for (const std::string& character : unicode::graphemes(text)) {
        const std::optional<char32_t> scalar = unicode::firstScalar(character);
        if (scalar && unicode::isWhiteSpace(*scalar)) {
            result += character;
            wordStart = true;
            continue;
        }
        result += wordStart ? unicode::uppercased(character) : unicode::lowercased(character);
        wordStart = false;
    }
    return result;
}

}  // namespace

std::string shortAppName(std::string_view bundleID) {
    const std::string trimmed = unicode::trimmed(bundleID);
    std::string_view rest = trimmed;
    while (!rest.empty()) {
        const std::size_t dot = rest.rfind('.');
        const std::string_view piece = dot == std::string_view::npos ? rest : rest.substr(dot + 1);
        if (!piece.empty()) {
            return capitalizedWords(piece);
        }
        rest = rest.substr(0, dot);
    }
    return trimmed.empty() ? std::string(bundleID) : trimmed;
}

}  // namespace orv
