#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The argument rules the program and its tools share, so that they all answer alike.

namespace orv {

// An option a tool accepts: a flag such as "--trace", or one followed by its value, as "--layout ru".
struct AcceptedOption {
    std::string_view name;
    bool takesValue = false;
};

// The arguments as read. -h and --help ask for help wherever they stand; an option the tool does not know
// or one without its value is a problem, as is any number of operands but one, and an empty one (for a
// program that takes no operand, any operand). "--" ends the options, so an operand may start with "-".
struct CommandLine {
    bool help = false;
    // Empty when the arguments are well formed.
    std::string problem;
    // The options given, with their values; a flag has an empty value. A repeated option keeps its last value.
    std::map<std::string, std::string, std::less<>> options;
    std::string operand;

    bool has(std::string_view option) const { return options.contains(option); }
    // Records that the value given to the option is not one the tool takes; `expected` says what it takes.
    void rejectValue(std::string_view option, std::string_view expected);
};

// `operandName` is what the usage line calls the operand, for the messages; kNoOperand for a program that takes
// options only.
inline constexpr std::string_view kNoOperand;

CommandLine readCommandLine(const std::vector<std::string>& arguments, std::span<const AcceptedOption> accepted,
                            std::string_view operandName);

// Help (the whole usage text) goes to standard output and ends the tool with success; a problem goes to
// standard error with the usage line and ends it with status 2. Nothing when the tool goes on.
std::optional<int> answerEarly(const CommandLine& commandLine, std::string_view tool, std::string_view usage,
                               std::ostream& out, std::ostream& err);

}  // namespace orv
