// The copies as an X server shows them, on a private Xvfb with and without a window manager: the pointer is
// moved and clicked there as a user's is, so every Enter, Leave and grab comes from the server and every window
// is stacked and shaped by it.
#include "App/X11/ChildProcess.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "SkipOrFail.hpp"
#include "UI/DockMirror/DockMirrorBarView.hpp"
#include "UI/DockMirror/DockMirrorCopiesDesk.hpp"
#include "UI/DockMirror/DockMirrorPanel.hpp"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;

// The Xvfb screen is 1280 × 800: the main screen of the simulated desk is the same, so that the copy stands on it.
void addScreensOfTheServer(DockScreenDesk& desk) {
    desk.addScreen(DockScreenDesk::kMain, "Studio 27", false, {0, 0, 1280, 800});
    desk.addScreen(DockScreenDesk::kLaptop, "Built-in Retina Display", true, {1280, 0, 1512, 982});
}

class DockCopiesOnX : public testing::Test {
private:
    // First, so that it stops after every client has closed its connection.
    std::optional<test::XvfbServer> server_;

protected:
    void SetUp() override {
        std::string whyNot;
        std::optional<test::XvfbServer> started = test::XvfbServer::start(whyNot);
        if (!started) {
            ORV_SKIP_OR_FAIL("no private X server: " << whyNot);
        }
        server_.emplace(std::move(*started));
        // Each case runs in a process of its own, whose one Qt application is made here, on this server.
        setenv("DISPLAY", server_->displayName().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        user_ = XOpenDisplay(server_->displayName().c_str());
        ASSERT_NE(user_, nullptr);
    }

    void TearDown() override {
        desk.reset();
        if (user_ != nullptr) {
            XCloseDisplay(user_);
        }
    }

    void startWindowManager() {
        std::string whyNot;
        auto openbox = test::ChildProcess::start({"openbox", "--sm-disable"}, {}, whyNot);
        if (!openbox) {
            ORV_SKIP_OR_FAIL("no window manager: " << whyNot);
        }
        windowManager_.emplace(std::move(*openbox));
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!test::windowManagerRuns(user_)) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window manager did not start";
            std::this_thread::sleep_for(10ms);
        }
    }

    void makeDesk(DockMirrorBehavior behavior) {
        desk = std::make_unique<CopiesDesk>(behavior, DockAxis::bottom, addScreensOfTheServer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk->copies.visualPanel(0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk->copies.inputPanel(0)));
        settle();
    }

    // Lets the server and the program take what the user did, for long enough that a window manager has
    // restacked and a panel made again has been mapped.
    void settle() {
        XSync(user_, False);
        QTest::qWait(150);
        desk->rig.time.settle();
    }
    bool waitFor(const std::function<bool()>& condition) {
        const bool met = QTest::qWaitFor(
            [&] {
                desk->rig.time.settle();
                return condition();
            },
            3000);
        settle();
        return met;
    }

    // The pointer on a tile of the first copy, in the screen's coordinates.
    void pointAt(std::string_view label) {
        const QPoint at = desk->copies.input(0).mapToGlobal(desk->onTile(0, label)).toPoint();
        XTestFakeMotionEvent(user_, -1, at.x(), at.y(), CurrentTime);
        settle();
    }
    void pointAway() {
        XTestFakeMotionEvent(user_, -1, 20, 20, CurrentTime);
        settle();
    }
    void press(unsigned button, bool down) {
        XTestFakeButtonEvent(user_, button, down ? True : False, CurrentTime);
        settle();
    }
    void typeEscape() {
        const KeyCode escape = XKeysymToKeycode(user_, XK_Escape);
        XTestFakeKeyEvent(user_, escape, True, CurrentTime);
        XTestFakeKeyEvent(user_, escape, False, CurrentTime);
        settle();
    }
    std::string hovered() const {
        const std::optional<std::string> id = desk->model().hoveredTileID();
        return id ? *id : "";
    }
    std::string tileID(std::string_view label) const { return desk->model().tiles()[desk->indexOf(label)].id(); }
    bool opened(const char* bundleID) const { return desk->rig.desktop.applications.find(bundleID) != nullptr; }

    // Hover follows the pointer over the tiles, on and off, as often as it comes and goes, and a click opens the
    // tile under it.
    void expectHoverAndClicksFollowThePointer() {
        for (int round = 0; round < 2; ++round) {
            pointAt("Mail");
            EXPECT_TRUE(waitFor([&] { return hovered() == tileID("Mail"); })) << "round " << round;
            pointAt("Notes");
            EXPECT_TRUE(waitFor([&] { return hovered() == tileID("Notes"); })) << "round " << round;
            pointAway();
            EXPECT_TRUE(waitFor([&] { return hovered().empty(); })) << "round " << round;
        }
        ASSERT_FALSE(opened("com.apple.Notes"));
        pointAt("Notes");
        press(Button1, true);
        press(Button1, false);
        EXPECT_TRUE(waitFor([&] { return opened("com.apple.Notes"); }));
    }

    // A plain window of another client over the whole screen, in the colour kBeneath, made before the copies so
    // that they stand over it; it hears the pointer's moves and presses.
    static constexpr QRgb kBeneath = 0x2A6E3F;
    Window openWindowBeneath() {
        const Window window = XCreateSimpleWindow(user_, DefaultRootWindow(user_), 0, 0, 1280, 800, 0, 0, kBeneath);
        XSelectInput(user_, window, PointerMotionMask | ButtonPressMask);
        XMapWindow(user_, window);
        XSync(user_, False);
        return window;
    }
    // Whether a window of the user's received an event of this type since last asked; waits for the server.
    bool received(Window window, int type) {
        XSync(user_, False);
        XEvent event;
        bool found = false;
        while (XCheckTypedWindowEvent(user_, window, type, &event)) {
            found = true;
        }
        return found;
    }
    void pointAt(const QWidget& panel, QPoint at) {
        const QPoint global = panel.mapToGlobal(at);
        XTestFakeMotionEvent(user_, -1, global.x(), global.y(), CurrentTime);
        settle();
    }

    // Takes the selection a compositing manager owns, as one does when it starts, and gives it up as one does when
    // it ends. Nothing here blends windows all the same.
    Window startCompositing() {
        const Window owner = XCreateSimpleWindow(user_, DefaultRootWindow(user_), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(user_, XInternAtom(user_, "_NET_WM_CM_S0", False), owner, CurrentTime);
        XSync(user_, False);
        return owner;
    }
    void stopCompositing(Window owner) {
        XSetSelectionOwner(user_, XInternAtom(user_, "_NET_WM_CM_S0", False), None, CurrentTime);
        XDestroyWindow(user_, owner);
        XSync(user_, False);
    }
    // The colour the screen shows at a point of the first copy's panel.
    QColor shownAt(const QWidget& panel, QPoint at) {
        const QPoint global = panel.mapToGlobal(at);
        XImage* image = XGetImage(user_, DefaultRootWindow(user_), global.x(), global.y(), 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return QColor::fromRgb(static_cast<QRgb>(pixel & 0xFFFFFF));
    }

    std::unique_ptr<CopiesDesk> desk;

private:
    Display* user_ = nullptr;
    std::optional<test::ChildProcess> windowManager_;
};

TEST_F(DockCopiesOnX, BehindWindowsTheCopyTakesHoverAndClicksAgainAndAgain) {
    makeDesk(DockMirrorBehavior::behindWindows);
    expectHoverAndClicksFollowThePointer();
}

TEST_F(DockCopiesOnX, BehindWindowsUnderAWindowManagerTheCopyTakesHoverAndClicks) {
    startWindowManager();
    makeDesk(DockMirrorBehavior::behindWindows);
    expectHoverAndClicksFollowThePointer();
}

TEST_F(DockCopiesOnX, OnTopUnderAWindowManagerTheCopyTakesHoverAndClicks) {
    startWindowManager();
    makeDesk(DockMirrorBehavior::onTop);
    expectHoverAndClicksFollowThePointer();
}

// The visual panel draws the label above the tiles only while one is hovered; the pointer passes through its
// room to the window beneath, and the tiles still take it.
TEST_F(DockCopiesOnX, TheLabelRoomLetsThePointerThroughToTheWindowBeneath) {
    const Window beneath = openWindowBeneath();
    makeDesk(DockMirrorBehavior::onTop);
    const DockMirrorPanel& visual = desk->copies.visualPanel(0);
    // Above the Mail tile, clear of the tile strip the input panel covers.
    const QPoint inLabelRoom(
        visual.mapFromGlobal(desk->copies.input(0).mapToGlobal(desk->onTile(0, "Mail"))).toPoint().x(),
        visual.mapFromGlobal(desk->copies.inputPanel(0).geometry().topLeft()).y() - 10);
    ASSERT_GT(inLabelRoom.y(), 0);
    received(beneath, MotionNotify);

    pointAt(visual, inLabelRoom);
    EXPECT_TRUE(received(beneath, MotionNotify));
    EXPECT_TRUE(hovered().empty());
    press(Button1, true);
    press(Button1, false);
    EXPECT_TRUE(received(beneath, ButtonPress));

    pointAt("Notes");
    EXPECT_TRUE(waitFor([&] { return hovered() == tileID("Notes"); }));
    press(Button1, true);
    press(Button1, false);
    EXPECT_TRUE(waitFor([&] { return opened("com.apple.Notes"); }));
    EXPECT_FALSE(received(beneath, ButtonPress));
}

// The menu's grab takes the pointer from the tile, which the server tells as a Leave; the tile stays hovered
// under its menu all the same, and lets go once the menu has closed.
TEST_F(DockCopiesOnX, ATileKeepsItsHoverWhileItsMenuIsOpen) {
    makeDesk(DockMirrorBehavior::onTop);
    pointAt("Mail");
    ASSERT_TRUE(waitFor([&] { return hovered() == tileID("Mail"); }));
    press(Button3, true);
    press(Button3, false);
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    EXPECT_EQ(hovered(), tileID("Mail"));

    QApplication::activePopupWidget()->close();
    pointAway();
    EXPECT_TRUE(waitFor([&] { return hovered().empty(); }));
}

// A menu closed with Escape gives back no move of the pointer still on its tile: the tile shows its name again at
// once, and the hover ends as the pointer leaves.
TEST_F(DockCopiesOnX, ATileShowsItsNameAgainOnceItsMenuIsClosedWithEscape) {
    makeDesk(DockMirrorBehavior::onTop);
    pointAt("Mail");
    ASSERT_TRUE(waitFor([&] { return desk->model().visibleHoverLabel().has_value(); }));
    press(Button3, true);
    press(Button3, false);
    ASSERT_TRUE(waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    EXPECT_FALSE(desk->model().visibleHoverLabel());

    typeEscape();
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return desk->model().visibleHoverLabel() == "Mail"; }));
    EXPECT_EQ(hovered(), tileID("Mail"));

    pointAway();
    EXPECT_TRUE(waitFor([&] { return hovered().empty() && !desk->model().visibleHoverLabel(); }));
}

