#include "Engine/KnownWord.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Detection/Lexicon.hpp"
#include "Support/Unicode.hpp"

#include <initializer_list>
#include <string>

namespace orv {
namespace {

bool isKnown(std::string_view candidate) {
    const KnownLanguages known = Lexicon::knownLanguages(candidate);
    return known.english || known.russian;
}

}  // namespace

bool isKnownWordIgnoringAffixes(std::string_view token) {
    // The token comes from another application's text, so it is made NFC before its edges are compared.
    const std::string word = unicode::nfc(token);
    if (isKnown(word)) {
        return true;
    }
    // Both splits start from the whole token: the narrow one keeps brackets and straight quotes on, the wide
    // one takes them off. A token of nothing but affixes leaves an empty core, which is no word.
    for (const auto split : {LayoutConverter::splitPunctuation, LayoutConverter::splitPunctuationAndBrackets}) {
        const std::string core = split(word).core;
        if (!core.empty() && isKnown(core)) {
            return true;
        }
    }
    return false;
}

}  // namespace orv
