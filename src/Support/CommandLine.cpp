#include "Support/CommandLine.hpp"

#include <algorithm>
#include <optional>
#include <ostream>

namespace orv {
namespace {

bool looksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

void CommandLine::rejectValue(std::string_view option, std::string_view expected) {
    const auto given = options.find(option);
    problem = "bad value '" + (given == options.end() ? std::string() : given->second) + "' for " +
              std::string(option) + ": " + std::string(expected);
}

CommandLine readCommandLine(const std::vector<std::string>& arguments, std::span<const AcceptedOption> accepted,
                            std::string_view operandName) {
    CommandLine commandLine;
    if (std::any_of(arguments.begin(), std::find(arguments.begin(), arguments.end(), "--"),
                    [](const std::string& argument) { return argument == "-h" || argument == "--help"; })) {
        commandLine.help = true;
        return commandLine;
    }
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size() && commandLine.problem.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !looksLikeOption(argument)) {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const auto option = std::find_if(accepted.begin(), accepted.end(),
                                         [&](const AcceptedOption& known) { return known.name == argument; });
        if (option == accepted.end()) {
            commandLine.problem = "unknown option " + argument;
        } else if (!option->takesValue) {
            commandLine.options[argument] = "";
        } else if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
            // A long option where the value belongs means the value was left out; "-1" is a value, if a bad one.
            commandLine.problem = argument + " needs a value";
        } else {
            commandLine.options[argument] = arguments[++i];
        }
    }
    if (!commandLine.problem.empty()) {
        return commandLine;
    }
    if (operandName == kNoOperand) {
        if (!operands.empty()) {
            commandLine.problem = "unexpected argument '" + operands.front() + "'";
        }
        return commandLine;
    }
    if (operands.empty()) {
        commandLine.problem = "no " + std::string(operandName) + " given";
    } else if (operands.size() > 1) {
        commandLine.problem = "one " + std::string(operandName) + " only, but " + std::to_string(operands.size()) +
                              " were given (quote one that holds spaces)";
    } else if (operands.front().empty()) {
        commandLine.problem = "the " + std::string(operandName) + " is empty";
    } else {
        commandLine.operand = operands.front();
    }
    return commandLine;
}

std::optional<int> answerEarly(const CommandLine& commandLine, std::string_view tool, std::string_view usage,
                               std::ostream& out, std::ostream& err) {
    if (commandLine.help) {
        out << usage;
        return 0;
    }
    if (!commandLine.problem.empty()) {
        // The usage line only; --help has the rest.
        err << tool << ": " << commandLine.problem << "\n"
            << usage.substr(0, usage.find('\n') + 1) << "(" << tool << " --help describes the options)\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace orv
