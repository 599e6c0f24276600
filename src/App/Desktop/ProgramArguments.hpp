#pragma once

#include "App/Desktop/LaunchRequest.hpp"
#include "Support/CommandLine.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The program's command line, read by the rules its tools share: a mistyped option stops the program
// before it takes any keys.
struct ProgramArguments {
    CommandLine commandLine;
    bool simulatedAsked = false;
    LaunchRequest request = LaunchRequest::reopen;
};

// The program's help, from ProgramUsage.txt, which scripts/run also reads to answer before it builds anything.
extern const std::string_view kProgramUsage;

// The arguments after the program's own name.
ProgramArguments readProgramArguments(const std::vector<std::string>& arguments);

}  // namespace orv
