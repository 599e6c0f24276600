#include "tools/tuning-harness/HarnessArguments.hpp"

#include <array>
#include <map>
#include <utility>

namespace orv::tools {
namespace {

using TriggerDecision::SensitivityFloor;

constexpr std::array<AcceptedOption, 3> kOptions{{{"--trigger", true}, {"--sensitivity", true}, {"--floor", true}}};

// The value chosen by name; records the problem when the option names none of them.
template <class Value>
void choose(CommandLine& commandLine, std::string_view option, const std::map<std::string, Value, std::less<>>& choices,
            std::string_view expected, Value& chosen) {
    const auto given = commandLine.options.find(option);
    if (given == commandLine.options.end() || !commandLine.problem.empty()) {
        return;
    }
    const auto found = choices.find(given->second);
    if (found == choices.end()) {
        commandLine.rejectValue(option, expected);
        return;
    }
    chosen = found->second;
}

}  // namespace

const std::string_view kHarnessUsage =
    "usage: tuning-harness [--trigger T] [--sensitivity S] [--floor F] CORPUS\n"
    "\n"
    "Runs the word classifier over the labelled corpus as a first run of the program would (built-in word\n"
    "lists, nothing learned) and prints one line of counts. CORPUS has one entry a line:\n"
    "raw<TAB>intended<TAB>en|ru<TAB>bundleID, intended empty when the word must be left alone.\n"
    "  --trigger T       boundary (default), preBoundary, manualDoubleTap or prefixCompletion\n"
    "  --sensitivity S   accurate (default) or aggressive\n"
    "  --floor F         none (default), off, accurate or aggressive\n"
    "  -h, --help        show this help\n";

HarnessArguments readHarnessArguments(const std::vector<std::string>& arguments) {
    HarnessArguments read{readCommandLine(arguments, kOptions, "CORPUS"), {}};
    CommandLine& commandLine = read.commandLine;
    HarnessOptions& options = read.options;
    options.corpusPath = commandLine.operand;
    choose(commandLine, "--trigger",
           std::map<std::string, TriggerSource, std::less<>>{{"boundary", TriggerSource::boundary},
                                                             {"preBoundary", TriggerSource::preBoundary},
                                                             {"manualDoubleTap", TriggerSource::manualDoubleTap},
                                                             {"prefixCompletion", TriggerSource::prefixCompletion}},
           "boundary, preBoundary, manualDoubleTap or prefixCompletion", options.trigger);
    choose(commandLine, "--sensitivity",
           std::map<std::string, SensitivityMode, std::less<>>{{"accurate", SensitivityMode::accurate},
                                                               {"aggressive", SensitivityMode::aggressive}},
           "accurate or aggressive", options.sensitivity);
    choose(commandLine, "--floor",
           std::map<std::string, std::optional<SensitivityFloor>, std::less<>>{
               {"none", std::nullopt},
               {"off", SensitivityFloor::off()},
               {"accurate", SensitivityFloor::capped(SensitivityMode::accurate)},
               {"aggressive", SensitivityFloor::capped(SensitivityMode::aggressive)}},
           "none, off, accurate or aggressive", options.floor);
    return read;
}

}  // namespace orv::tools
