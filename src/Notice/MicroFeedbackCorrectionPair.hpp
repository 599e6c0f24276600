#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// "original -> replacement", each word on one line and cut short when long, so the pair fits a notice.
std::string correctionText(std::string_view original, std::string_view replacement);

// The two words a notice's detail names, which the card draws as an animated correction.
struct MicroFeedbackCorrectionPair {
    std::string original;
    std::string replacement;

    bool operator==(const MicroFeedbackCorrectionPair&) const = default;

    // Reads a correction text back; anything after a " · " on the right (a count, a share) is not part of
    // the word. Nothing when either word is empty or there is no arrow.
    static std::optional<MicroFeedbackCorrectionPair> parse(std::string_view detail);
};

}  // namespace orv
