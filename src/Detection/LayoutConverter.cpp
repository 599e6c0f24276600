#include "Detection/LayoutConverter.hpp"

#include "Detection/ScriptClasses.hpp"
#include "Support/Unicode.hpp"
#include "Vocabulary/CorrectionPolicy.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <unordered_map>

namespace orv::LayoutConverter {
namespace {

// Every character of both layouts is a single scalar, so the tables map scalars.
using ScalarMap = std::unordered_map<char32_t, char32_t>;

constexpr std::size_t scalarCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

// One row of keys and the characters they give, paired in order. A row of unequal length does not compile.
struct Row {
    consteval Row(std::string_view keys, std::string_view values) : keys(keys), values(values) {
        if (scalarCount(keys) != scalarCount(values)) {
            throw "every key of a layout row needs exactly one character";
        }
    }

    std::string_view keys;
    std::string_view values;
};

ScalarMap fromRows(std::initializer_list<Row> rows) {
    ScalarMap map;
    for (const Row& row : rows) {
        const std::u32string keys = unicode::scalars(row.keys);
        const std::u32string values = unicode::scalars(row.values);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            map.emplace(keys[i], values[i]);
        }
    }
    return map;
}

// Values are distinct within each layout table, so the inverse is exact.
ScalarMap inverse(const ScalarMap& map) {
    ScalarMap inverted;
    for (const auto& [key, value] : map) {
        inverted[value] = key;
    }
    return inverted;
}

const ScalarMap& enToRuUnshifted() {
    static const ScalarMap map = fromRows({
        {"qwertyuiop[]", "йцукенгшщзхъ"},
        {"asdfghjkl;'", "фывапролджэ"},
        {"zxcvbnm,./", "ячсмитьбю."},
        {"`", "ё"},
    });
    return map;
}

// The digit row differs only in the five symbols at the end.
const ScalarMap& enToRuShifted() {
    static const ScalarMap map = fromRows({
        {"QWERTYUIOP{}", "ЙЦУКЕНГШЩЗХЪ"},
        {"ASDFGHJKL:\"", "ФЫВАПРОЛДЖЭ"},
        {"ZXCVBNM<>?", "ЯЧСМИТЬБЮ,"},
        {"~", "Ё"},
        {"@#$^&", "\"№;:?"},
    });
    return map;
}

// The extra key of ISO keyboards gives ± and § in the US layout where the Russian one has Ё and ё. One way
// only: back from Russian, Ё and ё become the tilde and grave accent of the common key.
const ScalarMap& plusMinusMap() {
    static const ScalarMap map{{U'\u00B1', U'Ё'}};
    return map;
}

const ScalarMap& sectionSignMap() {
    static const ScalarMap map{{U'\u00A7', U'ё'}};
    return map;
}

const ScalarMap& ruToEnUnshifted() {
    static const ScalarMap map = inverse(enToRuUnshifted());
    return map;
}

const ScalarMap& ruToEnShifted() {
    static const ScalarMap map = inverse(enToRuShifted());
    return map;
}

// A direction's maps folded into one, the first map that holds a character winning, so each character costs
// one lookup. convert() runs on every candidate word, so ASCII, Latin-1 and the Russian letters are looked up
// in an array.
class DirectionTable {
public:
    DirectionTable(std::initializer_list<const ScalarMap*> maps) {
        for (const ScalarMap* map : maps) {
            for (const auto& [key, value] : *map) {
                if (find(key)) {
                    continue;
                }
                if (key < kArrayLimit) {
                    array_[key] = value;
                } else {
                    rest_.emplace(key, value);
                }
            }
        }
    }

