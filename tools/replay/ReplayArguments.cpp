#include "tools/replay/ReplayArguments.hpp"

#include <array>
#include <charconv>
#include <string>

namespace orv::replay {
namespace {

constexpr std::array<AcceptedOption, 3> kOptions{
    {{"--layout", true}, {"--trace", false}, {"--key-interval", true}}};

// Whole milliseconds in range, digits only: "5ms", "1.5" and "-1" are refused.
std::optional<int> keyInterval(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size() ||
        value > kLongestKeyIntervalMs) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

const std::string_view kReplayUsage =
    "usage: orvelandis-replay [--layout en|ru] [--trace] [--key-interval MS] TEXT\n"
    "\n"
    "Types TEXT key by key, as a person would, through the program into a simulated text field,\n"
    "then prints what the field holds and the input source selected. A word is judged at its boundary, so\n"
    "end TEXT with a space to have its last word judged too.\n"
    "  --layout en|ru      the layout whose keys type TEXT: US English (default) or Russian\n"
    "  --trace             print each word's verdict, each outcome and each correction\n"
    "  --key-interval MS   whole milliseconds between keys, 0 to 10000 (default 80, a quick typist);\n"
    "                      0 types at once, for long texts\n"
    "  -h, --help          show this help\n";

ReplayArguments readReplayArguments(const std::vector<std::string>& arguments) {
    ReplayArguments read{readCommandLine(arguments, kOptions, "TEXT"), {}};
    CommandLine& commandLine = read.commandLine;
    ReplayOptions& options = read.options;
    if (!commandLine.problem.empty() || commandLine.help) {
        return read;
    }
    options.text = commandLine.operand;
    options.trace = commandLine.has("--trace");
    if (const auto given = commandLine.options.find("--layout"); given != commandLine.options.end()) {
        const std::optional<Layout> layout = fromString<Layout>(given->second);
        if (!layout) {
            commandLine.rejectValue("--layout", "en or ru");
            return read;
        }
        options.layout = *layout;
    }
    if (const auto given = commandLine.options.find("--key-interval"); given != commandLine.options.end()) {
        const std::optional<int> interval = keyInterval(given->second);
        if (!interval) {
            commandLine.rejectValue("--key-interval",
                                    "whole milliseconds from 0 to " + std::to_string(kLongestKeyIntervalMs));
            return read;
        }
        options.keyIntervalMs = *interval;
    }
    return read;
}

}  // namespace orv::replay
