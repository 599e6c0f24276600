#pragma once

#include "DockMirror/DockMovedWindowFrames.hpp"
#include "DockMirror/DockReservedStrip.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/OtherWindows.hpp"
#include "Support/Log.hpp"
#include "Support/Scheduler.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv {

// Keeps other applications' windows out of the strips the Dock copies take while they reserve space: every
// 0.35 s a window that reaches into a strip is moved out of it, or shrunk where moving it would push it past
// the usable part of its display. The frames the windows had are kept, also in the defaults, and the windows
// go back when the reservation ends, or at the next launch after a run that ended without ending it. A window
// that will not move, or keeps going back, is left alone until it stands still elsewhere. Main thread only.
class DockSpaceReserver {
public:
    using Strip = DockReservedStrip;

    struct Collaborators {
        OtherWindows& windows;
        DisplayScreens& screens;
        // The program's own defaults, where the moved windows are kept across launches.
        UserDefaults& defaults;
        Scheduler& scheduler;
        // The program's own windows are never moved.
        std::int32_t ownPID = 0;
    };

    static constexpr TimeInterval kPassInterval = 0.35;
    // How far a window may stand from a frame it is recognised by.
    static constexpr double kFrameMatchTolerance = 6;
    // How often a moved window may turn up in a band again before it is left where it goes.
    static constexpr int kReturnsBeforeLeavingAlone = 3;

    explicit DockSpaceReserver(Collaborators collaborators);
    DockSpaceReserver(const DockSpaceReserver&) = delete;
    DockSpaceReserver& operator=(const DockSpaceReserver&) = delete;

    // Replaces the strips and runs a pass at once; an empty list stops.
    void setStrips(std::vector<Strip> strips);
    // Ends the reservation and puts the moved windows back.
    void stop();
    // Puts back the windows an earlier run left where it had moved them; once per launch, before any strip.
    void restoreStrandedWindows();

    static Rect usableBounds(const Rect& displayBounds, const Rect& screenFrame, const Rect& visibleFrame) {
        return DockReserveGeometry::usableBounds(displayBounds, screenFrame, visibleFrame);
    }

    const std::vector<Strip>& strips() const { return strips_; }
    bool isReserving() const { return timer_ != nullptr; }

private:
    // What a frame write found: the window's frame afterwards, when it could be read.
    struct FrameWrite {
        bool windowsReadable = false;
        std::optional<Rect> after;
    };

    void scheduleNextPass();
    void enforceStrips();
    // Whether a window that would not move, or kept going back, is still to be left where it is.
    bool isLeftAlone(const OnScreenWindow& window);
    // Moves one window to the target; true when it moved at all.
    bool moveWindow(const OnScreenWindow& window, const Rect& target);
    // Counts a moved window found in a band again; true, and left alone, once that happened too often.
    bool cameBackTooOften(const OnScreenWindow& window);
    // Writes the frame to the application's window that stands at `from`, and reads it again.
    FrameWrite applyFrame(std::int32_t pid, const Rect& from, const Rect& to);
    std::vector<OnScreenWindow> currentWindows();
    void persistMovedFrames();
    void restoreAllMovedWindows();
    // Puts back the stranded windows among the entries an earlier run stored.
    void restore(const std::vector<DockMovedWindowFrames::Entry>& entries);
    std::vector<Rect> activeDisplayBounds();
    // Whether a frame is on a display still there; with no display list at all nothing can tell, so yes.
    static bool meetsADisplay(const Rect& frame, const std::vector<Rect>& displays);

    Collaborators collaborators_;
    Log log_{"com.orvelandis.menubar", "dock-reserve"};
    std::vector<Strip> strips_;
    std::shared_ptr<Cancellable> timer_;
    std::map<std::uint32_t, Rect> originalFrames_;
    std::map<std::uint32_t, Rect> lastAppliedFrames_;
    // Windows that did not move, with the frame they stood at then: tried again only once they stand still
    // elsewhere.
    std::map<std::uint32_t, Rect> unmovableFrames_;
    // Where such a window was seen last since it left that frame.
    std::map<std::uint32_t, Rect> settlingFrames_;
    // How often each moved window was found in a band again.
    std::map<std::uint32_t, int> returns_;
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
