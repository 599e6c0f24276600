#include "UI/ClipboardPanel/LongTextIndex.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace orv {
namespace {

constexpr unsigned kFewestRunBitsLog2 = 14;
constexpr unsigned kMostRunBitsLog2 = 20;

// The search compares ASCII letters in either case and every other byte as it is.
constexpr auto kFolded = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<std::uint8_t>(byte >= 'A' && byte <= 'Z' ? byte | 0x20u : byte);
    }
    return table;
}();

std::uint32_t folded(char byte) {
    return kFolded[static_cast<unsigned char>(byte)];
}

}  // namespace

LongTextIndex::LongTextIndex(std::size_t textBytes) {
    first_.fill(kNowhere);
    const auto bitsLog2 =
        std::clamp<unsigned>(static_cast<unsigned>(std::bit_width(textBytes)), kFewestRunBitsLog2, kMostRunBitsLog2);
    runs_.assign((std::size_t{1} << bitsLog2) / 64, 0);
    runShift_ = 32 - bitsLog2;
}

std::size_t LongTextIndex::runBit(std::uint32_t run) const {
    // Multiplying by a large odd number spreads runs that differ in one byte over the whole set.
    return (run * 0x9E3779B1u) >> runShift_;
}

void LongTextIndex::add(std::string_view text, std::size_t from, std::size_t until) {
    until = std::min(until, text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto addPair = [this](std::uint32_t pair) { pairs_[pair / 64] |= std::uint64_t{1} << (pair % 64); };
    std::size_t at = from;
    // The first two bytes of a text end no run, and the first no pair.
    for (; at < std::min<std::size_t>(until, 2); ++at) {
        const std::uint32_t byte = kFolded[bytes[at]];
        if (first_[byte] == kNowhere) {
            first_[byte] = static_cast<std::uint32_t>(at);
        }
        if (at == 1) {
            addPair(kFolded[bytes[0]] << 8 | byte);
        }
    }
    if (at >= until) {
        return;
    }
    std::uint32_t run = kFolded[bytes[at - 2]] << 8 | kFolded[bytes[at - 1]];
    for (; at < until; ++at) {
        const std::uint32_t byte = kFolded[bytes[at]];
        if (first_[byte] == kNowhere) [[unlikely]] {
            first_[byte] = static_cast<std::uint32_t>(at);
        }
        run = (run << 8 | byte) & 0xFFFFFFu;
        addPair(run & 0xFFFFu);
        const std::size_t bit = runBit(run);
        runs_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
}

bool LongTextIndex::mayContain(std::string_view loweredQuery) const {
    if (loweredQuery.empty()) {
        return true;
    }
    if (loweredQuery.size() == 1) {
        return firstAt(loweredQuery[0]).has_value();
    }
    std::uint32_t run = folded(loweredQuery[0]);
    for (std::size_t at = 1; at < loweredQuery.size(); ++at) {
        run = (run << 8 | folded(loweredQuery[at])) & 0xFFFFFFu;
        if (!holdsPair(run & 0xFFFFu)) {
            return false;
        }
        if (at >= 2) {
            const std::size_t bit = runBit(run);
            if ((runs_[bit / 64] >> (bit % 64) & 1) == 0) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::size_t> LongTextIndex::firstAt(char loweredByte) const {
    const std::uint32_t at = first_[folded(loweredByte)];
    return at == kNowhere ? std::nullopt : std::optional<std::size_t>(at);
}

}  // namespace orv
