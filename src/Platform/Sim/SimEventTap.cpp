#include "Platform/Sim/SimEventTap.hpp"

#include <memory>

namespace orv {

bool SimEventTap::create(Callback callback) {
    remove();
    if (permissions_.inputMonitoring() != PrivacyAccess::granted) {
        return false;
    }
    state_.callback = std::make_shared<Callback>(std::move(callback));
    state_.enabled = true;
    return true;
}

void SimEventTap::enable() {
    if (state_.callback) {
        state_.enabled = true;
    }
}

void SimEventTap::remove() {
    state_.callback.reset();
    state_.enabled = false;
}

}  // namespace orv