    std::optional<char32_t> find(char32_t scalar) const {
        if (scalar < kArrayLimit) {
            return array_[scalar] != 0 ? std::optional(array_[scalar]) : std::nullopt;
        }
        const auto found = rest_.find(scalar);
        return found != rest_.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    static constexpr char32_t kArrayLimit = 0x0460;
    std::array<char32_t, kArrayLimit> array_{};  // 0 where nothing is mapped: U+0000 is no key's value
    ScalarMap rest_;
};

const DirectionTable& tableFor(LayoutDirection direction) {
    switch (direction) {
        case LayoutDirection::enToRu: {
            static const DirectionTable table{&enToRuShifted(), &enToRuUnshifted(), &plusMinusMap(),
                                              &sectionSignMap()};
            return table;
        }
        case LayoutDirection::ruToEn: {
            static const DirectionTable table{&ruToEnShifted(), &ruToEnUnshifted()};
            return table;
        }
        case LayoutDirection::automatic:
            break;
    }
    static const DirectionTable table{&enToRuShifted(), &enToRuUnshifted(), &plusMinusMap(), &sectionSignMap(),
                                      &ruToEnShifted(), &ruToEnUnshifted()};
    return table;
}

constexpr char32_t kReplacement = 0xFFFD;

std::size_t utf8Length(char32_t scalar) {
    return scalar < 0x80 ? 1 : scalar < 0x800 ? 2 : scalar < 0x10000 ? 3 : 4;
}

// The scalar of a character that is exactly one well-formed scalar; none for anything else.
std::optional<char32_t> singleScalar(std::string_view character) {
    const std::optional<char32_t> first = unicode::firstScalar(character);
    if (!first || utf8Length(*first) != character.size()) {
        return std::nullopt;
    }
    if (*first == kReplacement && character != "\uFFFD") {
        return std::nullopt;  // ill-formed bytes read as U+FFFD
    }
    return first;
}

// The scalar at `at`, none at the end; ASCII is read straight from the byte.
std::optional<char32_t> scalarAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte < 0x80 ? std::optional<char32_t>(byte) : unicode::firstScalar(text.substr(at));
}

// Scalars whose grapheme break property is Other, Control or LF (CR is left out for CR LF) and which are not
// Extended_Pictographic: none of them joins a neighbour into one character. Two of them in a row always have a
// character boundary between them, and the text after such a boundary segments by itself exactly as it does
// within the whole text.
bool standsAlone(char32_t scalar) {
    return (scalar < 0x80 && scalar != U'\r') ||
           (scalar >= 0x00A0 && scalar <= 0x00FF && scalar != 0x00A9 && scalar != 0x00AE) ||  // not © ®
           (scalar >= 0x0400 && scalar <= 0x0482) ||  // Cyrillic letters, before the combining marks
           (scalar >= 0x048A && scalar <= 0x052F) ||  // Cyrillic letters after them
           (scalar >= 0x2010 && scalar <= 0x2027) ||  // dashes, quotes, ellipsis
           scalar == 0x2116;                          // №
}

// Calls visit(character, onlyScalar) for each character in order; onlyScalar is the character's scalar when it
// has exactly one. Typed words are nearly always made of the scalars above, which are cut one by one; from the
// first scalar that may join a neighbour on, the text goes to the full segmentation.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    std::size_t at = 0;
    std::optional<char32_t> current = scalarAt(text, 0);
    while (current && standsAlone(*current)) {
        const std::size_t next = at + utf8Length(*current);
        const std::optional<char32_t> following = scalarAt(text, next);
        if (following && !standsAlone(*following)) {
            break;
        }
        visit(text.substr(at, next - at), current);
        at = next;
        current = following;
    }
    if (at == text.size()) {
        return;
    }
    for (const std::string& character : unicode::graphemes(text.substr(at))) {
        visit(std::string_view(character), singleScalar(character));
    }
}

void appendConverted(std::string& out, std::string_view character, std::optional<char32_t> scalar,
                     const DirectionTable& table) {
    const std::optional<char32_t> converted = scalar ? table.find(*scalar) : std::nullopt;
    if (converted) {
        unicode::appendUtf8(out, *converted);
    } else {
        out += character;
    }
}

// Shifted symbols whose key has a symbol, not a letter, without Shift.
std::optional<char32_t> unshiftedSymbol(char32_t scalar) {
    switch (scalar) {
        case U'{': return U'[';
        case U'}': return U']';
        case U':': return U';';
        case U'"': return U'\'';
        case U'<': return U',';
        case U'>': return U'.';
        case U'~': return U'`';
        case U'\u00B1': return U'\u00A7';  // ± §
        default: return std::nullopt;
    }
}

// The lowercase of ASCII and of the Cyrillic block's first 96 scalars, which store keys are nearly always made
// of, without a round trip through the Unicode library; none for any other scalar.
std::optional<char32_t> basicLowercase(char32_t scalar) {
    if (scalar < 0x80) {
        return scalar >= U'A' && scalar <= U'Z' ? scalar + 0x20 : scalar;
    }
    if (scalar >= 0x0400 && scalar <= 0x040F) {
        return scalar + 0x50;  // Ѐ..Џ, Ё among them
    }
    if (scalar >= 0x0410 && scalar <= 0x042F) {
        return scalar + 0x20;  // А..Я
    }
    if (scalar >= 0x0430 && scalar <= 0x045F) {
        return scalar;
    }
    return std::nullopt;
}