// Without a compositing manager nothing blends a window over what lies beneath: the panels are opaque where they
// draw, in the window colour rather than black, and the input panel shows the tiles it lies over. The room above
// the bar, which lets the pointer through, shows the window beneath it, but for a hovered tile's name.
TEST_F(DockCopiesOnX, WithoutACompositorTheCopiesAreOpaqueAndShowTheirTiles) {
    openWindowBeneath();
    makeDesk(DockMirrorBehavior::onTop);
    const DockMirrorPanel& visual = desk->copies.visualPanel(0);
    const DockMirrorPanel& input = desk->copies.inputPanel(0);
    EXPECT_FALSE(visual.isTranslucent());
    EXPECT_FALSE(input.isTranslucent());
    const QColor background = visual.palette().color(QPalette::Window);
    EXPECT_EQ(shownAt(visual, {2, 2}), QColor(kBeneath));
    const QColor onTile = shownAt(input, desk->onTile(0, "Mail").toPoint());
    EXPECT_NE(onTile, background);
    EXPECT_NE(onTile, QColor(kBeneath));
    EXPECT_NE(onTile, QColor(Qt::black));

    pointAt("Mail");
    ASSERT_TRUE(waitFor([&] { return desk->copies.bar(0).labelFrame().has_value(); }));
    const QPoint onLabel = desk->copies.bar(0).labelFrame()->center().toPoint();
    EXPECT_TRUE(waitFor([&] { return shownAt(visual, onLabel) != QColor(kBeneath); }));
}

