#include "Platform/Linux/DesktopWorkspace.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/FileUrl.hpp"
#include "Support/Log.hpp"

#include <system_error>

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
    openWithDesktop(std::string(url));
}

void DesktopWorkspace::revealInFileViewer(const std::filesystem::path& item) {
    const std::filesystem::path shown = absolutePath(item);
    auto openFolder = [this, alive = std::weak_ptr(liveness_), folder = fileUri(shown.parent_path())] {
        if (alive.lock()) {
            workspaceLog().info("No file manager answered on the session bus; opening the folder instead");
            openWithDesktop(folder);
        }
    };
    collaborators_.showItems({fileUri(shown)}, std::move(openFolder));
}

std::string DesktopWorkspace::fileUri(const std::filesystem::path& path) {
    return fileUrlString(absolutePath(path));
}

void DesktopWorkspace::openWithDesktop(const std::string& uri) const {
    if (!collaborators_.open(uri)) {
        workspaceLog().error("The desktop's opener could not be started for {}", logPrivate(uri));
    }
}

}  // namespace orv
