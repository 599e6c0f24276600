#include "App/Desktop/SingleInstance.hpp"

#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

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
    const std::optional<std::filesystem::path> folder = userRuntimeDirectory();
    if (!folder) {
        instanceLog().error("no runtime or data folder to keep the lock in: other copies may run beside this one");
        return instance;
    }
    if (const std::error_code error = ensurePrivateDirectory(*folder)) {
        instanceLog().error("cannot make {} ({}): other copies may run beside this one", logPublic(folder->string()),
                            logPublic(error.message()));
        return instance;
    }
    FileLockAttempt attempt = FileLockAttempt::tryLock(*folder / kLockFileName);
    if (attempt.error) {
        instanceLog().error("cannot lock {} ({}): other copies may run beside this one",
                            logPublic((*folder / kLockFileName).string()), logPublic(attempt.error.message()));
        return instance;
    }
    instance.folder_ = folder;
    instance.laterCopy_ = !attempt.lock;
    if (attempt.lock) {
        instance.lock_.emplace(std::move(*attempt.lock));
    }
    return instance;
}

bool SingleInstance::handOver(LaunchRequest request) const {
    return folder_ && sendLocalRequest(*folder_ / kSocketFileName, toString(request), kHandOverTime);
}

std::unique_ptr<LocalRequestServer> SingleInstance::listen(std::function<void(LaunchRequest)> carryOut) const {
    if (!lock_) {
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
