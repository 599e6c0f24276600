#include "Vocabulary/ClassifierResult.hpp"

#include "Vocabulary/TextForm.hpp"

namespace orv {

std::string_view toString(ClassifierSkipReason::Kind kind) {
    using Kind = ClassifierSkipReason::Kind;
    switch (kind) {
        case Kind::negativeBlock: return "negativeBlock";
        case Kind::mixedAlphabet: return "mixedAlphabet";
        case Kind::userSkipWord: return "userSkipWord";
        case Kind::shortWordAllowlist: return "shortWordAllowlist";
        case Kind::tooShort: return "tooShort";
        case Kind::realWord: return "realWord";
        case Kind::shape: return "shape";
        case Kind::lowConfidence: return "lowConfidence";
    }
    return "lowConfidence";
}

std::string toString(ClassifierSkipReason reason) {
    if (const auto shape = reason.shapeReason()) {
        return textform::withPayload("shape", {std::string(toString(*shape))});
    }
    return std::string(toString(reason.kind()));
}

std::string_view toString(SignalSource source) {
    switch (source) {
        case SignalSource::dictionary: return "dictionary";
        case SignalSource::ngram: return "ngram";
        case SignalSource::learned: return "learned";
        case SignalSource::shortcut: return "shortcut";
        case SignalSource::heuristic: return "heuristic";
        case SignalSource::userForce: return "userForce";
    }
    return "dictionary";
}

std::string toString(const ClassifierResult& result) {
    using namespace textform;
    if (const auto* skip = std::get_if<ClassifierResult::Skip>(&result.value)) {
        return withPayload("skip", {labelled("reason", toString(skip->reason))});
    }
    if (const auto* suggest = std::get_if<ClassifierResult::Suggest>(&result.value)) {
        return withPayload("suggest", {labelled("replacement", quoted(suggest->replacement)),
                                       labelled("confidence", number(suggest->confidence)),
                                       labelled("source", toString(suggest->source))});
    }
    return "keep";
}

std::string_view toString(SensitivityMode mode) {
    switch (mode) {
        case SensitivityMode::accurate: return "accurate";
        case SensitivityMode::aggressive: return "aggressive";
    }
    return "accurate";
}

}  // namespace orv
