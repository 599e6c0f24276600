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
        {"laptop-charging-dim", size, laptop({ChargeState::charging, 45, "12.3 W"}, 0.0)},
        {"laptop-charging-full", size, laptop({ChargeState::charging, 45, "12.3 W"}, 1.0)},
        {"laptop-charged", size, laptop({ChargeState::charged, 100, "0.4 W"}, 0.0)},
        {"laptop-on-ac", size, laptop({ChargeState::acIdle, 80, ""}, 0.0)},
        {"laptop-battery", size, laptop({ChargeState::discharging, 64, "8.7 W"}, 0.0)},
        {"laptop-battery-low", size, laptop({ChargeState::discharging, 18, "9.1 W"}, 0.0)},
        {"laptop-battery-empty", size, laptop({ChargeState::discharging, 4, ""}, 0.0)},
        {"laptop-unknown", size, laptop({ChargeState::unknown, 0, ""}, 0.0)},
        {"laptop-narrow", QSize(340, 292), laptop({ChargeState::charging, 7, "30.0 W"}, 1.0)},
    };
}

}  // namespace orv
