#include "Displays/DdcTransport.hpp"
#include "Displays/ScriptedI2CChannel.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Log = std::vector<std::string>;

const Bytes kFirstRequest{0x82, 0x01, 0x10, 0xAC};
const Bytes kSecondRequest{0x82, 0x01, 0x10, 0xFD};
const Bytes kNullMessage{0x6E, 0x80, 0xBE};

struct TransportFixture {
    ScriptedI2CChannel channel;
    DdcTransport transport{
        [this](std::chrono::milliseconds pause) { channel.log.push_back("wait " + std::to_string(pause.count())); }};
};

TEST(DdcTransport, GetTriesTheSecondCheckByteOnlyWhenTheFirstGetsNoValidReply) {
    struct Case {
        const char* what;
        std::deque<bool> writeResults;
        std::deque<bool> readResults;
        std::deque<Bytes> replies;
        std::vector<Bytes> expectedWrites;
        Log expectedLog;
        std::optional<std::uint32_t> expected;
    };
    const Log getTwice{"write 55/81", "wait 40", "read 55/81 of 12", "write 55/81", "wait 40", "read 55/81 of 12"};
    const Case cases[] = {
        {"first answered",
         {},
         {},
         {ddcReply(0, 0x10, 100, 42)},
         {kFirstRequest},
         {"write 55/81", "wait 40", "read 55/81 of 12"},
         (100U << 16) | 42U},
        {"only the second accepted",
         {},
         {},
         {kNullMessage, ddcReply(0, 0x10, 100, 42)},
         {kFirstRequest, kSecondRequest},
         getTwice,
         (100U << 16) | 42U},
        {"first write not acknowledged, no pause before the second",
         {false},
         {},
         {ddcReply(0, 0x10, 255, 255)},
         {kFirstRequest, kSecondRequest},
         {"write 55/81", "write 55/81", "wait 40", "read 55/81 of 12"},
         (255U << 16) | 255U},
        {"first read failed",
         {},
         {false},
         {ddcReply(0, 0x10, 100, 1), ddcReply(0, 0x10, 100, 2)},
         {kFirstRequest, kSecondRequest},
         getTwice,
         (100U << 16) | 2U},
        {"both rejected",
         {},
         {},
         {kNullMessage, kNullMessage},
         {kFirstRequest, kSecondRequest},
         getTwice,
         std::nullopt},
        {"nothing acknowledged",
         {false, false},
         {},
         {},
         {kFirstRequest, kSecondRequest},
         {"write 55/81", "write 55/81"},
         std::nullopt},
    };
    for (const Case& c : cases) {
        TransportFixture fixture;
        fixture.channel.writeResults = c.writeResults;
        fixture.channel.readResults = c.readResults;
        fixture.channel.replies = c.replies;
        EXPECT_EQ(fixture.transport.getVcp(fixture.channel, 0x10), c.expected) << c.what;
        EXPECT_EQ(fixture.channel.writes, c.expectedWrites) << c.what;
        EXPECT_EQ(fixture.channel.log, c.expectedLog) << c.what;
    }
}

TEST(DdcTransport, SetSendsTheFrameTwiceUnlessTheFirstFails) {
    const Bytes frame{0x84, 0x03, 0x10, 0x00, 0x32, 0x9A};
    struct Case {
        std::deque<bool> writeResults;
        std::vector<Bytes> expectedWrites;
        Log expectedLog;
        bool expected;
    };
    const Case cases[] = {
        {{}, {frame, frame}, {"wait 10", "write 55/81", "wait 10", "write 55/81"}, true},
        {{true, false}, {frame, frame}, {"wait 10", "write 55/81", "wait 10", "write 55/81"}, false},
        {{false}, {frame}, {"wait 10", "write 55/81"}, false},
    };
    for (const Case& c : cases) {
        TransportFixture fixture;
        fixture.channel.writeResults = c.writeResults;
        EXPECT_EQ(fixture.transport.setVcp(fixture.channel, 0x10, 50), c.expected);
        EXPECT_EQ(fixture.channel.writes, c.expectedWrites);
        EXPECT_EQ(fixture.channel.log, c.expectedLog);
    }
}

}  // namespace
}  // namespace orv
