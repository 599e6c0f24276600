#include "Platform/Sim/SimOtherWindows.hpp"

#include <algorithm>

namespace orv {

SimWindow* SimWindows::find(std::uint32_t number) {
    const auto found = std::ranges::find(windows, number, &SimWindow::number);
    return found == windows.end() ? nullptr : &*found;
}

SimWindow* SimWindows::ofApplication(std::int32_t pid, std::size_t index) {
    for (SimWindow& window : windows) {
        if (window.ownerPID == pid && index-- == 0) {
            return &window;
        }
    }
    return nullptr;
}

std::vector<OnScreenWindow> SimOtherWindows::onScreenWindows() {
    ++listReads_;
    std::vector<OnScreenWindow> listed;
    if (windows_.listUnavailable) {
        return listed;
    }
    for (const SimWindow& window : windows_.windows) {
        listed.push_back({window.number, window.ownerPID, window.ownerName, window.layer, window.frame});
    }
    return listed;
}

std::optional<std::vector<std::optional<Rect>>> SimOtherWindows::windowFrames(std::int32_t pid) {
    if (windows_.unreadableApplications.contains(pid)) {
        return std::nullopt;
    }
    std::vector<std::optional<Rect>> frames;
    for (const SimWindow& window : windows_.windows) {
        if (window.ownerPID == pid) {
            frames.emplace_back(window.frame);
        }
    }
    return frames;
}

bool SimOtherWindows::setWindowPosition(std::int32_t pid, std::size_t index, Point origin) {
    SimWindow* window = windows_.ofApplication(pid, index);
    if (window == nullptr) {
        return false;
    }
    const bool refused = !window->movable;
    windows_.writes.push_back({.pid = pid, .window = window->number, .origin = origin, .refused = refused});
    if (!refused) {
        window->frame.x = origin.x;
        window->frame.y = origin.y;
    }
    return !refused;
}

bool SimOtherWindows::setWindowSize(std::int32_t pid, std::size_t index, double width, double height) {
    SimWindow* window = windows_.ofApplication(pid, index);
    if (window == nullptr) {
        return false;
    }
    // Asked for the size it has, even a window of a fixed size answers yes.
    const bool refused = !window->resizable && (width != window->frame.width || height != window->frame.height);
    windows_.writes.push_back(
        {.pid = pid, .window = window->number, .width = width, .height = height, .refused = refused});
    if (!refused) {
        window->frame.width = width;
        window->frame.height = height;
    }
    return !refused;
}

}  // namespace orv
