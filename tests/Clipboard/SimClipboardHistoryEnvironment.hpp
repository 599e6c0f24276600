#pragma once

#include "FakeClipboardImages.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/InterfaceBundle.hpp"

namespace orv {

// The simulated desktop and time a clipboard history store runs on in tests and benchmarks.
struct SimClipboardHistoryEnvironment {
    SimTime time{Date{800'000'000}};
    SimDesktop desktop;
    SimPasteboard pasteboard{desktop.pasteboard};
    SimApplicationActivations activations{desktop.applications, time.mainQueue()};
    FakeClipboardImages images;
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
};

}  // namespace orv
