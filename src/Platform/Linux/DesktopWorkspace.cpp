#include "Platform/Linux/DesktopWorkspace.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/FileUrl.hpp"
#include "Support/Log.hpp"

#include <system_error>
#include <utility>

namespace orv {
namespace {

const Log& workspaceLog() {
    static const Log log(std::string(kBundleIdentifier), "workspace");
    return log;
}

// The path from the current folder when it is relative, as a file URI needs; as given when that fails.
std::filesystem::path absolutePath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

}  // namespace

void DesktopWorkspace::openUrl(std::string_view url) {
    openWithDesktop(std::string(url), nullptr);
}

void DesktopWorkspace::revealInFileViewer(const std::filesystem::path& item) {
    const std::filesystem::path shown = absolutePath(item);
    auto openFolder = [this, alive = std::weak_ptr(liveness_), shown] {
        if (!alive.lock()) {
            return;
        }
        workspaceLog().info("No file manager answered on the session bus; opening the folder instead");
        openWithDesktop(fileUri(shown.parent_path()), [this, alive, shown] {
            if (alive.lock()) {
                collaborators_.cannotShow(shown);
            }
        });
    };
    collaborators_.showItems({fileUri(shown)}, std::move(openFolder));
}

std::string DesktopWorkspace::fileUri(const std::filesystem::path& path) {
    return fileUrlString(absolutePath(path));
}

void DesktopWorkspace::openWithDesktop(const std::string& uri, std::function<void()> failed) const {
    collaborators_.open(uri, [uri, failed = std::move(failed)] {
        workspaceLog().error("The desktop's opener could not be started, or could not open {}", logPrivate(uri));
        if (failed) {
            failed();
        }
    });
}

}  // namespace orv
