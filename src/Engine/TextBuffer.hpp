#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The characters typed most recently in the current text context, with Backspaces applied, for the manual
// commands that act on the last word. Bounded: when full, a new character pushes out the oldest. Main
// thread only.
class TextBuffer {
public:
    static constexpr std::int64_t defaultCapacity = 50;
    static constexpr std::int64_t minimumCapacity = 8;

    // Positions in characters of the buffer, start included, end excluded.
    struct Range {
        std::size_t start = 0;
        std::size_t end = 0;
        bool operator==(const Range&) const = default;
    };

    // A finished word and the run of boundary characters typed after it.
    struct CompletedWord {
        std::string word;
        std::string terminator;
        bool operator==(const CompletedWord&) const = default;
    };

    // A capacity below the minimum is raised to it.
    explicit TextBuffer(std::int64_t capacity = defaultCapacity);

    // True when the character's first scalar is White_Space: space, tab, Return, line feed, no-break space
    // and the line and paragraph separators end a word; punctuation does not.
    static bool isWordBoundary(std::string_view character);

    // One keystroke: a character (one user-perceived character), or none for Backspace. A keystroke in a
    // context that is not followed empties the buffer instead.
    void record(std::optional<std::string_view> character, bool tracking);

    // The word the buffer ends with; none when it is empty or ends with a boundary.
    std::optional<Range> lastWordRange() const;
    std::optional<std::string> lastWord() const;
    // When the buffer ends with boundaries after a word: that word and those boundaries.
    std::optional<CompletedWord> lastCompletedWord() const;

    void removeAll();

    std::int64_t capacity() const { return capacity_; }

private:
    std::string joined(std::size_t start, std::size_t end) const;
    std::size_t wordStartBefore(std::size_t end) const;

    std::int64_t capacity_;
    std::vector<std::string> storage_;  // oldest first
};

}  // namespace orv
