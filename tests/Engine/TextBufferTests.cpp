#include "Engine/TextBuffer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace orv {
namespace {

using CompletedWord = TextBuffer::CompletedWord;
using Range = TextBuffer::Range;

// Records each character of the text as one keystroke; '\b' stands for Backspace.
void type(TextBuffer& buffer, std::string_view text) {
    for (const char c : text) {
        if (c == '\b') {
            buffer.record(std::nullopt, true);
        } else {
            buffer.record(std::string_view(&c, 1), true);
        }
    }
}

TEST(TextBuffer, WordAtTheEnd) {
    struct Case {
        const char* typed;
        std::optional<Range> range;
        std::optional<std::string> word;
        std::optional<CompletedWord> completed;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"hello world", Range{6, 11}, "world", std::nullopt},
        {"hello world \r", std::nullopt, std::nullopt, CompletedWord{"world", " \r"}},
        {"world\t", std::nullopt, std::nullopt, CompletedWord{"world", "\t"}},
        {"a ", std::nullopt, std::nullopt, CompletedWord{"a", " "}},
        {"   ", std::nullopt, std::nullopt, std::nullopt},
        {" ", std::nullopt, std::nullopt, std::nullopt},
        {"x", Range{0, 1}, "x", std::nullopt},
        {"hi, there", Range{4, 9}, "there", std::nullopt},
        {"hi,", Range{0, 3}, "hi,", std::nullopt},  // punctuation belongs to the word
        {"\b", std::nullopt, std::nullopt, std::nullopt},
        {"hello \b", Range{0, 5}, "hello", std::nullopt},  // Backspace after the space: the word is back
        {"hello wo\b\b", std::nullopt, std::nullopt, CompletedWord{"hello", " "}},
    };
    for (const Case& c : cases) {
        TextBuffer buffer;
        type(buffer, c.typed);
        EXPECT_EQ(buffer.lastWordRange(), c.range) << '"' << c.typed << '"';
        EXPECT_EQ(buffer.lastWord(), c.word) << '"' << c.typed << '"';
        EXPECT_EQ(buffer.lastCompletedWord(), c.completed) << '"' << c.typed << '"';
    }
}

TEST(TextBuffer, KeepsTheNewestCharactersUpToItsCapacity) {
    TextBuffer buffer;
    EXPECT_EQ(buffer.capacity(), 50);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    type(buffer, letters.substr(0, 51));
    EXPECT_EQ(buffer.lastWord(), letters.substr(1, 50));
    EXPECT_EQ(buffer.lastWordRange(), (Range{0, 50}));

    TextBuffer small(3);
    EXPECT_EQ(small.capacity(), 8);
    // The word began before the oldest character still held: what remains of it is the word.
    type(small, "abcdefghij \n");
    EXPECT_EQ(small.lastCompletedWord(), (CompletedWord{"efghij", " \n"}));
}

TEST(TextBuffer, CharactersAreWholeClusters) {
    TextBuffer buffer;
    for (const char* character : {"п", "р", "и", "e\u0301", "\U0001F44D\U0001F3FD", "\u00A0"}) {
        buffer.record(character, true);
    }
    EXPECT_EQ(buffer.lastCompletedWord(), (CompletedWord{"приe\u0301\U0001F44D\U0001F3FD", "\u00A0"}));
    buffer.record(std::nullopt, true);
    buffer.record(std::nullopt, true);
    EXPECT_EQ(buffer.lastWordRange(), (Range{0, 4}));
    EXPECT_EQ(buffer.lastWord(), "приe\u0301");
}

TEST(TextBuffer, AKeystrokeInAnUnfollowedContextEmptiesIt) {
    TextBuffer buffer;
    type(buffer, "hello");
    buffer.record("x", false);
    EXPECT_EQ(buffer.lastWord(), std::nullopt);
    type(buffer, "ok");
    EXPECT_EQ(buffer.lastWord(), "ok");
    buffer.removeAll();
    EXPECT_EQ(buffer.lastWord(), std::nullopt);
}

TEST(TextBuffer, WordBoundaries) {
    for (const char* boundary : {" ", "\t", "\r", "\n", "\u000B", "\u000C", "\u0085", "\u00A0", "\u2028", "\u2029",
                                 "\u3000"}) {
        EXPECT_TRUE(TextBuffer::isWordBoundary(boundary)) << boundary;
    }
    for (const char* other : {",", "-", ".", "a", "я", "", "\u200B"}) {
        EXPECT_FALSE(TextBuffer::isWordBoundary(other)) << other;
    }
}

}  // namespace
}  // namespace orv
