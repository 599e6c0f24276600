#pragma once

#include "Platform/BoostOverlays.hpp"

namespace orv {

// X draws nothing brighter than standard white: no screen tells a headroom and no overlay can show one.
class X11BoostOverlays final : public BoostOverlays {
public:
    std::optional<ScreenHeadroom> headroom(DisplayId) override { return std::nullopt; }
    std::unique_ptr<BoostOverlayWindow> makeOverlay(DisplayId) override { return nullptr; }
};

}  // namespace orv
