#include "Displays/EDRBoostOverlay.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kBoostWakeDelaySeconds = 1.0;
// At full boost the overlay is half transparent.
constexpr float kAlphaAtFullBoost = 0.5F;

float clampedLevel(float level) {
    return std::isnan(level) ? 0.0F : std::clamp(level, 0.0F, 1.0F);
}

}  // namespace

EDRBoostOverlay::EDRBoostOverlay(BoostOverlays& overlays, MainQueue& mainQueue)
    : overlays_(overlays), mainQueue_(mainQueue) {}

EDRBoostOverlay::~EDRBoostOverlay() {
    removeAll();
}

void EDRBoostOverlay::setBoost(float level, DisplayId display) {
    const float clamped = clampedLevel(level);
    if (clamped <= 0 || !hasPotentialHeadroom(display)) {
        remove(display);
        return;
    }
    requested_[display] = clamped;
    auto& window = windows_[display];
    if (!window) {
        window = overlays_.makeOverlay(display);
        if (!window) {
            remove(display);
            return;
        }
    }
    render(*window, display, clamped);
}

void EDRBoostOverlay::remove(DisplayId display) {
    requested_.erase(display);
    if (const auto found = windows_.find(display); found != windows_.end()) {
        if (found->second) {
            found->second->close();
        }
        windows_.erase(found);
    }
}

void EDRBoostOverlay::removeAll() {
    for (auto& [display, window] : windows_) {
        if (window) {
            window->close();
        }
    }
    windows_.clear();
    requested_.clear();
}

void EDRBoostOverlay::systemDidWake() {
    mainQueue_.asyncAfter(kBoostWakeDelaySeconds, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) {
            reapply();
        }
    });
}

float EDRBoostOverlay::gain(float level, std::optional<ScreenHeadroom> headroom) {
    if (!headroom || headroom->present <= 1.0F) {
        return 1.0F;
    }
    return std::min(clampedLevel(level) * (headroom->present - 1.0F) + 1.0F, headroom->present);
}

bool EDRBoostOverlay::hasPotentialHeadroom(DisplayId display) {
    const auto headroom = overlays_.headroom(display);
    return headroom && headroom->potential > 1.0F;
}

void EDRBoostOverlay::render(BoostOverlayWindow& window, DisplayId display, float level) {
    const float clamped = clampedLevel(level);
    window.render(gain(clamped, overlays_.headroom(display)), clamped * kAlphaAtFullBoost);
}

void EDRBoostOverlay::reapply() {
    const auto requested = requested_;
    for (const auto& [display, level] : requested) {
        const auto window = windows_.find(display);
        if (hasPotentialHeadroom(display) && window != windows_.end() && window->second) {
            render(*window->second, display, level);
        } else {
            remove(display);
        }
    }
}

}  // namespace orv
