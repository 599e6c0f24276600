#include "UI/ClipboardPanel/LongTextIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

// The text as the index takes it: ASCII letters in lower case, every other byte as it is.
std::string folded(std::string text) {
    std::ranges::transform(text, text.begin(), [](char byte) {
        return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte | 0x20) : byte;
    });
    return text;
}

LongTextIndex indexOf(const std::string& text, std::size_t rangeBytes) {
    LongTextIndex index(text.size());
    for (std::size_t from = 0; from < text.size(); from += rangeBytes) {
        index.add(text, from, from + rangeBytes);
    }
    return index;
}

// A query in the text, in any case, must never be ruled out, however the text was added; a byte is found where it
// first stands; and a pair of bytes the text lacks rules a query out, since pairs are kept exactly.
TEST(LongTextIndex, RulesOutOnlyWhatTheTextLacks) {
    std::string varied;
    for (int line = 0; line < 400; ++line) {
        varied += "2026-12-13 14:02:" + std::to_string(line % 60) + " WARN Disk /dev/sd" +
                  static_cast<char>('a' + line % 7) + " at " + std::to_string(line * 37 % 101) +
                  "% {id=" + std::to_string(line * 7919) + "}\n";
    }
    const std::vector<std::string> texts = {
        varied,
        "Съешь же ещё этих мягких французских булок, да выпей чаю. Tail Q",
        std::string("\x00\x01\xff\xfe", 4) + "Mixed\tCASE\r\nend",
        "ab",
        "x",
    };
    const std::vector<std::string> absent = {"zz", "qx", "wv\xd0", "ТАБ", "#", "\x02", "a\n\n"};
    for (const std::string& text : texts) {
        const std::string lowered = folded(text);
        for (const std::size_t rangeBytes : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{4096}}) {
            const LongTextIndex index = indexOf(text, rangeBytes);
            for (std::size_t length = 1; length <= 6; ++length) {
                for (std::size_t at = 0; at + length <= lowered.size(); at += 1 + at / 64) {
                    ASSERT_TRUE(index.mayContain(lowered.substr(at, length)))
                        << "at " << at << " of " << length << " in ranges of " << rangeBytes;
                }
            }
            for (int byte = 0; byte < 256; ++byte) {
                const char wanted = static_cast<char>(byte);
                const std::size_t first = lowered.find(wanted);
                const std::optional<std::size_t> expected =
                    first == std::string::npos ? std::nullopt : std::optional<std::size_t>(first);
                if (byte < 'A' || byte > 'Z') {
                    ASSERT_EQ(index.firstAt(wanted), expected) << byte << " in ranges of " << rangeBytes;
                }
            }
            for (const std::string& query : absent) {
                if (lowered.find(query) == std::string::npos) {
                    bool pairMissing = query.size() == 1;
                    for (std::size_t at = 0; at + 2 <= query.size(); ++at) {
                        pairMissing |= lowered.find(query.substr(at, 2)) == std::string::npos;
                    }
                    if (pairMissing) {
                        EXPECT_FALSE(index.mayContain(query)) << query << " in ranges of " << rangeBytes;
                    }
                }
            }
        }
    }
}

// Runs of three bytes are kept as hashed bits, about one per byte of text: in 64 KB of words, runs it lacks, though
// both their pairs are in it, must be ruled out nearly always.
TEST(LongTextIndex, RulesOutMostRunsTheTextLacks) {
    unsigned seed = 12345;
    const auto next = [&seed](unsigned below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    std::vector<std::string> words(300);
    for (std::string& word : words) {
        for (unsigned letters = 3 + next(7); word.size() < letters;) {
            word += static_cast<char>('a' + next(26));
        }
    }
    std::string text;
    while (text.size() < 64 * 1024) {
        text += words[next(300)] + ' ';
    }
    const LongTextIndex index = indexOf(text, text.size());
    std::set<std::string> held;
    for (std::size_t at = 0; at + 2 <= text.size(); ++at) {
        held.insert(text.substr(at, 2));
        held.insert(text.substr(at, std::min<std::size_t>(3, text.size() - at)));
    }
    int lacking = 0;
    int ruledOut = 0;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            for (char c = 'a'; c <= 'z'; ++c) {
                const std::string run{a, b, c};
                if (!held.contains(run) && held.contains(run.substr(0, 2)) && held.contains(run.substr(1))) {
                    ++lacking;
                    ruledOut += index.mayContain(run) ? 0 : 1;
                }
            }
        }
    }
    ASSERT_GT(lacking, 1000);
    EXPECT_GT(ruledOut, lacking * 95 / 100) << ruledOut << " of " << lacking;
}

}  // namespace
}  // namespace orv
