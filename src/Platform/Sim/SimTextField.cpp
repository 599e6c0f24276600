#include "Platform/Sim/SimTextField.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {
namespace {

std::int64_t lengthOf(std::string_view text) {
    return static_cast<std::int64_t>(unicode::utf16Length(text));
}

}  // namespace

TextRange SimTextField::reportedSelection() const {
    return selection.value_or(TextRange{lengthOf(text), 0});
}

TextRange SimTextField::selectedRange() const {
    const std::int64_t length = lengthOf(text);
    const TextRange reported = reportedSelection();
    const std::int64_t location = std::clamp<std::int64_t>(reported.location, 0, length);
    return {location, std::clamp<std::int64_t>(reported.length, 0, length - location)};
}

std::string SimTextField::selectedText() const {
    const TextRange range = selectedRange();
    return unicode::fromUtf16Units(unicode::utf16Units(text).substr(range.location, range.length));
}

void SimTextField::insert(std::string_view inserted) {
    const TextRange range = selectedRange();
    std::u16string units = unicode::utf16Units(text);
    const std::u16string insertedUnits = unicode::utf16Units(inserted);
    units.replace(range.location, range.length, insertedUnits);
    text = unicode::fromUtf16Units(units);
    selection = TextRange{range.location + static_cast<std::int64_t>(insertedUnits.size()), 0};
}

void SimTextField::deleteBackward() {
    TextRange range = selectedRange();
    if (range.length == 0) {
        // Lone surrogates decode one unit for one, so the units before the caret keep their count.
        const std::string before = unicode::fromUtf16Units(unicode::utf16Units(text).substr(0, range.location));
        range.length = lengthOf(unicode::graphemeSuffix(before, 1));
        range.location -= range.length;
    }
    selection = range;
    insert("");
}

void SimTextField::moveCaretLeft() {
    const TextRange range = selectedRange();
    std::int64_t caret = range.location;
    if (range.length == 0) {
        const std::string before = unicode::fromUtf16Units(unicode::utf16Units(text).substr(0, caret));
        caret -= lengthOf(unicode::graphemeSuffix(before, 1));
    }
    selection = TextRange{caret, 0};
}

void SimTextField::moveCaretRight() {
    const TextRange range = selectedRange();
    std::int64_t caret = range.location + range.length;
    if (range.length == 0) {
        const std::string after = unicode::fromUtf16Units(unicode::utf16Units(text).substr(caret));
        caret += lengthOf(unicode::graphemePrefix(after, 1));
    }
    selection = TextRange{caret, 0};
}

void SimTextField::setValue(std::string value) {
    text = std::move(value);
    selection = TextRange{lengthOf(text), 0};
}

bool SimTextField::select(TextRange range) {
    if (range.location < 0 || range.length < 0 || range.location + range.length > lengthOf(text)) {
        return false;
    }
    selection = range;
    return true;
}

}  // namespace orv
