#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

// What a long text holds, learnt in one pass, ASCII letters taken in lower case as the search takes them: where
// each byte first stands, which pairs of bytes it holds, and its runs of three bytes as hashed bits. A query with
// a pair or run the text lacks is not in it, and a query of one byte is found where it first stands, so that a
// long text need not be read through to learn either. The runs can be wrong only the other way, sending a search
// to read a text that lacks the query; one bit is kept per byte of text, within bounds, which leaves few set even
// in varied text.
class LongTextIndex {
public:
    explicit LongTextIndex(std::size_t textBytes);

    // Adds what starts at bytes [from, until) of the text; a text is added a range at a time, in order.
    void add(std::string_view text, std::size_t from, std::size_t until);

    // False only when the lower-cased query is surely not in the text.
    bool mayContain(std::string_view loweredQuery) const;
    // Where the byte, or an ASCII letter in either case, first stands; none where the text lacks it.
    std::optional<std::size_t> firstAt(char loweredByte) const;

private:
    static constexpr std::uint32_t kNowhere = UINT32_MAX;

    bool holdsPair(std::uint32_t pair) const { return (pairs_[pair / 64] >> (pair % 64) & 1) != 0; }
    std::size_t runBit(std::uint32_t run) const;

    std::array<std::uint32_t, 256> first_;
    std::array<std::uint64_t, 65536 / 64> pairs_{};
    std::vector<std::uint64_t> runs_;
    unsigned runShift_ = 0;
};

}  // namespace orv
