// The program's displays on its X11 backend, end to end: the warm tone stored for Xvfb's one output is shown
// through its CRTC's gamma ramps, and the ramps the program found are given back however it ends.

#include "App/X11/ProgramOnX11Session.hpp"

#include <X11/extensions/Xrandr.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;

// Xvfb's one output has no EDID, so its warm tone is stored under the numbers 0-0-0.
constexpr const char* kWarmScreen = R"("displayVisualModes": "{\"0-0-0\":{\"warmth\":1.0,\"inverted\":false}}")";

struct Ramps {
    std::vector<unsigned short> red;
    std::vector<unsigned short> green;
    std::vector<unsigned short> blue;

    bool operator==(const Ramps&) const = default;
    friend void PrintTo(const Ramps& ramps, std::ostream* stream) {
        *stream << "ramps ending in red " << ramps.red.back() << ", green " << ramps.green.back() << ", blue "
                << ramps.blue.back();
    }
};

// Xvfb keeps a CRTC's ramps only while the client that set them stays connected, so every ramp read here is one
// a connected client set: this test's, or the running program's.
class ProgramDisplays : public test::ProgramOnX11Session {
protected:
    void SetUp() override {
        ProgramOnX11Session::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display(), DefaultRootWindow(display()));
        XRROutputInfo* output = XRRGetOutputInfo(display(), resources, resources->outputs[0]);
        crtc_ = output->crtc;
        XRRFreeOutputInfo(output);
        XRRFreeScreenResources(resources);
        // The ramps a desktop starts with: every channel rising evenly.
        XRRCrtcGamma* gamma = XRRAllocGamma(XRRGetCrtcGammaSize(display(), crtc_));
        for (int i = 0; i < gamma->size; ++i) {
            gamma->red[i] = gamma->green[i] = gamma->blue[i] =
                static_cast<unsigned short>(i * 65535 / (gamma->size - 1));
        }
        XRRSetCrtcGamma(display(), crtc_, gamma);
        XRRFreeGamma(gamma);
        XSync(display(), False);
    }

    Ramps ramps() {
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(display(), crtc_);
        Ramps read{{gamma->red, gamma->red + gamma->size},
                   {gamma->green, gamma->green + gamma->size},
                   {gamma->blue, gamma->blue + gamma->size}};
        XRRFreeGamma(gamma);
        return read;
    }

    // The ramps once full warmth has scaled the brightest green and blue, or the last ramps read.
    Ramps warmRamps(Clock::duration within) {
        const auto deadline = Clock::now() + within;
        Ramps read = ramps();
        while (!(read.green.back() == 47185 && read.blue.back() == 29491) && Clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
            read = ramps();
        }
        return read;
    }

    // Whether the program keeps ramps it found, to give them back.
    bool keepsFoundRamps() const {
        std::ifstream file(settingsFile().parent_path() / "com.orvelandis.menubar.gamma.json");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return text.find("originalGammaRamps") != std::string::npos;
    }

private:
    RRCrtc crtc_ = None;
};

TEST_F(ProgramDisplays, WarmsTheScreenFromTheRampsItFoundEvenAfterACrashAndGivesThemBackAtTheEnd) {
    const Ramps found = ramps();
    ASSERT_NO_FATAL_FAILURE(startProgram(kWarmScreen));
    const Ramps warm = warmRamps(5s);
    EXPECT_EQ(warm.red, found.red) << "red is never warmed";
    EXPECT_EQ(warm.green.back(), 47185);
    EXPECT_EQ(warm.blue.back(), 29491);
    EXPECT_TRUE(keepsFoundRamps());

    killProgram();
    EXPECT_TRUE(keepsFoundRamps()) << "a crash gives nothing back";

    // The next run first gives back what the crashed one left, so the warm tone is laid on the ramps found,
    // not on the earlier run's warm ones.
    ASSERT_NO_FATAL_FAILURE(startProgram(kWarmScreen));
    EXPECT_EQ(warmRamps(5s), warm);

    stopProgram();
    EXPECT_FALSE(keepsFoundRamps()) << "given back when asked to end";
}

}  // namespace
}  // namespace orv
