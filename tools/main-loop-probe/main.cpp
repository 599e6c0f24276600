// orv-main-loop-probe [--seconds N] [--every MS] SOCKET
//
// Asks the running program, at its instance socket SOCKET, to do nothing, every MS milliseconds (10 by default)
// for N seconds (10 by default), and prints how long each answer took. The program reads and answers the
// request on its main loop, so a request waits while the loop is busy: the longest round trip is about the
// longest the program held its loop up meanwhile.

#include "Support/CommandLine.hpp"
#include "tools/main-loop-probe/RoundTrips.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view kUsage =
    "usage: orv-main-loop-probe [--seconds N] [--every MS] SOCKET\n"
    "\n"
    "Sends the running program's instance socket SOCKET a request that does nothing every MS milliseconds (10)\n"
    "for N seconds (10), and prints the round trips through its main loop: the median, p90, p99 and longest, and\n"
    "how many took over 50 ms.\n";

constexpr std::array<orv::AcceptedOption, 2> kOptions{{{"--seconds", true}, {"--every", true}}};

// What a later copy started without a request hands over: the program reads it and does nothing.
constexpr std::string_view kNothing = "none\n";

std::optional<long> positiveNumber(const std::string& text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// Whether the program answered the request sent over a new connection.
bool roundTrip(const std::string& socketFile) {
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketFile.c_str(), sizeof(address.sun_path) - 1);
    bool answered = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                    write(connection, kNothing.data(), kNothing.size()) == static_cast<ssize_t>(kNothing.size());
    char byte = 0;
    while (answered && byte != '\n') {
        answered = read(connection, &byte, 1) == 1;
    }
    close(connection);
    return answered;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orv::tools;
    orv::CommandLine commandLine = orv::readCommandLine(std::vector<std::string>(argv + 1, argv + argc), kOptions, "SOCKET");
    const std::optional<long> seconds =
        commandLine.has("--seconds") ? positiveNumber(commandLine.options["--seconds"]) : 10;
    const std::optional<long> every = commandLine.has("--every") ? positiveNumber(commandLine.options["--every"]) : 10;
    if (!seconds) {
        commandLine.rejectValue("--seconds", "a whole number of seconds");
    } else if (!every) {
        commandLine.rejectValue("--every", "a whole number of milliseconds");
    }
    if (const auto status = answerEarly(commandLine, "orv-main-loop-probe", kUsage, std::cout, std::cerr)) {
        return *status;
    }
    if (commandLine.operand.size() >= sizeof(sockaddr_un::sun_path)) {
        std::cerr << "orv-main-loop-probe: the socket's path is too long\n";
        return EXIT_FAILURE;
    }
    RoundTrips trips;
    const auto end = Clock::now() + std::chrono::seconds(*seconds);
    for (auto next = Clock::now(); next < end; next += std::chrono::milliseconds(*every)) {
        std::this_thread::sleep_until(next);
        const auto sent = Clock::now();
        if (roundTrip(commandLine.operand)) {
            trips.answered.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent));
        } else {
            ++trips.unanswered;
        }
        // A round trip longer than the interval takes the requests it held up with it: the next goes at once.
        next = std::max(next, Clock::now() - std::chrono::milliseconds(*every));
    }
    std::cout << summarize(std::move(trips), 50ms);
    return EXIT_SUCCESS;
}
