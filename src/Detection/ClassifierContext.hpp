#pragma once

#include "Vocabulary/ClassifierResult.hpp"
#include "Vocabulary/Layout.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct LearnedPair {
    std::string replacement;
    std::int64_t count = 0;

    bool operator==(const LearnedPair&) const = default;
};

// Everything the word classifier knows about the user and the languages, asked through closures so the same
// classifier runs in the engine, in the evaluation harness or on hand-made answers. The closures must be free
// of side effects and answer alike for the same arguments during one classification. A default context knows
// nothing: no pairs, nothing blocked, no dictionary words, and conversion leaves words unchanged.
struct ClassifierContext {
    std::function<std::optional<LearnedPair>(std::string_view word)> learnedPair = [](std::string_view) {
        return std::optional<LearnedPair>();
    };
    std::function<bool(std::string_view source, std::string_view replacement)> negativeBlock =
        [](std::string_view, std::string_view) { return false; };
    std::function<std::optional<std::string>(std::string_view word)> userForcePair = [](std::string_view) {
        return std::optional<std::string>();
    };
    std::function<bool(std::string_view word)> userSkipWord = [](std::string_view) { return false; };
    std::function<bool(std::string_view word, Layout layout)> shortWordAllowlist = [](std::string_view, Layout) {
        return false;
    };
    std::function<std::optional<std::string>(std::string_view word)> explicitShortcut = [](std::string_view) {
        return std::optional<std::string>();
    };
    // 1.0 or more: a dictionary word of the layout's language.
    std::function<double(std::string_view word, Layout layout)> dictionaryScore = [](std::string_view, Layout) {
        return 0.0;
    };
    // Plausibility in the layout's language, 0 to 1.
    std::function<double(std::string_view word, Layout layout)> ngramScore = [](std::string_view, Layout) {
        return 0.0;
    };
    // The word retyped key for key on the target layout.
    std::function<std::string(std::string_view word, Layout target)> layoutConvert = [](std::string_view word,
                                                                                       Layout) {
        return std::string(word);
    };
    SensitivityMode sensitivity = SensitivityMode::accurate;
};

// The context as the program has it before the user has taught it anything: the built-in word lists and
// script signals, the layout converter and the four short pairs; no learned, blocked, forced or skipped words.
ClassifierContext makeBuiltInClassifierContext(SensitivityMode sensitivity);

}  // namespace orv
