#pragma once

#include "Engine/CorrectionOrchestrator.hpp"
#include "Output/TextReplacer.hpp"
#include "Platform/Sim/SimDesktop.hpp"

#include <string>

namespace orv::replay {

// Presses one key in the simulated application and tells the engine what it typed. Each key moves the text
// on, so that a replacement asked for before it and still waiting for its turn is dropped instead of being
// written over text that has changed since.
void pressKey(const std::string& key, SimDesktop& desktop, TextReplacer& replacer,
              CorrectionOrchestrator& orchestrator);

}  // namespace orv::replay
