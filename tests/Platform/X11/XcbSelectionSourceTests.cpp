#include "Platform/X11/XcbSelectionSource.hpp"

#include "App/X11/ChildProcess.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "SkipOrFail.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = SelectionTransfer::Outcome;

// Bytes no two transfers share by chance.
PasteboardData patterned(std::size_t size) {
    PasteboardData bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

TEST(XcbSelectionSource, TakesWhatFitsAndGivesUpOnWhatDoesNotWithoutTakingItsBytes) {
    ORV_START_XVFB(server);
    auto source = XcbSelectionSource::open(server->displayName());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->targets(), std::nullopt) << "nobody owns the clipboard yet";

    struct Case {
        const char* name;
        std::size_t size;
        std::size_t byteLimit;
        Outcome outcome;
    };
    // xclip sends anything larger than its chunk, a few megabytes at most, a part at a time.
    const Case cases[] = {
        {"small, within the limit", 1000, 8 << 20, Outcome::received},
        {"small, over the limit", 1000, 999, Outcome::overLimit},
        {"in parts, within the limit", 6 << 20, 8 << 20, Outcome::received},
        {"in parts, announced over the limit", 40 << 20, 8 << 20, Outcome::overLimit},
        {"exactly the limit", 6 << 20, 6 << 20, Outcome::received},
    };
    // A file of this run's own: another run of the tests beside this one writes its own copies.
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "copy").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PasteboardData copy = patterned(c.size);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(copy.data()),
                                                    static_cast<std::streamsize>(copy.size()));
        std::string whyNot;
        auto owner = test::ChildProcess::start({"xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", file},
                                               {{"DISPLAY", server->displayName()}}, whyNot,
                                               test::ChildProcess::Stream::errors);
        if (!owner) {
            ORV_SKIP_OR_FAIL("xclip: " << whyNot);
        }
        std::optional<std::vector<std::string>> targets;
        for (const auto deadline = Clock::now() + std::chrono::seconds(5);
             Clock::now() < deadline && !(targets && std::ranges::count(*targets, "image/png") == 1);
             std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
            targets = source->targets();
        }
        ASSERT_TRUE(targets);
        EXPECT_EQ(std::ranges::count(*targets, "image/png"), 1);

        const SelectionTransfer transfer = source->transfer("image/png", c.byteLimit);
        EXPECT_EQ(transfer.outcome, c.outcome);
        if (c.outcome == Outcome::received) {
            EXPECT_TRUE(transfer.bytes == copy);
        } else {
            // How long giving up takes is the owner's pace of writing parts nobody reads, not ours.
            EXPECT_TRUE(transfer.bytes.empty());
        }
        // Given up on or not, the transfer has ended for the owner, which answers the next request.
        EXPECT_TRUE(source->targets());
    }
}

}  // namespace
}  // namespace orv
