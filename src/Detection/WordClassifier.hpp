#pragma once

#include "Detection/ClassifierContext.hpp"
#include "Vocabulary/ClassifierResult.hpp"
#include "Vocabulary/WordCandidate.hpp"

#include <string_view>

namespace orv {

// The decision at the centre of wrong-layout correction: leave a typed token alone (and why) or replace it by
// its other-layout form with a confidence. Pure: everything it knows comes through its context. Never keeps.
class WordClassifier {
public:
    explicit WordClassifier(ClassifierContext context) : context(std::move(context)) {}

    // Looks at the whole token and, where punctuation typed next to the word changes its conversion, at the
    // word without it.
    ClassifierResult classify(const WordCandidate& candidate) const;
    // The decision for one word, affixes included as they are.
    ClassifierResult decide(std::string_view word, Layout inputLayout) const;
    // An address-like token that is really Cyrillic typed on the punctuation keys of the US layout.
    bool isConvertibleURLLikeToken(std::string_view word) const;

    const ClassifierContext context;

private:
    std::optional<ClassifierResult> decideShape(std::string_view word) const;
    ClassifierResult decideConversion(std::string_view word, Layout inputLayout) const;
    bool isCoreRescued(std::string_view raw, Layout inputLayout) const;
};

}  // namespace orv
