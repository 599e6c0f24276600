#include "Detection/WordListData.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace orv {

// The bytes of each WordLists/*.txt file, defined in the sources that the build generates from them.
namespace embeddedWordLists {
extern const std::string_view englishCommonWords;
extern const std::string_view russianCommonWords;
extern const std::string_view russianWords;
extern const std::string_view englishWords;
extern const std::string_view acronyms;
extern const std::string_view englishBusinessWords;
extern const std::string_view developerTools;
extern const std::string_view developerJargon;
extern const std::string_view mixedCaseBrands;
extern const std::string_view russianColloquialWords;
extern const std::string_view russianDeveloperSlang;
extern const std::string_view russianBusinessWords;
extern const std::string_view englishSlang;
}  // namespace embeddedWordLists

namespace {

// In the order of the WordList cases.
constexpr std::array<const std::string_view*, 13> listTexts = {
    &embeddedWordLists::englishCommonWords,   &embeddedWordLists::russianCommonWords,
    &embeddedWordLists::russianWords,         &embeddedWordLists::englishWords,
    &embeddedWordLists::acronyms,             &embeddedWordLists::englishBusinessWords,
    &embeddedWordLists::developerTools,       &embeddedWordLists::developerJargon,
    &embeddedWordLists::mixedCaseBrands,      &embeddedWordLists::russianColloquialWords,
    &embeddedWordLists::russianDeveloperSlang, &embeddedWordLists::russianBusinessWords,
    &embeddedWordLists::englishSlang,
};

// Every line is an entry, an empty one included, so that a damaged file shows up instead of being
// silently tidied; only the newline that ends the last line closes no entry.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::span<const std::string_view> wordListEntries(WordList list) {
    static const std::array<std::vector<std::string_view>, listTexts.size()> entries = [] {
        std::array<std::vector<std::string_view>, listTexts.size()> split;
        for (std::size_t index = 0; index < listTexts.size(); ++index) {
            split[index] = splitLines(*listTexts[index]);
        }
        return split;
    }();
    return entries.at(static_cast<std::size_t>(list));
}

}  // namespace orv
