#include "Platform/AtSpi/AtSpiFocusRecord.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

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
        EXPECT_EQ(followed.record.focusIn(kEditor), example.editor) << example.what;
        EXPECT_EQ(followed.record.focusIn(kEditor), example.editor) << example.what << ", asked again";
        EXPECT_EQ(followed.lookupsWanted, example.lookupsWanted) << example.what;
    }
}

// The reader is the thread that takes the user's keys: it reads the focus as unknown while the lookup runs,
// and the next question after the lookup ended has its answer.
TEST(AtSpiFocusRecord, AQuestionNeverWaitsForTheLookupItStarts) {
    struct Case {
        const char* what;
        std::function<void(AtSpiFocusRecord&)> end;
        AtSpiFocusAnswer answer;
        int lookupsWanted;
    };
    const Case cases[] = {
        {"found", [](AtSpiFocusRecord& r) { r.lookedUp(kEditor, true); }, passwordField(1), 1},
        {"failed, so asked again", [](AtSpiFocusRecord& r) { r.lookupFailed(kEditor); }, kUnknown, 2},
        {"stopped following",
         [](AtSpiFocusRecord& r) { r.stoppedFollowing(PasswordFieldRecognition::noAccessibilityBus); }, kNothingFocused,
         1},
    };
    for (const Case& example : cases) {
        FollowedRecord followed;
        EXPECT_EQ(followed.record.focusIn(kEditor), kUnknown) << example.what;
        EXPECT_EQ(followed.record.focusIn(kEditor), kUnknown) << example.what << ", asked while looked up";
        EXPECT_EQ(followed.record.wantedLookup(), kEditor) << example.what;
        example.end(followed.record);
        EXPECT_EQ(followed.record.focusIn(kEditor), example.answer) << example.what;
        EXPECT_EQ(followed.lookupsWanted, example.lookupsWanted) << example.what;
    }
}

// Nothing focused is no password field told apart: the record says password fields cannot be recognised then.
TEST(AtSpiFocusRecord, WithoutFollowingNothingIsFocusedAndNothingIsLookedUp) {
    for (const bool stopped : {false, true}) {
        int lookupsWanted = 0;
        AtSpiFocusRecord record([&] { ++lookupsWanted; });
        if (stopped) {
            record.startedFollowing();
            record.focusMoved(kEditor, true);
            EXPECT_EQ(record.recognition(), PasswordFieldRecognition::recognised);
            record.stoppedFollowing(PasswordFieldRecognition::noAccessibilityBus);
        }
        EXPECT_EQ(record.focusIn(kEditor), kNothingFocused);
        EXPECT_EQ(lookupsWanted, 0);
        EXPECT_EQ(record.recognition(),
                  stopped ? PasswordFieldRecognition::noAccessibilityBus : PasswordFieldRecognition::starting);
    }
}

}  // namespace
}  // namespace orv
