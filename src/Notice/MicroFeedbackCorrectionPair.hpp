#pragma once

#include <string>
#include <string_view>

namespace orv {

// The two words a correction notice names, each on one line and cut short when long, so the pair fits a
// notice. The card draws them as an animated correction.
struct MicroFeedbackCorrectionPair {
    std::string original;
    std::string replacement;

    bool operator==(const MicroFeedbackCorrectionPair&) const = default;

    static MicroFeedbackCorrectionPair compacted(std::string_view original, std::string_view replacement);
    // "original -> replacement". A selected text may hold an arrow of its own, so this text is never read back
    // to find the words.
    std::string text() const;
};

// The text of the compacted pair.
std::string correctionText(std::string_view original, std::string_view replacement);

}  // namespace orv
