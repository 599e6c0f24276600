#include "Displays/DisplayGammaController.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Linux/EdidBlocks.hpp"
#include "Platform/X11/RandrDisplays.hpp"
#include "Platform/X11/RandrGammaTables.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"
#include "Platform/X11/X11Randr.hpp"

#include <X11/extensions/Xrandr.h>

#include <cstring>

namespace orv {
namespace {

constexpr int kXvfbRampLength = 256;

// Xvfb's RandR: one output, "screen", showing the whole 1280 × 800 screen on one CRTC, whose ramps the other
// client sets as a desktop would find them.
class X11RandrTest : public test::X11Desktop {
protected:
    void SetUp() override {
        X11Desktop::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        resources_ = XRRGetScreenResourcesCurrent(other, DefaultRootWindow(other));
        ASSERT_NE(resources_, nullptr);
        ASSERT_EQ(resources_->noutput, 1);
        output = resources_->outputs[0];
        XRROutputInfo* info = XRRGetOutputInfo(other, resources_, output);
        crtc = info->crtc;
        XRRFreeOutputInfo(info);
        ASSERT_EQ(XRRGetCrtcGammaSize(other, crtc), kXvfbRampLength);
        setRamps(identityRamps());
    }

    void TearDown() override {
        if (resources_ != nullptr) {
            XRRFreeScreenResources(resources_);
        }
        X11Desktop::TearDown();
    }

    static std::vector<std::uint16_t> identityRamp() {
        std::vector<std::uint16_t> ramp;
        for (int i = 0; i < kXvfbRampLength; ++i) {
            ramp.push_back(static_cast<std::uint16_t>(i * 257));
        }
        return ramp;
    }
    static GammaRamps identityRamps() { return {identityRamp(), identityRamp(), identityRamp()}; }

    void setRamps(const GammaRamps& ramps) {
        XRRCrtcGamma* gamma = XRRAllocGamma(kXvfbRampLength);
        std::copy(ramps.red.begin(), ramps.red.end(), gamma->red);
        std::copy(ramps.green.begin(), ramps.green.end(), gamma->green);
        std::copy(ramps.blue.begin(), ramps.blue.end(), gamma->blue);
        XRRSetCrtcGamma(other, crtc, gamma);
        XRRFreeGamma(gamma);
        XSync(other, False);
    }

    // The ramps as the server holds them, read by the other client.
    GammaRamps serverRamps() {
        XSync(connection->display(), False);
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(other, crtc);
        GammaRamps ramps{{gamma->red, gamma->red + gamma->size},
                         {gamma->green, gamma->green + gamma->size},
                         {gamma->blue, gamma->blue + gamma->size}};
        XRRFreeGamma(gamma);
        return ramps;
    }

    // A mode the output offers besides the screen's own, as a user adds one with xrandr --newmode and --addmode.
    RRMode addMode(unsigned width, unsigned height) {
        std::string name = std::to_string(width) + "x" + std::to_string(height);
        XRRModeInfo info;
        std::memset(&info, 0, sizeof info);
        info.width = width;
        info.height = height;
        info.dotClock = 65'000'000;
        info.hTotal = 1344;
        info.vTotal = 806;
        info.name = name.data();
        info.nameLength = static_cast<unsigned>(name.size());
        const RRMode mode = XRRCreateMode(other, DefaultRootWindow(other), &info);
        XRRAddOutputMode(other, output, mode);
        XSync(other, False);
        return mode;
    }

    std::pair<unsigned, unsigned> shownMode() {
        XSync(connection->display(), False);
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(other, DefaultRootWindow(other));
        XRRCrtcInfo* info = XRRGetCrtcInfo(other, resources, crtc);
        const std::pair size(info->width, info->height);
        XRRFreeCrtcInfo(info);
        XRRFreeScreenResources(resources);
        return size;
    }

    std::pair<unsigned, unsigned> screenSize() {
        Window root = None;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        XGetGeometry(other, DefaultRootWindow(other), &root, &x, &y, &width, &height, &border, &depth);
        return {width, height};
    }

