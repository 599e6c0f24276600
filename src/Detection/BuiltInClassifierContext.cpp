#include "Detection/ClassifierContext.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Detection/Lexicon.hpp"
#include "Detection/ScriptSignals.hpp"
#include "Detection/ShortPairAllowlist.hpp"

namespace orv {

ClassifierContext makeBuiltInClassifierContext(SensitivityMode sensitivity) {
    ClassifierContext context;
    context.explicitShortcut = [](std::string_view word) { return ShortPairAllowlist::suggestion(word); };
    context.dictionaryScore = [](std::string_view word, Layout layout) {
        const KnownLanguages known = Lexicon::knownLanguages(word);
        return (layout == Layout::en ? known.english : known.russian) ? 1.0 : 0.0;
    };
    context.ngramScore = [](std::string_view word, Layout layout) {
        return MixedAlphabetSignal::score(word, layout == Layout::en ? Language::english : Language::russian, false);
    };
    context.layoutConvert = [](std::string_view word, Layout target) {
        return LayoutConverter::convert(word, target == Layout::ru ? LayoutDirection::enToRu : LayoutDirection::ruToEn);
    };
    context.sensitivity = sensitivity;
    return context;
}

}  // namespace orv
