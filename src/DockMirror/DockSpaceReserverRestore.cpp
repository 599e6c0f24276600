#include "DockMirror/DockMovedWindowFrames.hpp"
#include "DockMirror/DockSpaceReserver.hpp"

#include <algorithm>
#include <unordered_map>

namespace orv {
namespace {

std::unordered_map<std::uint32_t, OnScreenWindow> byNumber(const std::vector<OnScreenWindow>& windows) {
    std::unordered_map<std::uint32_t, OnScreenWindow> indexed;
    for (const OnScreenWindow& window : windows) {
        indexed.emplace(window.number, window);
    }
    return indexed;
}

}  // namespace

void DockSpaceReserver::restoreAllMovedWindows() {
    collaborators_.defaults.remove(DockMovedWindowFrames::kKey);
    if (originalFrames_.empty()) {
        lastAppliedFrames_.clear();
        return;
    }
    const auto listed = byNumber(currentWindows());
    // A display unplugged since the move would put the window back where no one can see it.
    const std::vector<Rect> displays = activeDisplayBounds();
    for (const auto& [number, original] : originalFrames_) {
        const auto window = listed.find(number);
        if (window == listed.end() || window->second.bounds == original || !meetsADisplay(original, displays)) {
            continue;
        }
        applyFrame(window->second.ownerPID, window->second.bounds, original);
    }
    originalFrames_.clear();
    lastAppliedFrames_.clear();
}

void DockSpaceReserver::restoreStrandedWindows() {
    UserDefaults& defaults = collaborators_.defaults;
    const std::optional<PropertyListValue::Dictionary> stored = defaults.dictionary(DockMovedWindowFrames::kKey);
    if (!stored) {
        return;
    }
    const std::vector<DockMovedWindowFrames::Entry> entries = DockMovedWindowFrames::decode(*stored);
    if (!entries.empty()) {
        restore(entries);
    }
    // Entries that fail on their key or count are dropped with the rest; a value of another form stays.
    if (DockMovedWindowFrames::isFramesList(*stored)) {
        defaults.remove(DockMovedWindowFrames::kKey);
    }
}

void DockSpaceReserver::restore(const std::vector<DockMovedWindowFrames::Entry>& entries) {
    const auto listed = byNumber(currentWindows());
    const std::vector<Rect> displays = activeDisplayBounds();
    for (const DockMovedWindowFrames::Entry& entry : entries) {
        const auto window = listed.find(entry.window);
        // Only a window still where this program left it is stranded; one the user moved since is theirs.
        if (window == listed.end() ||
            !DockReserveGeometry::withinTolerance(window->second.bounds, entry.lastApplied, kFrameMatchTolerance) ||
            window->second.bounds == entry.original || !meetsADisplay(entry.original, displays)) {
            continue;
        }
        log_.notice("reserve-space: restoring stranded window {}", logPublic(entry.window));
        applyFrame(window->second.ownerPID, window->second.bounds, entry.original);
    }
}

std::vector<Rect> DockSpaceReserver::activeDisplayBounds() {
    std::vector<Rect> bounds;
    for (const DisplayScreen& screen : collaborators_.screens.screens()) {
        bounds.push_back(screen.bounds);
    }
    return bounds;
}

bool DockSpaceReserver::meetsADisplay(const Rect& frame, const std::vector<Rect>& displays) {
    return displays.empty() || std::ranges::any_of(displays, [&](const Rect& display) {
               return DockReserveGeometry::overlaps(frame, display);
           });
}

}  // namespace orv
