#pragma once

#include "Platform/EventTap.hpp"
#include "Platform/Sim/SimEventTapState.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"

namespace orv {

// The simulated session's event tap; the system creates one only for a program with Input Monitoring access.
class SimEventTap final : public EventTap {
public:
    SimEventTap(SimEventTapState& state, const SimPrivacyPermissions& permissions)
        : state_(state), permissions_(permissions) {}

    bool create(Callback callback) override;
    void enable() override;
    void remove() override;

private:
    SimEventTapState& state_;
    const SimPrivacyPermissions& permissions_;
};

}  // namespace orv
