#pragma once

#include "Platform/BoostOverlays.hpp"
#include "Platform/DisplayId.hpp"
#include "Platform/DisplayModes.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/GammaTables.hpp"
#include "Support/Signal.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orv {

// How a simulated monitor answers DDC/CI on its I2C channel.
enum class SimDdcBehaviour {
    // Checks a request over destination, source and message, as the standard has it.
    standard,
    // Checks a Get request without the source address, so only its second check byte gets through.
    secondCheckByteOnly,
    // Acknowledges nothing: every write and read fails (the attempts are still noted).
    silent,
};

struct SimMonitorDdc {
    SimDdcBehaviour behaviour = SimDdcBehaviour::standard;
    std::uint16_t luminanceMaximum = 100;
    std::uint16_t luminance = 50;
    // How long the monitor needs before its reply can be read; asked sooner it has only a null message.
    std::chrono::milliseconds replyTime{0};
    // Every frame written to the channel, without the sub-address, in order, acknowledged or not.
    std::vector<std::vector<std::uint8_t>> writes;
    // The reply waiting to be read and the bus time at which it is ready.
    std::vector<std::uint8_t> reply;
    std::chrono::milliseconds replyReadyAt{0};
};

struct SimBoostOverlayState {
    bool open = false;
    float gain = 0;
    float alpha = 0;
    int renders = 0;
};

struct SimDisplay {
    DisplayScreen screen;
    DisplayIdentity identity;
    // Built-in panel only: its hardware brightness.
    float builtinBrightness = 0.5F;
    // External monitor only: its DDC/CI side; none when its link has no I2C channel.
    std::optional<SimMonitorDdc> ddc;
    // The live transfer table and the one its colour profile gives; an empty profile means no table.
    GammaTable gamma;
    GammaTable profileGamma;
    int gammaWrites = 0;
    SimBoostOverlayState overlay;
    std::vector<DisplayMode> modes;
    std::optional<DisplayMode> currentMode;
    // True makes every mode switch fail, leaving the current mode.
    bool refusesModeSwitch = false;
};

// The displays of the simulated desktop. The DDC queue reaches the monitors from its own thread, so every
// access takes the lock; tests read the state between steps, when nothing else runs.
class SimDisplays {
public:
    // A profile table of 256 samples rising evenly from 0 to 1 in every channel.
    static GammaTable linearProfile();

    // The screen as the screen list gives it: its frame and visible frame in window coordinates follow from its
    // bounds, the main screen's menu bar and what the Dock leaves of its screen.
    DisplayScreen placed(const SimDisplay& display) const;
    // Moves the Dock to another screen and reports the change of the screens' visible frames.
    void moveDock(DisplayId display);

    // The usual desk, each display with a few modes: a built-in panel (id 1), and three external monitors: one that
    // checks requests without the source address (id 2), one that answers nothing (id 3), one that needs 30 ms to reply
    // (id 4).
    void addUsualDesk();
    SimDisplay& add(SimDisplay display);
    // Removes the display and reports the reconfiguration.
    void unplug(DisplayId id);
    SimDisplay* find(DisplayId id);
    std::vector<SimDisplay>& all() { return displays_; }

    // The bus's own clock, moved by the DDC pauses.
    void wait(std::chrono::milliseconds interval);
    bool writeI2C(DisplayId id, std::uint32_t chip, std::uint32_t dataAddress, std::span<const std::uint8_t> bytes);
    bool readI2C(DisplayId id, std::uint32_t chip, std::uint32_t dataAddress, std::span<std::uint8_t> buffer);

    void restoreColorProfiles();
    int colorProfileRestores() const { return colorProfileRestores_; }
    // False makes every new boost overlay fail, as without a drawing device.
    bool overlaysAvailable = true;
    // The system-wide grayscale switch; none when the system has no way to switch it.
    std::optional<bool> grayscale = false;
    // The menu bar across the top of the main screen, the first of the list.
    double menuBarHeight = 25;
    // The screen the real Dock stands on, 0 for none, and what it leaves of that screen's bounds to windows (in
    // display coordinates): the Dock's own preferences say where it stands and whether it hides.
    DisplayId dockDisplay = 0;
    std::function<Rect(const Rect&)> dockLeaves;

    std::mutex& lock() { return lock_; }
    Signal<DisplayId, std::uint32_t>& reconfigured() { return reconfigured_; }
    // Reports a change that keeps the display list, such as a mode switch.
    void reconfigure(DisplayId id, std::uint32_t changes) { reconfigured_.send(id, changes); }

private:
    void answer(SimMonitorDdc& monitor, std::span<const std::uint8_t> message);

    std::mutex lock_;
    std::vector<SimDisplay> displays_;
    std::chrono::milliseconds busTime_{0};
    int colorProfileRestores_ = 0;
    Signal<DisplayId, std::uint32_t> reconfigured_;
};

}  // namespace orv
