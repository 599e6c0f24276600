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

}  // namespace
}  // namespace orv