void appendUnshifted(std::string& out, std::string_view character, std::optional<char32_t> scalar) {
    if (scalar) {
        if (const std::optional<char32_t> folded = unshiftedSymbol(*scalar)) {
            unicode::appendUtf8(out, *folded);
            return;
        }
        if (const std::optional<char32_t> lower = basicLowercase(*scalar)) {
            unicode::appendUtf8(out, *lower);
            return;
        }
    }
    const std::string lower = unicode::lowercased(character);
    if (unicode::graphemeCount(lower) == 1) {
        out += lower;
    } else {
        out += character;
    }
}

template <std::size_t size>
bool isMember(std::string_view character, const std::array<std::string_view, size>& members) {
    return std::find(members.begin(), members.end(), character) != members.end();
}

}  // namespace

std::string convertCharacter(std::string_view character, LayoutDirection direction) {
    std::string result;
    appendConverted(result, character, singleScalar(character), tableFor(direction));
    return result;
}

std::string convert(std::string_view text, LayoutDirection direction) {
    const DirectionTable& table = tableFor(direction);
    std::string result;
    result.reserve(text.size());
    forEachCharacter(text, [&](std::string_view character, std::optional<char32_t> scalar) {
        appendConverted(result, character, scalar, table);
    });
    return result;
}

LetterCounts letterCounts(std::string_view text) {
    LetterCounts counts;
    forEachCharacter(text, [&](std::string_view character, std::optional<char32_t>) {
        if (isLatinLetter(character)) {
            ++counts.latin;
        } else if (isCyrillicCharacter(character)) {
            ++counts.cyrillic;
        }
    });
    return counts;
}

LayoutDirection resolveDirection(LayoutDirection direction, std::string_view text) {
    if (direction != LayoutDirection::automatic) {
        return direction;
    }
    const LetterCounts counts = letterCounts(text);
    return counts.cyrillic > counts.latin ? LayoutDirection::ruToEn : LayoutDirection::enToRu;
}

std::string unshiftedKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    forEachCharacter(text, [&](std::string_view character, std::optional<char32_t> scalar) {
        appendUnshifted(key, character, scalar);
    });
    return key;
}

AffixSplit splitAffixes(std::string_view text, CharacterTest isLeading, CharacterTest isTrailing) {
    // One pass: the prefix runs while the leading test holds; after it, the core ends with the last character
    // the trailing test rejects, which is where stripping trailing characters from the end would stop.
    std::size_t prefixEnd = 0;
    std::size_t coreEnd = 0;
    bool inPrefix = true;
    std::size_t at = 0;
    forEachCharacter(text, [&](std::string_view character, std::optional<char32_t>) {
        at += character.size();
        inPrefix = inPrefix && isLeading(character);
        if (inPrefix) {
            prefixEnd = at;
            coreEnd = at;
        } else if (!isTrailing(character)) {
            coreEnd = at;
        }
    });
    return {std::string(text.substr(0, prefixEnd)), std::string(text.substr(prefixEnd, coreEnd - prefixEnd)),
            std::string(text.substr(coreEnd))};
}

AffixSplit splitPunctuation(std::string_view text) {
    return splitAffixes(text, isOpeningPunctuation, isClosingPunctuation);
}

AffixSplit splitPunctuationAndBrackets(std::string_view text) {
    return splitAffixes(text, isOpeningBracketOrQuote, CorrectionPolicy::isTrailingPunctuation);
}

bool isOpeningPunctuation(std::string_view character) {
    static constexpr std::array<std::string_view, 6> members{"(", "\u00AB", "\u2014", "\u2013", "\u201C", "\u2018"};
    return isMember(character, members);
}

bool isClosingPunctuation(std::string_view character) {
    static constexpr std::array<std::string_view, 13> members{
        ".", ",", "!", "?", ";", ":", ")", "\u2026", "\u2014", "\u2013", "\u00BB", "\u201D", "\u2019"};
    return isMember(character, members);
}

bool isOpeningBracketOrQuote(std::string_view character) {
    static constexpr std::array<std::string_view, 10> members{
        "(", "[", "{", "\u00AB", "\"", "'", "\u2014", "\u2013", "\u201C", "\u2018"};
    return isMember(character, members);
}

}  // namespace orv::LayoutConverter
