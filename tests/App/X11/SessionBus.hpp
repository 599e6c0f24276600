#pragma once

#include "App/X11/ChildProcess.hpp"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

namespace orv::test {

// A private session bus for one test. The accessibility bus and its registry (at-spi2-core) start on it when
// a program first asks for them, in the bus's environment, and stop with it. Stopped when the object goes.
class SessionBus {
public:
    using Environment = std::map<std::string, std::optional<std::string>>;

    // The environment is that of the bus and of the programs it starts, applied as for a ChildProcess; give it
    // a DISPLAY and an XDG_RUNTIME_DIR of the test's. The bus listens on the socket when one is given. None,
    // with the reason in `whyNot`, when dbus-daemon is missing or does not start.
    static std::optional<SessionBus> start(const Environment& environment, std::string& whyNot,
                                           const std::optional<std::string>& socket = std::nullopt);

    // For DBUS_SESSION_BUS_ADDRESS.
    const std::string& address() const { return address_; }

    // Whether a program listens to the focus events of the accessibility bus by the deadline, as one that
    // follows the focus does once it is ready.
    bool focusListenedToBy(std::chrono::steady_clock::time_point deadline) const;
    // The process of the accessibility bus's registry, once it runs; none when it does not.
    std::optional<pid_t> accessibilityRegistryProcess() const;

private:
    SessionBus(ChildProcess daemon, std::string address, Environment environment)
        : daemon_(std::move(daemon)), address_(std::move(address)), environment_(std::move(environment)) {}

    // The accessibility bus's address, asking for which starts it as it does for every program; empty when the
    // session bus does not tell it.
    std::string accessibilityBusAddress() const;
    // What a D-Bus client prints of the reply to one method call, in the bus's environment.
    std::string call(const std::string& bus, const std::vector<std::string>& method) const;

    ChildProcess daemon_;
    std::string address_;
    Environment environment_;
};

}  // namespace orv::test
