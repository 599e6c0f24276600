#pragma once

#include "Platform/Foundation/DefaultsSuite.hpp"
#include "Platform/Sim/SimDock.hpp"

namespace orv {

// The simulated Dock's preferences domain, as another program opens it.
class SimDockDomain final : public DefaultsSuite {
public:
    explicit SimDockDomain(SimDock& dock) : dock_(dock) {}

    UserDefaults* defaults() override { return dock_.domainOpens ? &dock_.preferences : nullptr; }
    void synchronize() override { dock_.events.emplace_back("synchronize"); }

private:
    SimDock& dock_;
};

}  // namespace orv
