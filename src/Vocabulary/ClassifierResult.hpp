#pragma once

#include "Vocabulary/SkipReason.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace orv {

// Why the classifier left a word alone. Made only through the factories, so that a shape verdict always
// carries the shape filter's reason and no other case carries one.
class ClassifierSkipReason {
public:
    enum class Kind { negativeBlock, mixedAlphabet, userSkipWord, shortWordAllowlist, tooShort, realWord, shape,
                      lowConfidence };

    static constexpr ClassifierSkipReason negativeBlock() { return ClassifierSkipReason(Kind::negativeBlock); }
    static constexpr ClassifierSkipReason mixedAlphabet() { return ClassifierSkipReason(Kind::mixedAlphabet); }
    static constexpr ClassifierSkipReason userSkipWord() { return ClassifierSkipReason(Kind::userSkipWord); }
    static constexpr ClassifierSkipReason shortWordAllowlist() {
        return ClassifierSkipReason(Kind::shortWordAllowlist);
    }
    static constexpr ClassifierSkipReason tooShort() { return ClassifierSkipReason(Kind::tooShort); }
    static constexpr ClassifierSkipReason realWord() { return ClassifierSkipReason(Kind::realWord); }
    static constexpr ClassifierSkipReason shape(SkipReason reason) {
        return ClassifierSkipReason(Kind::shape, reason);
    }
    static constexpr ClassifierSkipReason lowConfidence() { return ClassifierSkipReason(Kind::lowConfidence); }

    constexpr Kind kind() const { return kind_; }
    // The shape filter's reason; only for Kind::shape.
    constexpr std::optional<SkipReason> shapeReason() const {
        return kind_ == Kind::shape ? std::optional(shapeReason_) : std::nullopt;
    }

    bool operator==(const ClassifierSkipReason&) const = default;

private:
    constexpr explicit ClassifierSkipReason(Kind kind, SkipReason shapeReason = SkipReason::tooShort)
        : kind_(kind), shapeReason_(shapeReason) {}

    Kind kind_;
    SkipReason shapeReason_;
};

// Which evidence produced a suggestion.
enum class SignalSource { dictionary, ngram, learned, shortcut, heuristic, userForce };

// The classifier's verdict on one candidate.
struct ClassifierResult {
    struct Skip {
        ClassifierSkipReason reason;
        bool operator==(const Skip&) const = default;
    };
    struct Suggest {
        std::string replacement;
        double confidence = 0;  // compared as a double: a NaN confidence equals nothing, itself included
        SignalSource source = SignalSource::dictionary;
        bool operator==(const Suggest&) const = default;
    };
    struct Keep {
        bool operator==(const Keep&) const = default;
    };

    static ClassifierResult skip(ClassifierSkipReason reason) { return {Skip{reason}}; }
    static ClassifierResult suggest(std::string replacement, double confidence, SignalSource source) {
        return {Suggest{std::move(replacement), confidence, source}};
    }
    static ClassifierResult keep() { return {Keep{}}; }

    std::variant<Skip, Suggest, Keep> value;
    bool operator==(const ClassifierResult&) const = default;
};

// How eager the classifier is.
enum class SensitivityMode { accurate, aggressive };

inline constexpr std::array<SensitivityMode, 2> kAllSensitivityModes{SensitivityMode::accurate,
                                                                    SensitivityMode::aggressive};

std::string_view toString(ClassifierSkipReason::Kind kind);
// "shape(containsDigits)" for a shape verdict, the case name otherwise.
std::string toString(ClassifierSkipReason reason);
std::string_view toString(SignalSource source);
std::string toString(const ClassifierResult& result);
std::string_view toString(SensitivityMode mode);

}  // namespace orv

// The case number, and for a shape verdict the wrapped reason too.
template <>
struct std::hash<orv::ClassifierSkipReason> {
    std::size_t operator()(const orv::ClassifierSkipReason& reason) const noexcept {
        const auto kind = static_cast<std::size_t>(reason.kind());
        const auto shape = reason.shapeReason();
        return shape ? kind ^ ((static_cast<std::size_t>(*shape) + 1) << 8) : kind;
    }
};
