#pragma once

#include "Platform/DisplayModes.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/X11/RandrSession.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace orv {

// The X session's displays from RandR: one per connected output that shows a part of the screen, numbered by
// its output, named by its monitor's EDID, built in when its connector is a laptop's panel (eDP, LVDS, DSI),
// the primary output first. The outputs are read on the main thread, at first and after each change the
// server reports; the queries answer from that reading under a lock, so any thread may ask (the display list
// builds its rows and the DDC queue finds its buses elsewhere). Only setModePermanently is main thread only.
// X knows nothing of brightness above standard white: no screen tells a headroom.
class RandrDisplays final : public DisplayScreens, public DisplayModes {
public:
    // Posts kScreenParametersChangedNotification on `notifications` after any change of the outputs read, as the
    // desktop tells its applications. Both outlive the displays.
    RandrDisplays(RandrSession& session, NotificationCenter& notifications);
    RandrDisplays(const RandrDisplays&) = delete;
    RandrDisplays& operator=(const RandrDisplays&) = delete;

    std::vector<DisplayScreen> screens() override;
    bool isBuiltin(DisplayId display) override;
    // The primary output, else the first; 0 without outputs.
    DisplayId mainDisplay() override;
    // The EDID's numbers; all 0 for a monitor without an EDID.
    DisplayIdentity identity(DisplayId display) override;
    // Reports outputs added and removed, on the main thread.
    Subscription observeReconfiguration(ReconfigurationCallback callback) override;

    // Points are pixels on X. Interlaced modes are not for the desktop.
    std::optional<std::vector<DisplayMode>> allModes(DisplayId display) override;
    std::optional<DisplayMode> currentMode(DisplayId display) override;
    // For this X session: X keeps no display settings of its own across logins.
    bool setModePermanently(DisplayId display, const DisplayMode& mode) override;

    // The outputs as last read, and the one a display stands for.
    std::vector<RandrOutput> outputs() const;
    std::optional<RandrOutput> output(DisplayId display) const;

private:
    void reread();

    RandrSession& session_;
    NotificationCenter& notifications_;
    mutable std::mutex lock_;
    std::vector<RandrOutput> outputs_;
    Signal<DisplayId, std::uint32_t> reconfigured_;
    Subscription changes_;
};

}  // namespace orv
