// orvelandis-menu-entry EXECUTABLE
//
// Prints the applications menu's desktop entry for the program installed at EXECUTABLE. The install step runs it
// with the path under the prefix being installed to, so that the entry is quoted as the autostart entry is.

#include "App/Launch/DesktopEntry.hpp"
#include "Support/CommandLine.hpp"

#include <cstdlib>
#include <iostream>

namespace {

constexpr std::string_view kUsage =
    "usage: orvelandis-menu-entry EXECUTABLE\n"
    "\n"
    "Prints the applications menu's desktop entry that starts the program installed at EXECUTABLE.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace orv;
    const CommandLine commandLine = readCommandLine(std::vector<std::string>(argv + 1, argv + argc), {}, "EXECUTABLE");
    if (const auto status = answerEarly(commandLine, "orvelandis-menu-entry", kUsage, std::cout, std::cerr)) {
        return *status;
    }
    const std::optional<std::string> entry = orv::DesktopEntry::menuEntryText(commandLine.operand);
    if (!entry) {
        std::cerr << "orvelandis-menu-entry: a desktop entry cannot hold the path " << commandLine.operand << "\n";
        return EXIT_FAILURE;
    }
    std::cout << *entry;
    return EXIT_SUCCESS;
}
