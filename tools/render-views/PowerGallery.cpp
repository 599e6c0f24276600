#include "PowerGallery.hpp"

#include "UI/Power/LaptopChargeView.hpp"

namespace orv {

std::vector<GalleryEntry> powerGallery(const LocalizedBundle& texts) {
    const auto laptop = [&texts](LaptopCharge charge, double boltPhase) {
        return [&texts, charge, boltPhase] {
            auto* view = new LaptopChargeView(texts, charge);
            view->freeze(boltPhase);
            return static_cast<QWidget*>(view);
        };
    };
    const QSize size(520, 292);
    return {
        {"laptop-charging-dim", size, laptop({LaptopChargeState::charging, 45, "12.3 W"}, 0.0)},
        {"laptop-charging-full", size, laptop({LaptopChargeState::charging, 45, "12.3 W"}, 1.0)},
        {"laptop-charged", size, laptop({LaptopChargeState::charged, 100, "0.4 W"}, 0.0)},
        {"laptop-on-ac", size, laptop({LaptopChargeState::acIdle, 80, ""}, 0.0)},
        {"laptop-battery", size, laptop({LaptopChargeState::discharging, 64, "8.7 W"}, 0.0)},
        {"laptop-battery-low", size, laptop({LaptopChargeState::discharging, 18, "9.1 W"}, 0.0)},
        {"laptop-battery-empty", size, laptop({LaptopChargeState::discharging, 4, ""}, 0.0)},
        {"laptop-unknown", size, laptop({LaptopChargeState::unknown, 0, ""}, 0.0)},
        {"laptop-narrow", QSize(340, 292), laptop({LaptopChargeState::charging, 7, "30.0 W"}, 1.0)},
    };
}

}  // namespace orv
