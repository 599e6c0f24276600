#include "Output/CGEventKeyEmitter.hpp"

#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

PostedKeyEvent tagged(std::uint16_t keyCode, bool isDown, std::u16string text = {}) {
    return {keyCode, isDown, 0, std::move(text), kOwnEventTag};
}

struct EmitterDesk {
    SimTime time;
    SimDesktop desktop;
    SimKeyEventPosting keyEvents{desktop, time.scheduler()};
    CGEventKeyEmitter emitter{keyEvents};
};

TEST(KeyEmitter, TypesTheWholeTextOnOneKeyDownAndPressesKeysAsDownAndUp) {
    struct Case {
        const char* name;
        std::function<void(KeyEmitting&)> send;
        std::vector<PostedKeyEvent> posted;
    };
    const Case cases[] = {
        {"text with a character beyond 16 bits",
         [](KeyEmitting& k) { k.type("ёж 👍"); },
         {tagged(0, true, u"ёж 👍"), tagged(0, false)}},
        {"empty text", [](KeyEmitting& k) { k.type(""); }, {}},
        {"Backspace", [](KeyEmitting& k) { k.pressBackspace(); }, {tagged(51, true), tagged(51, false)}},
        {"arrows",
         [](KeyEmitting& k) { k.pressLeftArrow(), k.pressRightArrow(); },
         {tagged(123, true), tagged(123, false), tagged(124, true), tagged(124, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmitterDesk desk;
        c.send(desk.emitter);
        EXPECT_EQ(desk.keyEvents.posted(), c.posted);
    }
}

TEST(KeyEmitter, StillPostsTheKeyUpWhenTheKeyDownCannotBeMade) {
    EmitterDesk desk;
    desk.keyEvents.failNextEvents(1);
    desk.emitter.type("a");
    EXPECT_EQ(desk.keyEvents.posted(), (std::vector<PostedKeyEvent>{tagged(0, false)}));
}

// Hands each run to the test, which says later what became of it; makes no event of one key.
class RunsHeldByTheTest final : public KeyEventPosting {
public:
    std::vector<std::vector<PostedKeyEvent>> runs;
    std::vector<DeliveryObserver> observers;
    // What goes behind each run, empty for none.
    std::vector<AfterKeys> afterKeys;
    std::uint16_t unmakeableKey = 0xffff;

    std::optional<PostedKeyEvent> makeKeyEvent(std::uint16_t keyCode, bool isDown) override {
        if (keyCode == unmakeableKey) {
            return std::nullopt;
        }
        return PostedKeyEvent{keyCode, isDown, 0, {}, 0};
    }
    using KeyEventPosting::post;
    void post(std::span<const PostedKeyEvent> run, DeliveryObserver delivered, AfterKeys behind) override {
        runs.emplace_back(run.begin(), run.end());
        observers.push_back(std::move(delivered));
        afterKeys.push_back(std::move(behind));
    }
    bool typesOnKeys(std::u16string_view) override { return true; }
    std::optional<std::vector<std::u16string>> typingParts(std::u16string_view text) override {
        return std::vector{std::u16string(text)};
    }
    void catchUpWithUser() override {}
    Subscription holdUsersKeys() override { return {}; }
};

TEST(KeyEmitter, PostsAnEditAsOneRunAndCountsTheRunsThatDidNotGoOutWhole) {
    SimTime time;
    RunsHeldByTheTest poster;
    poster.unmakeableKey = CGEventKeyEmitter::kLeftArrowKeyCode;
    CGEventKeyEmitter emitter{poster};
    const auto settles = [&] {
        auto settled = std::make_shared<bool>(false);
        startTask(time.mainQueue(), [](KeyEmitting& keys, std::shared_ptr<bool> done) -> Task<void> {
            co_await keys.runsSettled();
            *done = true;
        }(emitter, settled));
        time.settle();
        return settled;
    };

    emitter.sendAsOneRun([&] {
        emitter.pressBackspace();
        emitter.type("ab");
    });
    ASSERT_EQ(poster.runs.size(), 1u);
    EXPECT_EQ(poster.runs[0].size(), 4u);
    const auto firstSettled = settles();
    EXPECT_FALSE(*firstSettled) << "the run still waits";
    poster.observers[0](false);
    time.settle();
    EXPECT_TRUE(*firstSettled);
    EXPECT_EQ(emitter.runsLost(), 1u) << "dropped";

    emitter.pressRightArrow();
    poster.observers[1](true);
    EXPECT_EQ(emitter.runsLost(), 1u) << "delivered";
    emitter.sendAsOneRun([&] {
        emitter.pressLeftArrow();
        emitter.pressBackspace();
    });
    ASSERT_EQ(poster.runs.size(), 3u);
    EXPECT_EQ(poster.runs[2].size(), 2u) << "the keys that could be made";
    poster.observers[2](true);
    EXPECT_EQ(emitter.runsLost(), 2u) << "short of a key";
    EXPECT_TRUE(*settles());
}

// What goes behind a run's keys goes with the run as the poster is handed it, from a run sent inside another too; a
// run short of a key has nothing behind it, since its edit is not made whole.
TEST(KeyEmitter, HandsWhatGoesBehindTheKeysOnWithAWholeRunOnly) {
    RunsHeldByTheTest poster;
    poster.unmakeableKey = CGEventKeyEmitter::kLeftArrowKeyCode;
    CGEventKeyEmitter emitter{poster};
    std::vector<std::string> ran;

    emitter.sendAsOneRun(
        [&] {
            emitter.pressBackspace();
            emitter.sendAsOneRun([&] { emitter.type("a"); }, [&] { ran.push_back("inner"); });
        },
        [&] { ran.push_back("outer"); });
    emitter.sendAsOneRun(
        [&] {
            emitter.pressLeftArrow();
            emitter.pressBackspace();
        },
        [&] { ran.push_back("short"); });

    ASSERT_EQ(poster.afterKeys.size(), 2u);
    ASSERT_TRUE(poster.afterKeys[0]);
    poster.afterKeys[0]();
    EXPECT_EQ(ran, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(poster.afterKeys[1]) << "short of a key";
}

}  // namespace
}  // namespace orv
