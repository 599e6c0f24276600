#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

class SimDesktopTest : public ::testing::Test {
protected:
    SimDesktopTest() { desktop.applications.activate(kEditor).focusedField.emplace(); }

    SimTextField& field() { return *desktop.applications.focusedField(); }

    static constexpr const char* kEditor = "com.example.editor";
    SimTime time;
    SimDesktop desktop;
};

TEST_F(SimDesktopTest, KeysTypeBySelectedSourceIntoTheFrontmostApplicationsField) {
    EXPECT_EQ(desktop.pressKey("g"), "g");
    desktop.keyboard.selectLayout(SimInputSource::russian);
    EXPECT_EQ(desktop.pressKey("g"), "п");
    EXPECT_EQ(desktop.pressKey("?"), ",");
    EXPECT_EQ(field().text, "gп,");

    // Another application in front, without a focused field: the key gives its character to nobody.
    desktop.applications.activate("com.example.viewer");
    EXPECT_EQ(desktop.pressKey("h"), "р");
    EXPECT_EQ(desktop.applications.focusedField(), nullptr);
    desktop.applications.activate(kEditor);
    EXPECT_EQ(field().text, "gп,");
    EXPECT_EQ(desktop.applications.running.size(), 2u);
}

TEST_F(SimDesktopTest, KeysTypeAtTheCaretOverTheSelection) {
    field().text = "hello";
    field().selection = TextRange{1, 3};
    desktop.pressKey("a");
    desktop.pressKey("y");
    EXPECT_EQ(field().text, "hayo");
    EXPECT_EQ(field().reportedSelection(), (TextRange{3, 0}));
}

TEST_F(SimDesktopTest, InputSourceChangesAreAnnouncedLaterOnTheMainQueue) {
    SimInputSources sources(desktop.keyboard, time.mainQueue());
    int changes = 0;
    Subscription observing = sources.observeSelectedSourceChanged([&changes](TimeInterval) { ++changes; });
    const std::string russian = SimKeyboardSource::russian().description.identifier;

    EXPECT_TRUE(sources.select(russian));
    EXPECT_EQ(changes, 0) << "announced inside select";
    time.settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sources.selectedKeyboardSource(), SimKeyboardSource::russian().description);
    EXPECT_EQ(desktop.pressKey("s"), "ы");

    // Selecting what is selected changes nothing; a source not enabled is refused.
    EXPECT_TRUE(sources.select(russian));
    EXPECT_FALSE(sources.select(SimKeyboardSource::russianWin().description.identifier));
    time.settle();
    EXPECT_EQ(changes, 1);

    // Scripted outcomes serve one select each, then selects take again.
    desktop.keyboard.scriptedSelects = {SimSelectOutcome::refused, SimSelectOutcome::notTaken};
    const std::string ukrainian = SimKeyboardSource::ukrainian().description.identifier;
    EXPECT_FALSE(sources.select(ukrainian));
    EXPECT_TRUE(sources.select(ukrainian));
    EXPECT_EQ(desktop.keyboard.inputSource(), SimInputSource::russian);
    EXPECT_TRUE(sources.select(ukrainian));
    EXPECT_EQ(desktop.pressKey("s"), "і");

    // A change already on its way when observing ends is not delivered.
    observing.reset();
    time.settle();
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace orv
