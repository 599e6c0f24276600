#include "Notice/MicroFeedbackCorrectionPair.hpp"

#include "Support/Unicode.hpp"

namespace orv {
namespace {

constexpr std::string_view kArrow = " -> ";
// A word this long or longer is cut to its first kKeptCharacters followed by an ellipsis.
constexpr std::size_t kLongWord = 23;
constexpr std::size_t kKeptCharacters = 19;

std::string oneLineWord(std::string_view word) {
    // A selected text may break its lines any way (CR LF counts as one break); each break shows as a space.
    std::string oneLine;
    for (const std::string& character : unicode::graphemes(word)) {
        const std::optional<char32_t> first = unicode::firstScalar(character);
        oneLine += first && unicode::isLineBreak(*first) ? std::string(" ") : character;
    }
    if (unicode::graphemeCount(oneLine) >= kLongWord) {
        return unicode::graphemePrefix(oneLine, kKeptCharacters) + "...";
    }
    return oneLine;
}

}  // namespace

MicroFeedbackCorrectionPair MicroFeedbackCorrectionPair::compacted(std::string_view original,
                                                                   std::string_view replacement) {
    return {oneLineWord(original), oneLineWord(replacement)};
}

std::string MicroFeedbackCorrectionPair::text() const {
    return original + std::string(kArrow) + replacement;
}

std::string correctionText(std::string_view original, std::string_view replacement) {
    return MicroFeedbackCorrectionPair::compacted(original, replacement).text();
}

}  // namespace orv
