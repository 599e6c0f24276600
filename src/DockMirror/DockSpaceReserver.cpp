#include "DockMirror/DockSpaceReserver.hpp"

#include "DockMirror/DockMovedWindowFrames.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace orv {
namespace {

// Windows of the desktop itself, which only look like other applications' windows.
constexpr std::array<std::string_view, 3> kUntouchableOwners = {"Dock", "Window Server", "Orvelandis"};

}  // namespace

DockSpaceReserver::DockSpaceReserver(Collaborators collaborators) : collaborators_(std::move(collaborators)) {}

void DockSpaceReserver::setStrips(std::vector<Strip> strips) {
    if (strips.empty()) {
        stop();
        return;
    }
    strips_ = std::move(strips);
    if (!timer_) {
        scheduleNextPass();
    }
    enforceStrips();
}

void DockSpaceReserver::stop() {
    if (timer_) {
        timer_->cancel();
        timer_ = nullptr;
    }
    strips_.clear();
    unmovableFrames_.clear();
    settlingFrames_.clear();
    returns_.clear();
    restoreAllMovedWindows();
}

void DockSpaceReserver::scheduleNextPass() {
    timer_ = collaborators_.scheduler.schedule(kPassInterval, [this, alive = std::weak_ptr(liveness_)] {
        if (!alive.lock() || strips_.empty()) {
            return;
        }
        scheduleNextPass();
        enforceStrips();
    });
}

std::vector<OnScreenWindow> DockSpaceReserver::currentWindows() {
    std::vector<OnScreenWindow> windows = collaborators_.windows.onScreenWindows();
    std::erase_if(windows, [this](const OnScreenWindow& window) {
        return window.layer != 0 || window.ownerPID == collaborators_.ownPID ||
               std::ranges::find(kUntouchableOwners, window.ownerName) != kUntouchableOwners.end();
    });
    return windows;
}

void DockSpaceReserver::enforceStrips() {
    if (strips_.empty()) {
        return;
    }
    const std::vector<OnScreenWindow> windows = currentWindows();
    bool changed = false;
    for (const OnScreenWindow& window : windows) {
        const bool coversADisplay = std::ranges::any_of(strips_, [&](const Strip& strip) {
            return DockReserveGeometry::coversDisplay(window.bounds, strip.displayBounds);
        });
        if (coversADisplay) {
            continue;
        }
        if (isLeftAlone(window)) {
            continue;
        }
        for (const Strip& strip : strips_) {
            const std::optional<Rect> target = DockReserveGeometry::targetFrame(window.bounds, strip);
            if (!target || *target == window.bounds) {
                continue;
            }
            // One change per window and pass: a window still in another band is handled at the next pass.
            changed = moveWindow(window, *target) || changed;
            break;
        }
    }
    if (changed) {
        persistMovedFrames();
    }
}

bool DockSpaceReserver::isLeftAlone(const OnScreenWindow& window) {
    const auto unmovable = unmovableFrames_.find(window.number);
    if (unmovable == unmovableFrames_.end()) {
        return false;
    }
    if (DockReserveGeometry::withinTolerance(unmovable->second, window.bounds, kFrameMatchTolerance)) {
        settlingFrames_.erase(window.number);
        return true;
    }
    // Moved since. An application that keeps moving it would have it moved back at every pass, and the frames
    // stored each time: it gets its tries again only once it stands still at its new place for a pass, as a
    // window the user dragged there does.
    const auto [settling, arrived] = settlingFrames_.try_emplace(window.number, window.bounds);
    if (arrived || !DockReserveGeometry::withinTolerance(settling->second, window.bounds, kFrameMatchTolerance)) {
        settling->second = window.bounds;
        return true;
    }
    unmovableFrames_.erase(unmovable);
    settlingFrames_.erase(settling);
    returns_.erase(window.number);
    return false;
}

bool DockSpaceReserver::moveWindow(const OnScreenWindow& window, const Rect& target) {
    if (cameBackTooOften(window)) {
        return false;
    }
    const FrameWrite write = applyFrame(window.ownerPID, window.bounds, target);
    const Rect after = write.after.value_or(window.bounds);
    const bool moved = after != window.bounds;
    if (moved) {
        originalFrames_.try_emplace(window.number, window.bounds);
        lastAppliedFrames_[window.number] = after;
    }
    if (!DockReserveGeometry::withinTolerance(after, target, kFrameMatchTolerance)) {
        // Refused, or answered without moving: asked again every pass it would be refused again.
        unmovableFrames_[window.number] = after;
        if (write.windowsReadable) {
            log_.notice("reserve-space: window {} of pid {} did not take its frame; left until it moves",
                        logPublic(window.number), logPublic(window.ownerPID));
        } else {
            log_.notice("reserve-space: AX window list unavailable for pid {}", logPublic(window.ownerPID));
        }
    }
    return moved;
}

bool DockSpaceReserver::cameBackTooOften(const OnScreenWindow& window) {
    const auto last = lastAppliedFrames_.find(window.number);
    if (last == lastAppliedFrames_.end() ||
        DockReserveGeometry::withinTolerance(window.bounds, last->second, kFrameMatchTolerance)) {
        return false;
    }
    // Back in a band after a move. Its application may put it back each time; moved again every pass, it would
    // flicker for as long as the reservation lasts.
    if (++returns_[window.number] < kReturnsBeforeLeavingAlone) {
        return false;
    }
    unmovableFrames_[window.number] = window.bounds;
    log_.notice("reserve-space: window {} of pid {} keeps going back; left until it moves",
                logPublic(window.number), logPublic(window.ownerPID));
    return true;
}

DockSpaceReserver::FrameWrite DockSpaceReserver::applyFrame(std::int32_t pid, const Rect& from, const Rect& to) {
    OtherWindows& windows = collaborators_.windows;
    const std::optional<std::vector<std::optional<Rect>>> frames = windows.windowFrames(pid);
    if (!frames) {
        return {};
    }
    const auto match = std::ranges::find_if(*frames, [&](const std::optional<Rect>& frame) {
        return frame && DockReserveGeometry::withinTolerance(*frame, from, kFrameMatchTolerance);
    });
    if (match == frames->end()) {
        return {.windowsReadable = true, .after = std::nullopt};
    }
    const auto index = static_cast<std::size_t>(match - frames->begin());
    windows.setWindowPosition(pid, index, {to.x, to.y});
    windows.setWindowSize(pid, index, to.width, to.height);
    const std::optional<std::vector<std::optional<Rect>>> reread = windows.windowFrames(pid);
    if (!reread || index >= reread->size()) {
        return {.windowsReadable = true, .after = std::nullopt};
    }
    return {.windowsReadable = true, .after = (*reread)[index]};
}

void DockSpaceReserver::persistMovedFrames() {
    UserDefaults& defaults = collaborators_.defaults;
    if (originalFrames_.empty()) {
        defaults.remove(DockMovedWindowFrames::kKey);
        return;
    }
    defaults.set(DockMovedWindowFrames::kKey, DockMovedWindowFrames::encode(originalFrames_, lastAppliedFrames_));
}

}  // namespace orv
