#pragma once

#include "App/Desktop/LaunchRequest.hpp"
#include "Platform/Linux/ExclusiveFileLock.hpp"
#include "Platform/Qt/LocalRequestServer.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

// One running copy of the program per set of files: two would write the same settings and clipboard history
// files over each other, each deleting the payloads the other added. The first copy holds a lock in each
// folder whose files it writes (settings and data), whatever the session's runtime folder, and one in the
// runtime folder, where it listens on a socket; a later copy hands its launch request over there and exits.
// The headless demonstration keeps nothing on disk and takes no part. Main thread, once the application
// object exists.
class SingleInstance {
public:
    // How long a later copy waits for the running one, which may still be starting.
    static constexpr std::chrono::seconds kHandOverTime{10};

    // Takes the locks unless another copy holds one of them. A lock that cannot be tried at all (no private
    // folder for it) is done without, which the log says.
    static SingleInstance claim();

    bool isLaterCopy() const { return laterCopy_; }
    // A later copy's request, handed to the running copy; whether that carried it out.
    bool handOver(LaunchRequest request) const;
    // The first copy carries out later copies' requests while the server lives; none when there is no lock
    // to serve for or no socket can be made. Keep it no longer than what `carryOut` reaches, and this object
    // (the lock) until the program's files are written.
    [[nodiscard]] std::unique_ptr<LocalRequestServer> listen(std::function<void(LaunchRequest)> carryOut) const;

private:
    SingleInstance() = default;

    // The runtime folder, where the running copy listens.
    std::optional<std::filesystem::path> folder_;
    std::vector<ExclusiveFileLock> locks_;
    // This copy holds the runtime folder's lock, so the socket there is its own.
    bool holdsSocket_ = false;
    bool laterCopy_ = false;
};

}  // namespace orv
