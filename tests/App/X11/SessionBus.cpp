#include "App/X11/SessionBus.hpp"

#include <cstdlib>
#include <thread>

namespace orv::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStartTime = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

}  // namespace

std::optional<SessionBus> SessionBus::start(const Environment& environment, std::string& whyNot,
                                            const std::optional<std::string>& socket) {
    std::vector<std::string> arguments{"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"};
    if (socket) {
        arguments.push_back("--address=unix:path=" + *socket);
    }
    std::optional<ChildProcess> daemon = ChildProcess::start(arguments, environment, whyNot);
    if (!daemon) {
        return std::nullopt;
    }
    std::optional<std::string> address = daemon->readLine(Clock::now() + kStartTime);
    if (!address || address->empty()) {
        whyNot = "dbus-daemon did not start";
        return std::nullopt;
    }
    Environment busEnvironment = environment;
    busEnvironment["DBUS_SESSION_BUS_ADDRESS"] = *address;
    return SessionBus(std::move(*daemon), std::move(*address), std::move(busEnvironment));
}

std::string SessionBus::accessibilityBusAddress() const {
    // The reply reads `string "ADDRESS"`.
    const std::string reply =
        call(address_, {"--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
    const std::size_t start = reply.find('"') + 1;
    return start == 0 ? std::string() : reply.substr(start, reply.rfind('"') - start);
}

bool SessionBus::focusListenedToBy(Clock::time_point deadline) const {
    const std::string accessibilityBus = accessibilityBusAddress();
    while (!accessibilityBus.empty() && Clock::now() < deadline) {
        const std::string listeners =
            call(accessibilityBus, {"--print-reply", "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                    "org.a11y.atspi.Registry.GetRegisteredEvents"});
        if (listeners.find("\"Object:StateChanged:Focused\"") != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

std::optional<pid_t> SessionBus::accessibilityRegistryProcess() const {
    const std::string accessibilityBus = accessibilityBusAddress();
    if (accessibilityBus.empty()) {
        return std::nullopt;
    }
    // The reply reads `uint32 PROCESS`.
    const std::string reply =
        call(accessibilityBus, {"--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.a11y.atspi.Registry"});
    const std::size_t number = reply.find("uint32 ");
    if (number == std::string::npos) {
        return std::nullopt;
    }
    const long process = std::strtol(reply.c_str() + number + 7, nullptr, 10);
    return process > 0 ? std::optional<pid_t>(static_cast<pid_t>(process)) : std::nullopt;
}

std::string SessionBus::call(const std::string& bus, const std::vector<std::string>& method) const {
    std::vector<std::string> arguments{"/usr/bin/dbus-send", "--bus=" + bus};
    arguments.insert(arguments.end(), method.begin(), method.end());
    std::string whyNot;
    std::optional<ChildProcess> client = ChildProcess::start(arguments, environment_, whyNot);
    if (!client) {
        return {};
    }
    std::string printed;
    const auto deadline = Clock::now() + kStartTime;
    while (const std::optional<std::string> line = client->readLine(deadline)) {
        printed += *line + "\n";
    }
    return printed;
}

}  // namespace orv::test