// A compositing manager that starts or ends while the copies show is followed at once: on this server, which
// blends nothing, what a translucent panel leaves clear shows black, and an opaque one shows its colour again.
TEST_F(DockCopiesOnX, TheCopiesFollowACompositorThatStartsAndEnds) {
    openWindowBeneath();
    makeDesk(DockMirrorBehavior::onTop);
    const DockMirrorPanel& visual = desk->copies.visualPanel(0);
    const DockMirrorPanel& input = desk->copies.inputPanel(0);
    const QColor background = visual.palette().color(QPalette::Window);
    const QPoint inLabelRoom(2, 2);
    const QPoint onMail = desk->onTile(0, "Mail").toPoint();
    ASSERT_EQ(shownAt(visual, inLabelRoom), QColor(kBeneath));
    for (int round = 0; round < 2; ++round) {
        const Window compositor = startCompositing();
        EXPECT_TRUE(waitFor([&] { return visual.isTranslucent() && input.isTranslucent(); })) << "round " << round;
        EXPECT_TRUE(waitFor([&] { return shownAt(visual, inLabelRoom) == QColor(Qt::black); })) << "round " << round;

        stopCompositing(compositor);
        EXPECT_TRUE(waitFor([&] { return !visual.isTranslucent() && !input.isTranslucent(); })) << "round " << round;
        EXPECT_TRUE(waitFor([&] { return shownAt(visual, inLabelRoom) == QColor(kBeneath); })) << "round " << round;
        const QColor onTile = shownAt(input, onMail);
        EXPECT_NE(onTile, background) << "round " << round;
        EXPECT_NE(onTile, QColor(Qt::black)) << "round " << round;
    }
}

TEST_F(DockCopiesOnX, UnderACompositorTheCopiesAreTranslucent) {
    startCompositing();
    makeDesk(DockMirrorBehavior::onTop);
    EXPECT_TRUE(desk->copies.visualPanel(0).isTranslucent());
    EXPECT_TRUE(desk->copies.inputPanel(0).isTranslucent());
}

}  // namespace
}  // namespace orv
