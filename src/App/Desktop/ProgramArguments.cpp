#include "App/Desktop/ProgramArguments.hpp"

#include "App/Launch/LaunchAgent.hpp"

#include <array>

namespace orv {
namespace {

constexpr std::string_view kSimulated = "--simulated";
constexpr std::string_view kAtLogin = LaunchAgent::kAtLoginArgument;

constexpr std::array<AcceptedOption, 2> kOptions{{{kSimulated, false}, {kAtLogin, false}}};

}  // namespace

const std::string_view kProgramUsage =
    "usage: orvelandis [--simulated] [--at-login]\n"
    "\n"
    "Corrects words typed in the wrong keyboard layout (English and Russian) in the applications of this X\n"
    "session, from an icon in the tray. Without a display it runs its headless demonstration and exits.\n"
    "One copy runs per user: started again, it has the running copy open its settings and exits.\n"
    "  --simulated   run over the simulated desktop, in a window of its own, instead of the X session\n"
    "  --at-login    started by the session at login: a copy already running is left as it is\n"
    "  -h, --help    show this help\n";

ProgramArguments readProgramArguments(const std::vector<std::string>& arguments) {
    ProgramArguments read{readCommandLine(arguments, kOptions, kNoOperand)};
    read.simulatedAsked = read.commandLine.has(kSimulated);
    read.request = read.commandLine.has(kAtLogin) ? LaunchRequest::none : LaunchRequest::reopen;
    return read;
}

}  // namespace orv
