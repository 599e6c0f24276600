#include "Platform/X11/XcbSelectionSource.hpp"

#include "App/X11/ChildProcess.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "SkipOrFail.hpp"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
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

// An owner of the clipboard on a connection of its own: it answers every request for TARGETS with an empty list,
// at once or after a while, and no request for anything else, as if it were still making it; or, told to be
// silent, it reads no request at all.
class ScriptedClipboardOwner {
public:
    static constexpr std::optional<std::chrono::milliseconds> kSilent = std::nullopt;

    ScriptedClipboardOwner(const std::string& display, std::optional<std::chrono::milliseconds> answerAfter)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection_, window_, atom("CLIPBOARD"), XCB_CURRENT_TIME);
        xcb_flush(connection_);
        if (answerAfter) {
            answering_ = std::thread([this, after = *answerAfter] { answerWithNoTargets(after); });
        }
    }
    ~ScriptedClipboardOwner() {
        stop_ = true;
        if (answering_.joinable()) {
            answering_.join();
        }
        xcb_disconnect(connection_);
    }

    // What it was asked for, in order: TARGETS, or another target.
    std::vector<std::string> asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

    // The root's children: the windows of every client.
    std::size_t windowsOnTheScreen() {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen->root), nullptr);
        const std::size_t count = tree ? xcb_query_tree_children_length(tree) : 0;
        std::free(tree);
        return count;
    }

private:
    std::uint32_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const std::uint32_t found = reply ? reply->atom : 0;
        std::free(reply);
        return found;
    }

    void answerWithNoTargets(std::chrono::milliseconds after) {
        const std::uint32_t targets = atom("TARGETS");
        while (!stop_) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST) {
                const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                {
                    const std::lock_guard lock(mutex_);
                    asked_.push_back(request.target == targets ? "TARGETS" : "another");
                }
                if (request.target != targets) {
                    std::free(event);
                    continue;
                }
                std::this_thread::sleep_for(after);
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    XCB_ATOM_ATOM, 32, 0, nullptr);
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request.time;
                notify.requestor = request.requestor;
                notify.selection = request.selection;
                notify.target = request.target;
                notify.property = request.property;
                xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&notify));
                xcb_flush(connection_);
            }
            std::free(event);
        }
    }

    xcb_connection_t* connection_;
    std::uint32_t window_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> asked_;
    std::thread answering_;
};

// An owner that offers nothing has an empty list; read from no bytes at all, which the sanitizer checks.
TEST(XcbSelectionSource, AnOwnerOfferingNoTargetsHasAnEmptyList) {
    ORV_START_XVFB(server);
    const ScriptedClipboardOwner owner(server->displayName(), std::chrono::milliseconds(0));
    auto source = XcbSelectionSource::open(server->displayName());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->targets(), std::vector<std::string>{});
}

// Each request an owner leaves unanswered gives the source a fresh window for the next; the old one goes.
TEST(XcbSelectionSource, AnOwnerThatDoesNotAnswerLeavesNoWindowsBehind) {
    ORV_START_XVFB(server);
    ScriptedClipboardOwner owner(server->displayName(), ScriptedClipboardOwner::kSilent);
    const std::size_t ownersWindows = owner.windowsOnTheScreen();
    auto source = XcbSelectionSource::open(server->displayName());
    ASSERT_TRUE(source);
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(source->targets(), std::nullopt);
    }
    // The reader keeps one window of its own, made and given up on its own connection: on a busy server this one
    // may count before that is done, so the count is given the time to settle.
    const std::size_t expected = ownersWindows + 1;
    std::size_t after = owner.windowsOnTheScreen();
    for (const auto deadline = Clock::now() + std::chrono::seconds(5); Clock::now() < deadline && after != expected;
         after = owner.windowsOnTheScreen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(after, expected);
}

// Given a time for a read, the owner has it for all the read's answers together, however long one of them takes;
// once it is out, nothing more is asked: an owner making a type nobody waits for any longer is asked for no other.
TEST(XcbSelectionSource, AReadWaitsForASlowOwnerWhileItsTimeLastsAndThenAsksNothingMore) {
    ORV_START_XVFB(server);
    ScriptedClipboardOwner owner(server->displayName(), XcbSelectionSource::kAnswerTime + std::chrono::milliseconds(500));
    auto source = XcbSelectionSource::open(server->displayName(), "CLIPBOARD", std::chrono::milliseconds(4000));
    ASSERT_TRUE(source);

    EXPECT_EQ(source->targets(), std::vector<std::string>{});
    EXPECT_EQ(source->transfer("image/png", 1000).outcome, Outcome::failed);
    EXPECT_EQ(source->transfer("image/jpeg", 1000).outcome, Outcome::failed);
    // A new read, whose answer comes only after any request made before it.
    EXPECT_EQ(source->targets(), std::vector<std::string>{});

    EXPECT_EQ(owner.asked(), (std::vector<std::string>{"TARGETS", "another", "TARGETS"}));
}

}  // namespace
}  // namespace orv
