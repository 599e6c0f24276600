#include "App/Desktop/ProgramArguments.hpp"

#include "App/Launch/LaunchAgent.hpp"

#include <array>

namespace orv {
namespace {

constexpr std::string_view kSimulated = "--simulated";
constexpr std::string_view kAtLogin = LaunchAgent::kAtLoginArgument;

constexpr std::array<AcceptedOption, 2> kOptions{{{kSimulated, false}, {kAtLogin, false}}};

}  // namespace

ProgramArguments readProgramArguments(const std::vector<std::string>& arguments) {
    ProgramArguments read{readCommandLine(arguments, kOptions, kNoOperand)};
    read.simulatedAsked = read.commandLine.has(kSimulated);
    read.request = read.commandLine.has(kAtLogin) ? LaunchRequest::none : LaunchRequest::reopen;
    return read;
}

}  // namespace orv
