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
// runtime folder, and listens on a socket beside each; a later copy hands its launch request over beside the
// first lock it finds held, and exits.
// The headless demonstration keeps nothing on disk and takes no part. Main thread, once the application
// object exists.
class SingleInstance {
public:
    // How long a later copy waits for the running one, which may still be starting.
    static constexpr std::chrono::seconds kHandOverTime{10};

    // Takes the locks unless another copy holds one of them. A lock that cannot be tried at all (no private
    // folder for it) is done without, which the log says.
    static SingleInstance claim();

    bool isLaterCopy() const { return laterCopyOf_.has_value(); }
    // A later copy's request, handed to the running copy; whether that carried it out.
    bool handOver(LaunchRequest request) const;
    // The first copy carries out later copies' requests while the servers live, one beside each lock it holds;
    // none where no socket can be made, which the log says. Keep them no longer than what `carryOut` reaches, and
    // this object (the locks) until the program's files are written.
    [[nodiscard]] std::vector<std::unique_ptr<LocalRequestServer>> listen(
        const std::function<void(LaunchRequest)>& carryOut) const;

private:
    SingleInstance() = default;

    std::vector<ExclusiveFileLock> locks_;
    // Where this copy holds its locks, so the sockets there are its own.
    std::vector<std::filesystem::path> lockedFolders_;
    // A later copy: the folder whose lock the running copy holds, where it listens.
    std::optional<std::filesystem::path> laterCopyOf_;
};

}  // namespace orv
