#pragma once

#include "App/Desktop/LaunchRequest.hpp"
#include "Platform/Linux/ExclusiveFileLock.hpp"
#include "Platform/Qt/LocalRequestServer.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace orv {

// One running copy of the program per user: two would write the same settings and clipboard history files
// over each other, each deleting the payloads the other added. The first copy holds a lock in the user's
// runtime folder and listens on a socket beside it; a later copy hands its launch request over there and
// exits. The headless demonstration keeps nothing on disk and takes no part. Main thread, once the
// application object exists.
class SingleInstance {
public:
    // How long a later copy waits for the running one, which may still be starting.
    static constexpr std::chrono::seconds kHandOverTime{10};

    // Takes the lock unless another copy holds it. When it cannot be tried at all (no private folder for it),
    // this copy runs as the only one and says why in its log.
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

    std::optional<std::filesystem::path> folder_;
    std::optional<ExclusiveFileLock> lock_;
    bool laterCopy_ = false;
};

}  // namespace orv
