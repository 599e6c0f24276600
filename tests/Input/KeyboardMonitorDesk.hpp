#pragma once

#include "Input/KeyboardMonitor.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimEventTap.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimTime.hpp"

namespace orv {

// A keyboard monitor over a simulated desktop whose user allowed input monitoring; not yet started.
struct KeyboardMonitorDesk {
    KeyboardMonitorDesk() { permissions.setInputMonitoring(PrivacyAccess::granted); }

    SimTime time;
    SimDesktop desktop;
    SimPrivacyPermissions permissions;
    SimEventTap tap{desktop.eventTap, permissions};
    SimKeyEventPosting keys{desktop, time.scheduler()};
    SimInputSources inputSources{desktop.keyboard, time.mainQueue()};
    SimApplicationActivations activations{desktop.applications, time.mainQueue()};
    InputSourceChangeSuppression suppression;
    KeyboardMonitor monitor{{tap, inputSources, activations, time.clock(), time.monotonicClock(), suppression}};
};

}  // namespace orv
