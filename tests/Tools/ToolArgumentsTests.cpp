#include "Support/CommandLine.hpp"
#include "tools/replay/ReplayArguments.hpp"
#include "tools/tuning-harness/HarnessArguments.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orv::tools {
namespace {

// What a tool answers before doing anything: its exit status (none when it goes on) and the first line it
// printed, on standard output for help and on standard error for a problem.
struct Answer {
    std::optional<int> status;
    std::string firstLine;

    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& answer) {
    return out << (answer.status ? std::to_string(*answer.status) : "goes on") << " \"" << answer.firstLine << "\"";
}

Answer answerOf(const CommandLine& commandLine, std::string_view usage) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = answerEarly(commandLine, "tool", usage, out, err);
    std::istringstream printed(out.str().empty() ? err.str() : out.str());
    std::string firstLine;
    std::getline(printed, firstLine);
    return {status, firstLine};
}

TEST(ToolArguments, EachProblemIsNamedAndEndsTheToolWithStatusTwo) {
    const auto replay = [](const std::vector<std::string>& argv) {
        return answerOf(replay::readReplayArguments(argv).commandLine, replay::kReplayUsage);
    };
    const auto harness = [](const std::vector<std::string>& argv) {
        return answerOf(readHarnessArguments(argv).commandLine, kHarnessUsage);
    };
    const AcceptedOption flag{"--flag"};
    const auto optionsOnly = [&flag](const std::vector<std::string>& argv) {
        return answerOf(readCommandLine(argv, std::span(&flag, 1), kNoOperand), "usage: tool [--flag]\n");
    };
    const std::string replayUsage = "usage: orvelandis-replay [--layout en|ru] [--trace] [--key-interval MS] TEXT";
    const std::string harnessUsage = "usage: tuning-harness [--trigger T] [--sensitivity S] [--floor F] CORPUS";
    struct Case {
        const char* name;
        std::function<Answer(const std::vector<std::string>&)> read;
        std::vector<std::string> argv;
        Answer expected;
    };
    const std::vector<Case> cases = {
        {"help", replay, {"--help"}, {0, replayUsage}},
        {"short help after other arguments", replay, {"text", "--layout", "de", "-h"}, {0, replayUsage}},
        {"help of the harness, not a value", harness, {"--help"}, {0, harnessUsage}},
        {"help as an option's value", harness, {"--floor", "--help"}, {0, harnessUsage}},
        {"after --, -h is the text", replay, {"--", "-h"}, {std::nullopt, ""}},
        {"text starting with a dash after --", replay, {"--trace", "--", "-5 degrees"}, {std::nullopt, ""}},
        {"no text", replay, {"--trace"}, {2, "tool: no TEXT given"}},
        {"empty text", replay, {""}, {2, "tool: the TEXT is empty"}},
        {"two texts",
         replay,
         {"ghbdtn", "vbh"},
         {2, "tool: one TEXT only, but 2 were given (quote one that holds spaces)"}},
        {"unknown option", replay, {"--speed", "3", "text"}, {2, "tool: unknown option --speed"}},
        {"unknown short option", replay, {"-x", "text"}, {2, "tool: unknown option -x"}},
        {"missing value at the end", replay, {"text", "--layout"}, {2, "tool: --layout needs a value"}},
        {"option where the value belongs",
         replay,
         {"--layout", "--trace", "text"},
         {2, "tool: --layout needs a value"}},
        {"bad layout", replay, {"--layout", "de", "text"}, {2, "tool: bad value 'de' for --layout: en or ru"}},
        {"layout in capitals", replay, {"--layout", "RU", "text"}, {2, "tool: bad value 'RU' for --layout: en or ru"}},
        {"key interval with a unit",
         replay,
         {"--key-interval", "5ms", "text"},
         {2, "tool: bad value '5ms' for --key-interval: whole milliseconds from 0 to 10000"}},
        {"fractional key interval",
         replay,
         {"--key-interval", "1.5", "text"},
         {2, "tool: bad value '1.5' for --key-interval: whole milliseconds from 0 to 10000"}},
        {"negative key interval",
         replay,
         {"--key-interval", "-1", "text"},
         {2, "tool: bad value '-1' for --key-interval: whole milliseconds from 0 to 10000"}},
        {"key interval too long",
         replay,
         {"--key-interval", "10001", "text"},
         {2, "tool: bad value '10001' for --key-interval: whole milliseconds from 0 to 10000"}},
        {"key interval beyond int",
         replay,
         {"--key-interval", "99999999999", "text"},
         {2, "tool: bad value '99999999999' for --key-interval: whole milliseconds from 0 to 10000"}},
        {"no corpus", harness, {"--trigger", "boundary"}, {2, "tool: no CORPUS given"}},
        {"bad trigger",
         harness,
         {"--trigger", "space", "corpus.tsv"},
         {2, "tool: bad value 'space' for --trigger: boundary, preBoundary, manualDoubleTap or prefixCompletion"}},
        {"bad floor",
         harness,
         {"corpus.tsv", "--floor", "low"},
         {2, "tool: bad value 'low' for --floor: none, off, accurate or aggressive"}},
        {"missing sensitivity", harness, {"corpus.tsv", "--sensitivity"}, {2, "tool: --sensitivity needs a value"}},
        {"options only, none given", optionsOnly, {}, {std::nullopt, ""}},
        {"options only, an operand", optionsOnly, {"--flag", "x"}, {2, "tool: unexpected argument 'x'"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(c.argv), c.expected) << c.name;
    }
}

TEST(ToolArguments, AProblemShowsTheUsageLineAfterItsMessage) {
    CommandLine commandLine;
    commandLine.problem = "unknown option --speed";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(answerEarly(commandLine, "tool", "usage: tool TEXT\n\nMore help.\n", out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "tool: unknown option --speed\nusage: tool TEXT\n(tool --help describes the options)\n");
}

TEST(ToolArguments, WellFormedArgumentsGiveTheOptions) {
    const replay::ReplayArguments replay =
        replay::readReplayArguments({"--layout", "ru", "--trace", "--key-interval", "0", "руддщ "});
    EXPECT_EQ(replay.commandLine.problem, "");
    EXPECT_EQ(replay.options.layout, Layout::ru);
    EXPECT_TRUE(replay.options.trace);
    EXPECT_EQ(replay.options.keyIntervalMs, 0);
    EXPECT_EQ(replay.options.text, "руддщ ");
    EXPECT_EQ(replay::readReplayArguments({"text"}).options.keyIntervalMs, replay::kDefaultKeyIntervalMs);

    const HarnessArguments harness = readHarnessArguments(
        {"corpus.tsv", "--trigger", "preBoundary", "--sensitivity", "aggressive", "--floor", "off"});
    EXPECT_EQ(harness.commandLine.problem, "");
    EXPECT_EQ(harness.options.corpusPath, "corpus.tsv");
    EXPECT_EQ(harness.options.trigger, TriggerSource::preBoundary);
    EXPECT_EQ(harness.options.sensitivity, SensitivityMode::aggressive);
    EXPECT_EQ(harness.options.floor, TriggerDecision::SensitivityFloor::off());
}

}  // namespace
}  // namespace orv::tools
