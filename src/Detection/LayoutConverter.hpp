#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

// Which way text goes between the US English and the Russian key layouts.
enum class LayoutDirection {
    enToRu,     // typed in the US layout, meant in the Russian one
    ruToEn,     // typed in the Russian layout, meant in the US one
    automatic,  // left to the text; spelled out because `auto` is a C++ keyword
};

// Text typed in one layout turned into what the same physical keys give in the other, and the small services
// its callers need around that. Pure functions over constant tables, safe from any thread.
//
// A character is one user-perceived character (grapheme cluster) in UTF-8. Text is NFC, as everywhere in the
// program, so comparing bytes compares canonically. A character with a combining mark is in no table.
namespace LayoutConverter {

struct LetterCounts {
    std::size_t latin = 0;
    std::size_t cyrillic = 0;

    bool operator==(const LetterCounts&) const = default;
};

// prefix + core + suffix is always the text that was split.
struct AffixSplit {
    std::string prefix;
    std::string core;
    std::string suffix;

    bool operator==(const AffixSplit&) const = default;
};

using CharacterTest = bool (*)(std::string_view character);

// The character the same key gives in the other layout; the character itself when no layout holds it.
// `automatic` tries the US-to-Russian tables first, so " , . : ; ? convert as typed in the US layout.
std::string convertCharacter(std::string_view character, LayoutDirection direction);
// Each character converted on its own: `automatic` is not resolved for the whole text, so a mixed text has
// its Latin letters turned Cyrillic and its Cyrillic letters turned Latin. Resolve first where that matters.
std::string convert(std::string_view text, LayoutDirection direction);

// A bare ASCII letter counts as Latin; any character starting with a Cyrillic scalar as Cyrillic.
LetterCounts letterCounts(std::string_view text);
// `automatic` becomes ruToEn when the text has more Cyrillic than Latin letters, otherwise enToRu.
LayoutDirection resolveDirection(LayoutDirection direction, std::string_view text);

// The key learned and blocked corrections are stored under, so a word matches however Shift was held:
// { } : " < > ~ ± become [ ] ; ' , . ` §, every other character its lowercase when that is one character.
// The remaining shifted symbols (! ? @ # and so on) stay as they are.
std::string unshiftedKey(std::string_view text);

// Moves leading characters into the prefix first, then trailing ones from what is left into the suffix; a text
// that both tests accept throughout ends up entirely in the prefix.
AffixSplit splitAffixes(std::string_view text, CharacterTest isLeading, CharacterTest isTrailing);
// The narrow split: opening punctuation before, closing punctuation after.
AffixSplit splitPunctuation(std::string_view text);
// The wide split: opening brackets and quotes before, any trailing punctuation after.
AffixSplit splitPunctuationAndBrackets(std::string_view text);

bool isOpeningPunctuation(std::string_view character);     // ( « — – “ ‘
bool isClosingPunctuation(std::string_view character);     // . , ! ? ; : ) … — – » ” ’
bool isOpeningBracketOrQuote(std::string_view character);  // ( [ { « " ' — – “ ‘

}  // namespace LayoutConverter
}  // namespace orv
