#include "App/Desktop/ProgramArguments.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace orv {
namespace {

// A mistyped option must stop the program before it grabs the keys of the session.
TEST(ProgramArguments, OnlyTheProgramsOwnOptionsLetItStart) {
    struct Case {
        std::vector<std::string> argv;
        // The exit status before starting (none when it starts) and the first line printed.
        std::optional<int> status;
        std::string firstLine;
        bool simulated = false;
        LaunchRequest request = LaunchRequest::reopen;
    };
    const Case cases[] = {
        {{}, std::nullopt, ""},
        {{"--simulated"}, std::nullopt, "", true},
        {{"--at-login"}, std::nullopt, "", false, LaunchRequest::none},
        {{"--help"}, 0, "usage: orvelandis [--simulated] [--at-login]"},
        {{"--simulated", "-h"}, 0, "usage: orvelandis [--simulated] [--at-login]"},
        {{"--simulatd"}, 2, "orvelandis: unknown option --simulatd"},
        {{"-simulated"}, 2, "orvelandis: unknown option -simulated"},
        {{"simulated"}, 2, "orvelandis: unexpected argument 'simulated'"},
    };
    for (const Case& c : cases) {
        const ProgramArguments read = readProgramArguments(c.argv);
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status = answerEarly(read.commandLine, "orvelandis", kProgramUsage, out, err);
        std::istringstream printed(out.str() + err.str());
        std::string firstLine;
        std::getline(printed, firstLine);
        const std::string label = c.argv.empty() ? "(none)" : c.argv.front();
        EXPECT_EQ(status, c.status) << label;
        EXPECT_EQ(firstLine, c.firstLine) << label;
        if (!status) {
            EXPECT_EQ(read.simulatedAsked, c.simulated) << label;
            EXPECT_EQ(read.request, c.request) << label;
        }
    }
}

}  // namespace
}  // namespace orv
