#include "App/Desktop/SingleInstance.hpp"

#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr const char* kLockFileName = "instance.lock";
constexpr const char* kSocketFileName = "instance.socket";

Log instanceLog() {
    return Log(std::string(kBundleIdentifier), "single-instance");
}

}  // namespace

SingleInstance SingleInstance::claim() {
    SingleInstance instance;
    struct Guarded {
        const char* what;
        std::optional<std::filesystem::path> folder;
    };
    // The runtime folder first: a later copy of the same session reaches the running one there.
    const Guarded guarded[] = {
        {"runtime", userRuntimeDirectory()},
        {"settings", userDefaultsDirectory()},
        {"data", userDataDirectory()},
    };
    for (const Guarded& each : guarded) {
        if (!each.folder) {
            instanceLog().error("no {} folder to keep a lock in: other copies may run beside this one",
                                logPublic(each.what));
            continue;
        }
        const std::filesystem::path& folder = *each.folder;
        if (const std::error_code error = ensurePrivateDirectory(folder)) {
            instanceLog().error("cannot make {} ({}): other copies may run beside this one", logPublic(folder.string()),
                                logPublic(error.message()));
            continue;
        }
        // One folder may be another's under a second name; a second lock on its file would be refused by our own.
        if (std::ranges::any_of(instance.lockedFolders_, [&folder](const std::filesystem::path& other) {
                std::error_code ignored;
                return std::filesystem::equivalent(folder, other, ignored);
            })) {
            continue;
        }
        FileLockAttempt attempt = FileLockAttempt::tryLock(folder / kLockFileName);
        if (attempt.error) {
            instanceLog().error("cannot lock {} ({}): other copies may run beside this one",
                                logPublic((folder / kLockFileName).string()), logPublic(attempt.error.message()));
            continue;
        }
        if (!attempt.lock) {
            // The running copy listens beside each lock it holds: this one is reached whatever runtime folder
            // either copy was given.
            instance.laterCopyOf_ = folder;
            instance.locks_.clear();
            instance.lockedFolders_.clear();
            return instance;
        }
        instance.locks_.push_back(std::move(*attempt.lock));
        instance.lockedFolders_.push_back(folder);
    }
    return instance;
}

bool SingleInstance::handOver(LaunchRequest request) const {
    return laterCopyOf_ && sendLocalRequest(*laterCopyOf_ / kSocketFileName, toString(request), kHandOverTime);
}

std::vector<std::unique_ptr<LocalRequestServer>> SingleInstance::listen(
    const std::function<void(LaunchRequest)>& carryOut) const {
    std::vector<std::unique_ptr<LocalRequestServer>> servers;
    for (const std::filesystem::path& folder : lockedFolders_) {
        std::string whyNot;
        std::unique_ptr<LocalRequestServer> server = LocalRequestServer::listen(
            folder / kSocketFileName,
            [carryOut](std::string_view text) {
                const std::optional<LaunchRequest> request = fromString<LaunchRequest>(text);
                if (request) {
                    carryOut(*request);
                }
                return request.has_value();
            },
            whyNot);
        if (server) {
            servers.push_back(std::move(server));
        } else {
            instanceLog().error("later copies cannot reach this one through {} ({}); they exit without their request",
                                logPublic(folder.string()), logPublic(whyNot));
        }
    }
    return servers;
}

}  // namespace orv
