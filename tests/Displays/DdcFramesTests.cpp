#include "Displays/DdcFrames.hpp"
#include "Displays/ScriptedI2CChannel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <std::size_t N>
Bytes bytes(const std::array<std::uint8_t, N>& frame) {
    return {frame.begin(), frame.end()};
}

TEST(DdcFrames, GetRequestCarriesEitherCheckByte) {
    struct Case {
        std::uint8_t code;
        DdcFrames::CheckByte checkByte;
        Bytes expected;
    };
    const Case cases[] = {
        {0x10, DdcFrames::CheckByte::withSource, {0x82, 0x01, 0x10, 0xAC}},
        {0x10, DdcFrames::CheckByte::withoutSource, {0x82, 0x01, 0x10, 0xFD}},
        {0x12, DdcFrames::CheckByte::withSource, {0x82, 0x01, 0x12, 0xAE}},
        {0x12, DdcFrames::CheckByte::withoutSource, {0x82, 0x01, 0x12, 0xFF}},
        {0x00, DdcFrames::CheckByte::withSource, {0x82, 0x01, 0x00, 0xBC}},
        {0xFF, DdcFrames::CheckByte::withoutSource, {0x82, 0x01, 0xFF, 0x12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytes(DdcFrames::getVcpRequest(c.code, c.checkByte)), c.expected) << int(c.code);
    }
}

TEST(DdcFrames, SetRequestSplitsTheValueAndChecksEveryByte) {
    struct Case {
        std::uint8_t code;
        std::uint16_t value;
        Bytes expected;
    };
    const Case cases[] = {
        {0x10, 0, {0x84, 0x03, 0x10, 0x00, 0x00, 0xA8}},      {0x10, 50, {0x84, 0x03, 0x10, 0x00, 0x32, 0x9A}},
        {0x10, 100, {0x84, 0x03, 0x10, 0x00, 0x64, 0xCC}},    {0x12, 0x1234, {0x84, 0x03, 0x12, 0x12, 0x34, 0x8C}},
        {0x10, 0xFFFF, {0x84, 0x03, 0x10, 0xFF, 0xFF, 0xA8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytes(DdcFrames::setVcpRequest(c.code, c.value)), c.expected) << c.value;
    }
}

TEST(DdcFrames, AcceptsOnlyAWholeErrorFreeReplyForTheCode) {
    const Bytes good = ddcReply(0x00, 0x10, 100, 70);
    auto flipped = [&](std::size_t index, std::uint8_t mask) {
        Bytes bytes = good;
        bytes[index] ^= mask;
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes reply;
        std::optional<std::uint32_t> expected;
    };
    const Case cases[] = {
        {"good", good, (100U << 16) | 70U},
        {"wide values", ddcReply(0x00, 0x10, 0x1234, 0x0FED), (0x1234U << 16) | 0x0FEDU},
        {"zero maximum is the caller's to judge", ddcReply(0x00, 0x10, 0, 0), 0U},
        {"unsupported code", ddcReply(0x01, 0x10, 100, 70), std::nullopt},
        {"another code", ddcReply(0x00, 0x12, 100, 70), std::nullopt},
        {"not a Get VCP reply", flipped(2, 0x04), std::nullopt},
        {"bit error in the current value", flipped(9, 0x01), std::nullopt},
        {"bit error in the maximum", flipped(6, 0x80), std::nullopt},
        {"bit error in the checksum", flipped(10, 0x10), std::nullopt},
        {"null message", {0x6E, 0x80, 0xBE, 0, 0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"all zero", Bytes(12, 0), std::nullopt},
        {"cut short", Bytes(good.begin(), good.begin() + 10), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DdcFrames::getVcpReplyValue(c.reply, 0x10), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orv
