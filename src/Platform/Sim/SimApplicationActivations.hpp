#pragma once

#include "Platform/ApplicationActivations.hpp"
#include "Platform/Sim/SimApplications.hpp"
#include "Support/MainQueue.hpp"

namespace orv {

// Reports the simulated applications' activations on the main queue, after the activation has returned.
class SimApplicationActivations final : public ApplicationActivations {
public:
    SimApplicationActivations(SimApplications& applications, MainQueue& mainQueue)
        : applications_(applications), mainQueue_(mainQueue) {}

    Subscription observeActivations(std::function<void(const std::string&)> onActivate) override;

private:
    SimApplications& applications_;
    MainQueue& mainQueue_;
};

}  // namespace orv
