#include "Platform/Sim/SimEventTap.hpp"

namespace orv {

bool SimEventTap::create(Callback callback) {
    remove();
    if (permissions_.inputMonitoring() != PrivacyAccess::granted) {
        return false;
    }
    state_.install(std::move(callback));
    state_.enabled = true;
    return true;
}

void SimEventTap::enable() {
    if (state_.installed()) {
        state_.enabled = true;
    }
}

void SimEventTap::remove() {
    state_.uninstall();
    state_.enabled = false;
}

}  // namespace orv
