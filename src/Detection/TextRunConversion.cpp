#include "Detection/TextRunConversion.hpp"

#include "Detection/Lexicon.hpp"
#include "Support/Unicode.hpp"

#include <utility>

namespace orv::LayoutConverter {
namespace {

bool isKnownIn(bool russian, std::string_view text) {
    const KnownLanguages known = Lexicon::knownLanguages(text);
    return russian ? known.russian : known.english;
}

bool consistsOf(std::string_view text, std::string_view members) {
    for (const std::string& character : unicode::graphemes(text)) {
        if (character.size() != 1 || members.find(character.front()) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// The core with its affixes converted around it; the text as it is when it is all affixes.
std::string convertCore(const AffixSplit& split, std::string_view text, LayoutDirection direction) {
    if (split.core.empty()) {
        return std::string(text);
    }
    return split.prefix + convert(split.core, direction) + split.suffix;
}

class TextRun {
public:
    TextRun(std::string text, LayoutDirection direction)
        : text_(std::move(text)),
          direction_(resolveDirection(direction, text_)),
          toRussian_(direction_ == LayoutDirection::enToRu),
          narrow_(splitPunctuation(text_)),
          wide_(splitPunctuationAndBrackets(text_)) {}

    // Three readings: everything converted, only the core inside the punctuation converted, and only the core
    // inside the brackets and quotes as well. The second is the usual answer; the others need a word to back them.
    std::string converted() const {
        const std::string whole = convert(text_, direction_);
        const std::string narrow = convertCore(narrow_, text_, direction_);
        const std::string wide = convertCore(wide_, text_, direction_);
        if (whole == narrow && narrow == wide) {
            return whole;
        }
        const bool preferWhole = wholeConversionPreferred();
        if (!sourceWordBehindAffixes() && preferWhole) {
            const std::string wholeCore = splitPunctuation(whole).core;
            if (isKnownIn(toRussian_, wholeCore.empty() ? whole : wholeCore)) {
                return whole;
            }
        }
        if (!narrow_.core.empty() && narrow != whole && !preferWhole) {
            return narrow;
        }
        if (!wide_.core.empty() && isKnownIn(toRussian_, convert(wide_.core, direction_))) {
            return wide;
        }
        return narrow;
    }

private:
    // The run is a word of the language it was typed in, wrapped in punctuation: then the edges stay.
    bool sourceWordBehindAffixes() const {
        const auto holds = [&](const std::string& core) {
            return !core.empty() && core != text_ && isKnownIn(!toRussian_, core);
        };
        return holds(narrow_.core) || holds(wide_.core);
    }

    // Whether the edge punctuation is better read as letters of the other layout.
    bool wholeConversionPreferred() const {
        if (narrow_.core.empty() || narrow_.core == text_) {
            return true;
        }
        const std::string core = convert(narrow_.core, direction_);
        if (core == narrow_.core || !isKnownIn(toRussian_, core)) {
            return true;
        }
        const std::string affixes = narrow_.prefix + narrow_.suffix;
        if (toRussian_ && consistsOf(affixes, "?")) {
            return true;  // the US question mark is the Russian comma
        }
        if (consistsOf(affixes, ";:")) {
            return true;
        }
        if (!toRussian_) {
            return false;
        }
        if (consistsOf(affixes, ".,")) {
            // After a short core a full stop or comma stays punctuation; after a longer one it is the letter
            // ю or б when the whole run then makes a Russian word.
            if (unicode::graphemeCount(narrow_.core) < 3) {
                return false;
            }
            const std::string russian = convert(text_, LayoutDirection::enToRu);
            return russian != text_ && isKnownIn(true, russian);
        }
        return false;
    }

    std::string text_;
    LayoutDirection direction_;
    bool toRussian_;
    AffixSplit narrow_;
    AffixSplit wide_;
};

}  // namespace

std::string convertText(std::string_view text, LayoutDirection direction) {
    if (text.empty()) {
        return std::string();
    }
    return TextRun(unicode::nfc(text), direction).converted();
}

}  // namespace orv::LayoutConverter
