#include "Platform/AtSpi/AtSpiFocusRecord.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;

constexpr ProcessId kEditor = 100;
constexpr ProcessId kBrowser = 200;

const AtSpiFocusAnswer kUnknown{.known = false, .focused = std::nullopt};
const AtSpiFocusAnswer kNothingFocused{.known = true, .focused = std::nullopt};

AtSpiFocusAnswer passwordField(std::uint64_t serial) {
    return {.known = true, .focused = AtSpiFocusedObject{serial, true}};
}

AtSpiFocusAnswer plainField(std::uint64_t serial) {
    return {.known = true, .focused = AtSpiFocusedObject{serial, false}};
}

// The follower's side of a record, played by the test: it counts the lookups the reader wants.
struct FollowedRecord {
    FollowedRecord() { record.startedFollowing(); }

    int lookupsWanted = 0;
    AtSpiFocusRecord record{[this] { ++lookupsWanted; }};
};

TEST(AtSpiFocusRecord, KnowsTheFocusOfTheApplicationThatToldLastAndLooksUpAnyOther) {
    struct Case {
        const char* what;
        std::function<void(AtSpiFocusRecord&)> learn;
        AtSpiFocusAnswer editor;
        int lookupsWanted;
    };
    const Case cases[] = {
        {"nothing told yet", [](AtSpiFocusRecord&) {}, kUnknown, 1},
        {"a password field took the focus", [](AtSpiFocusRecord& r) { r.focusMoved(kEditor, true); }, passwordField(1),
         0},
        {"it lost the focus",
         [](AtSpiFocusRecord& r) {
             r.focusMoved(kEditor, true);
             r.focusLeft();
         },
         kNothingFocused, 0},
        {"another application told since",
         [](AtSpiFocusRecord& r) {
             r.focusMoved(kEditor, true);
             r.focusMoved(kBrowser, false);
         },
         kUnknown, 1},
        {"the focus moved to an object that could not be told",
         [](AtSpiFocusRecord& r) {
             r.focusMoved(kEditor, true);
             r.focusUnknown();
         },
         kUnknown, 1},
        {"a lookup found a plain field", [](AtSpiFocusRecord& r) { r.lookedUp(kEditor, false); }, plainField(1), 0},
        {"a lookup found nothing focused", [](AtSpiFocusRecord& r) { r.lookedUp(kEditor, std::nullopt); },
         kNothingFocused, 0},
        {"a lookup failed", [](AtSpiFocusRecord& r) { r.lookupFailed(kEditor); }, kUnknown, 1},
    };
    for (const Case& example : cases) {
        FollowedRecord followed;
        example.learn(followed.record);
        EXPECT_EQ(followed.record.focusIn(kEditor, 0ms), example.editor) << example.what;
        EXPECT_EQ(followed.record.focusIn(kEditor, 0ms), example.editor) << example.what << ", asked again";
        EXPECT_EQ(followed.lookupsWanted, example.lookupsWanted) << example.what;
    }
}

TEST(AtSpiFocusRecord, AQuestionWaitsForTheLookupOnlyUntilItEnds) {
    struct Case {
        const char* what;
        std::function<void(AtSpiFocusRecord&)> end;
        AtSpiFocusAnswer answer;
    };
    const Case cases[] = {
        {"found", [](AtSpiFocusRecord& r) { r.lookedUp(kEditor, true); }, passwordField(1)},
        {"failed", [](AtSpiFocusRecord& r) { r.lookupFailed(kEditor); }, kUnknown},
        {"stopped following", [](AtSpiFocusRecord& r) { r.stoppedFollowing(); }, kNothingFocused},
    };
    for (const Case& example : cases) {
        FollowedRecord followed;
        std::thread follower([&] {
            while (followed.record.wantedLookup() != kEditor) {
                std::this_thread::sleep_for(1ms);
            }
            example.end(followed.record);
        });
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(followed.record.focusIn(kEditor, 60s), example.answer) << example.what;
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 30s) << example.what;
        follower.join();
    }
}

TEST(AtSpiFocusRecord, WithoutFollowingNothingIsFocusedAndNothingIsLookedUp) {
    for (const bool stopped : {false, true}) {
        int lookupsWanted = 0;
        AtSpiFocusRecord record([&] { ++lookupsWanted; });
        if (stopped) {
            record.startedFollowing();
            record.focusMoved(kEditor, true);
            record.stoppedFollowing();
        }
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(record.focusIn(kEditor, 60s), kNothingFocused);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 30s);
        EXPECT_EQ(lookupsWanted, 0);
    }
}

}  // namespace
}  // namespace orv
