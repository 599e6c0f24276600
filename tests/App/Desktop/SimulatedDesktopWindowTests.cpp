#include "App/Desktop/DesktopApplication.hpp"
#include "App/Desktop/SimulatedDesktopWindow.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

// The program as a person meets it on a desktop: given its permissions and onboarded, the notes in front.
struct RunningProgram {
    RunningProgram() { program.launch(); }
    ~RunningProgram() { program.terminate(); }

    std::string note() { return program.scene().field(SimulatedScene::Place::note)->text; }
    // Real time passes: the program runs on the real main loop and clocks.
    bool waitForNote(const std::string& expected) {
        return QTest::qWaitFor([this, &expected] { return note() == expected; }, 3000);
    }

    bool waitForInputSource(SimInputSource source) {
        return QTest::qWaitFor([this, source] { return program.desktop().keyboard.inputSource() == source; }, 3000);
    }

    bool applicationReady = (ensureKitApplication(), true);
    QtMainQueue mainQueue;
    InMemoryUserDefaults defaults;
    bool onboarded = (defaults.set("hasOnboarded", PropertyListValue(true)), true);
    DesktopApplication program{mainQueue, defaults, DesktopApplication::UserFiles::leftAlone};
    bool permitted = (program.permissions().grantBoth(), true);
    SimulatedDesktopWindow window{program.desktop(), program.scene(), program.permissions(), program.texts()};
};

TEST(SimulatedDesktopWindow, KeysTypedThereAreCorrectedInTheFocusedField) {
    RunningProgram running;
    running.window.show();
    ASSERT_TRUE(running.program.controller().isMonitorRunning.get());

    QTest::keyClicks(&running.window, "ghbdtn ");
    EXPECT_TRUE(running.waitForNote("привет ")) << running.note();
    EXPECT_TRUE(running.waitForInputSource(SimInputSource::russian));

    // A lone Shift tap switches back; the next word is typed in English as it stands.
    QTest::keyPress(&running.window, Qt::Key_Shift);
    QTest::keyRelease(&running.window, Qt::Key_Shift);
    EXPECT_TRUE(running.waitForInputSource(SimInputSource::us));
    QTest::keyClicks(&running.window, "ok");
    QTest::keyClick(&running.window, Qt::Key_Backspace);
    EXPECT_TRUE(running.waitForNote("привет o"));
}

// The switches stand for the system's privacy settings and show what the user chose there.
TEST(SimulatedDesktopWindow, PrivacySwitchesReachThePermissions) {
    RunningProgram running;
    auto* inputMonitoring = running.window.findChildren<QCheckBox*>().at(1);
    ASSERT_TRUE(inputMonitoring->isChecked());
    inputMonitoring->click();
    EXPECT_EQ(running.program.permissions().inputMonitoring(), PrivacyAccess::denied);
    inputMonitoring->click();
    EXPECT_EQ(running.program.permissions().inputMonitoring(), PrivacyAccess::granted);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// A first launch greets the user with the onboarding window; the status item is asked for, and where the
// desktop shows no tray its stand-in panels take its place.
TEST(DesktopApplication, AFirstLaunchOpensTheOnboardingWindow) {
    ensureKitApplication();
    QtMainQueue mainQueue;
    InMemoryUserDefaults defaults;
    DesktopApplication program{mainQueue, defaults, DesktopApplication::UserFiles::leftAlone};
    program.launch();
    ASSERT_NE(program.surfaces().onboardingWindow(), nullptr);
    EXPECT_TRUE(program.surfaces().onboardingWindow()->isVisible());
    EXPECT_TRUE(program.surfaces().hasStatusItem());
    program.terminate();
    EXPECT_FALSE(program.surfaces().hasStatusItem());
}

}  // namespace
}  // namespace orv
