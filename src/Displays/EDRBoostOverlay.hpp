#pragma once

#include "Platform/BoostOverlays.hpp"
#include "Support/MainQueue.hpp"

#include <map>
#include <memory>

namespace orv {

// Shows a whole screen brighter than standard white by covering it with an extended-range overlay window,
// one per boosted display. Level 0 is no boost, 1 the screen's whole present headroom. Main thread only.
class EDRBoostOverlay {
public:
    EDRBoostOverlay(BoostOverlays& overlays, MainQueue& mainQueue);
    ~EDRBoostOverlay();
    EDRBoostOverlay(const EDRBoostOverlay&) = delete;
    EDRBoostOverlay& operator=(const EDRBoostOverlay&) = delete;

    void setBoost(float level, DisplayId display);
    void remove(DisplayId display);
    void removeAll();
    // The screens changed: redraw the boosts that still have headroom, drop the others.
    void screenParamsChanged() { reapply(); }
    void systemDidWake();

    // The grey above white the overlay is cleared to, for the level and the screen's present headroom.
    static float gain(float level, std::optional<ScreenHeadroom> headroom);

private:
    bool hasPotentialHeadroom(DisplayId display);
    void render(BoostOverlayWindow& window, DisplayId display, float level);
    void reapply();

    BoostOverlays& overlays_;
    MainQueue& mainQueue_;
    std::map<DisplayId, std::unique_ptr<BoostOverlayWindow>> windows_;
    std::map<DisplayId, float> requested_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace orv
