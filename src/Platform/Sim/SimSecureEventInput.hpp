#pragma once

#include "Platform/SecureEventInput.hpp"
#include "Platform/Sim/SimApplications.hpp"

namespace orv {

class SimSecureEventInput final : public SecureEventInput {
public:
    explicit SimSecureEventInput(const SimApplications& applications) : applications_(applications) {}

    bool isEnabled() const override { return applications_.secureEventInput; }

private:
    const SimApplications& applications_;
};

}  // namespace orv
