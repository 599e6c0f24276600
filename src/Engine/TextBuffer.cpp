#include "Engine/TextBuffer.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {

TextBuffer::TextBuffer(std::int64_t capacity) : capacity_(std::max(capacity, minimumCapacity)) {
    storage_.reserve(static_cast<std::size_t>(capacity_));
}

bool TextBuffer::isWordBoundary(std::string_view character) {
    // White_Space already covers the line and paragraph separators (U+000A to U+000D, U+0085, U+2028, U+2029).
    const std::optional<char32_t> scalar = unicode::firstScalar(character);
    return scalar && unicode::isWhiteSpace(*scalar);
}

void TextBuffer::record(std::optional<std::string_view> character, bool tracking) {
    if (!tracking) {
        removeAll();
        return;
    }
    if (!character) {
        if (!storage_.empty()) {
            storage_.pop_back();
        }
        return;
    }
    if (storage_.size() == static_cast<std::size_t>(capacity_)) {
        storage_.erase(storage_.begin());
    }
    storage_.emplace_back(*character);
}

std::optional<TextBuffer::Range> TextBuffer::lastWordRange() const {
    if (storage_.empty() || isWordBoundary(storage_.back())) {
        return std::nullopt;
    }
    return Range{wordStartBefore(storage_.size()), storage_.size()};
}

std::optional<std::string> TextBuffer::lastWord() const {
    const std::optional<Range> range = lastWordRange();
    if (!range) {
        return std::nullopt;
    }
    return joined(range->start, range->end);
}

std::optional<TextBuffer::CompletedWord> TextBuffer::lastCompletedWord() const {
    if (storage_.empty() || !isWordBoundary(storage_.back())) {
        return std::nullopt;
    }
    std::size_t wordEnd = storage_.size() - 1;
    while (wordEnd > 0 && isWordBoundary(storage_[wordEnd - 1])) {
        --wordEnd;
    }
    if (wordEnd == 0) {
        return std::nullopt;
    }
    return CompletedWord{joined(wordStartBefore(wordEnd), wordEnd), joined(wordEnd, storage_.size())};
}

void TextBuffer::removeAll() {
    storage_.clear();
}

std::string TextBuffer::joined(std::size_t start, std::size_t end) const {
    std::string text;
    for (std::size_t i = start; i < end; ++i) {
        text += storage_[i];
    }
    return text;
}

// The position after the nearest boundary before `end`, or the start of the buffer.
std::size_t TextBuffer::wordStartBefore(std::size_t end) const {
    std::size_t start = end;
    while (start > 0 && !isWordBoundary(storage_[start - 1])) {
        --start;
    }
    return start;
}

}  // namespace orv
