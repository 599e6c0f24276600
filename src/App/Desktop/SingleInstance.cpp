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
        bool hasSocket;
    };
    // The runtime folder first: its lock decides whose socket is there.
    const Guarded guarded[] = {
        {"runtime", userRuntimeDirectory(), true},
        {"settings", userDefaultsDirectory(), false},
        {"data", userDataDirectory(), false},
    };
    std::vector<std::filesystem::path> locked;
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
        if (each.hasSocket) {
            instance.folder_ = folder;
        }
        // One folder may be another's under a second name; a second lock on its file would be refused by our own.
        if (std::ranges::any_of(locked, [&folder](const std::filesystem::path& other) {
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
            instance.laterCopy_ = true;
            instance.locks_.clear();
            instance.holdsSocket_ = false;
            return instance;
        }
        instance.holdsSocket_ = instance.holdsSocket_ || each.hasSocket;
        instance.locks_.push_back(std::move(*attempt.lock));
        locked.push_back(folder);
    }
    return instance;
}

bool SingleInstance::handOver(LaunchRequest request) const {
    return folder_ && sendLocalRequest(*folder_ / kSocketFileName, toString(request), kHandOverTime);
}

std::unique_ptr<LocalRequestServer> SingleInstance::listen(std::function<void(LaunchRequest)> carryOut) const {
    if (!holdsSocket_) {
        return nullptr;
    }
    std::string whyNot;
    std::unique_ptr<LocalRequestServer> server = LocalRequestServer::listen(
        *folder_ / kSocketFileName,
        [carryOut = std::move(carryOut)](std::string_view text) {
            const std::optional<LaunchRequest> request = fromString<LaunchRequest>(text);
            if (request) {
                carryOut(*request);
            }
            return request.has_value();
        },
        whyNot);
    if (!server) {
        instanceLog().error("later copies cannot reach this one ({}); they exit without their request",
                            logPublic(whyNot));
    }
    return server;
}

}  // namespace orv
