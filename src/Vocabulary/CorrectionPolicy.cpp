#include "Vocabulary/CorrectionPolicy.hpp"

#include <algorithm>
#include <array>

namespace orv::CorrectionPolicy {
namespace {

constexpr std::array<std::string_view, 17> kTrailingPunctuation{
    ".", ",", "!", "?", ";", ":", ")", "]", "}",
    "\u2026",                      // … horizontal ellipsis
    "\u2014", "\u2013",            // em dash, en dash
    "\u00BB",                      // »
    "\"", "'", "\u201D", "\u2019", // straight quotes, ” and ’
};

}  // namespace

bool isTrailingPunctuation(std::string_view character) {
    return std::find(kTrailingPunctuation.begin(), kTrailingPunctuation.end(), character) !=
           kTrailingPunctuation.end();
}

}  // namespace orv::CorrectionPolicy
