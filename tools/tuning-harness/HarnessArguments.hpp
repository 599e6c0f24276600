#pragma once

#include "Detection/TriggerDecision.hpp"
#include "Support/CommandLine.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv::tools {

struct HarnessOptions {
    std::string corpusPath;
    TriggerSource trigger = TriggerSource::boundary;
    SensitivityMode sensitivity = SensitivityMode::accurate;
    std::optional<TriggerDecision::SensitivityFloor> floor;
};

struct HarnessArguments {
    CommandLine commandLine;
    HarnessOptions options;
};

extern const std::string_view kHarnessUsage;

HarnessArguments readHarnessArguments(const std::vector<std::string>& arguments);

}  // namespace orv::tools
