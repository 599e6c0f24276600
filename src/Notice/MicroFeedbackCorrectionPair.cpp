#include "Notice/MicroFeedbackCorrectionPair.hpp"

#include "Support/Unicode.hpp"

namespace orv {
namespace {

constexpr std::string_view kArrow = " -> ";
constexpr std::string_view kSeparator = " \u00B7 ";
// A word this long or longer is cut to its first kKeptCharacters followed by an ellipsis.
constexpr std::size_t kLongWord = 23;
constexpr std::size_t kKeptCharacters = 19;

std::string compacted(std::string_view word) {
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

std::string correctionText(std::string_view original, std::string_view replacement) {
    return compacted(original) + std::string(kArrow) + compacted(replacement);
}

std::optional<MicroFeedbackCorrectionPair> MicroFeedbackCorrectionPair::parse(std::string_view detail) {
    const std::size_t arrow = detail.find(kArrow);
    if (arrow == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view right = detail.substr(arrow + kArrow.size());
    right = right.substr(0, right.find(kSeparator));
    MicroFeedbackCorrectionPair pair{std::string(unicode::trimmed(detail.substr(0, arrow))),
                                     std::string(unicode::trimmed(right))};
    if (pair.original.empty() || pair.replacement.empty()) {
        return std::nullopt;
    }
    return pair;
}

}  // namespace orv