    RROutput output = None;
    RRCrtc crtc = None;
    NotificationCenter notifications;

private:
    XRRScreenResources* resources_ = nullptr;
};

TEST_F(X11RandrTest, ReadsTheOutputWithItsFramePrimaryFlagModesAndMonitorName) {
    const test::Bytes edid = test::namedEdid("Studio 27", {.maker = 0x4C2D, .product = 0x0F2A, .serial = 7});
    XRRChangeOutputProperty(other, output, XInternAtom(other, RR_PROPERTY_RANDR_EDID, False), XA_INTEGER, 8,
                            PropModeReplace, edid.data(), static_cast<int>(edid.size()));
    XRRSetOutputPrimary(other, DefaultRootWindow(other), output);
    const RRMode added = addMode(1024, 768);
    X11Randr randr(*connection);

    const std::vector<RandrOutput> outputs = randr.outputs();

    ASSERT_EQ(outputs.size(), 1U);
    const RandrOutput& shown = outputs.front();
    EXPECT_EQ(shown.id, output);
    EXPECT_EQ(shown.name, "screen");
    EXPECT_EQ(shown.edid, edid);
    EXPECT_EQ(shown.crtc, crtc);
    EXPECT_EQ(shown.frame, (Rect{0, 0, 1280, 800}));
    EXPECT_TRUE(shown.primary);
    EXPECT_EQ(shown.gammaSize, kXvfbRampLength);
    ASSERT_EQ(shown.modes.size(), 2U);
    EXPECT_EQ(shown.currentMode, shown.modes[0].id);
    EXPECT_EQ(std::pair(shown.modes[0].width, shown.modes[0].height), std::pair(1280, 800));
    EXPECT_EQ(shown.modes[0].refreshRate, 0.0) << "Xvfb gives its own mode no timing";
    EXPECT_EQ(shown.modes[1].id, added);
    EXPECT_NEAR(shown.modes[1].refreshRate, 60.0, 0.01);

    RandrDisplays displays(randr, notifications);
    EXPECT_EQ(displays.screens(),
              (std::vector<DisplayScreen>{{static_cast<DisplayId>(output), "Studio 27", false, {}}}));
    EXPECT_EQ(displays.mainDisplay(), output);
}

TEST_F(X11RandrTest, DimsWarmsAndGivesTheRampsItFoundBack) {
    X11Randr randr(*connection);
    RandrDisplays displays(randr, notifications);
    InMemoryUserDefaults defaults;
    SavedGammaRamps saved(defaults);
    RandrGammaTables tables(randr, displays, saved);
    DisplayGammaController gamma(tables, mainQueue);
    const auto display = static_cast<DisplayId>(output);

    gamma.apply(display, 0.5F, 0.0F, false);
    GammaRamps dimmed = serverRamps();
    EXPECT_EQ(dimmed.red.back(), 32768);
    EXPECT_EQ(dimmed.green[128], 16448);
    EXPECT_EQ(saved.load(), (std::vector<SavedGammaRamps::Entry>{{"screen", identityRamps()}}));

    gamma.apply(display, 1.0F, 1.0F, false);
    const GammaRamps warmed = serverRamps();
    EXPECT_EQ(warmed.red.back(), 65535);
    EXPECT_EQ(warmed.green.back(), 47185);
    EXPECT_EQ(warmed.blue.back(), 29491);

    gamma.restoreAll();
    EXPECT_EQ(serverRamps(), identityRamps());
    EXPECT_TRUE(saved.load().empty());
}

TEST_F(X11RandrTest, SwitchesModesFittingTheScreenToThemAndHearsTheChange) {
    addMode(1024, 768);
    X11Randr randr(*connection);
    RandrDisplays displays(randr, notifications);
    int screenChanges = 0;
    auto counting = notifications.addObserver(kScreenParametersChangedNotification, nullptr,
                                              [&](const Notification&) { ++screenChanges; });
    const auto display = static_cast<DisplayId>(output);
    const auto modes = displays.allModes(display);
    ASSERT_TRUE(modes);
    ASSERT_EQ(modes->size(), 2U);

    ASSERT_TRUE(displays.setModePermanently(display, modes->at(1)));
    EXPECT_EQ(shownMode(), std::pair(1024U, 768U));
    EXPECT_EQ(screenSize(), std::pair(1024U, 768U)) << "the screen shrinks to the picture";
    settle();
    EXPECT_GE(screenChanges, 1);
    EXPECT_EQ(displays.currentMode(display), modes->at(1));

    ASSERT_TRUE(displays.setModePermanently(display, modes->at(0)));
    EXPECT_EQ(shownMode(), std::pair(1280U, 800U));
    EXPECT_EQ(screenSize(), std::pair(1280U, 800U)) << "the screen grows before the picture";
}

}  // namespace
}  // namespace orv
