#pragma once

#include "Platform/Workspace.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {

// The desktop's shell as freedesktop.org desktops offer it: the file manager on the session bus
// (org.freedesktop.FileManager1) shows an item selected, and the desktop's opener (xdg-open) opens URLs, and
// the item's folder where no file manager answers. Where the opener cannot open that either, the user is told where
// the item is. Paths go to both as file URIs, never on a command line, so no file name can pass for an option. Main
// thread only.
class DesktopWorkspace final : public Workspace {
public:
    struct Collaborators {
        // Asks the file manager on the session bus to show the items (file URIs) selected. `unanswered` runs on
        // a later turn of the main loop when none took the request: no session bus, no file manager offering
        // the service, or an error in reply.
        std::function<void(const std::vector<std::string>& uris, std::function<void()> unanswered)> showItems;
        // Starts the desktop's opener on the URI; it may run as long as what it opened. `failed` runs on a later
        // turn of the main loop when the opener could not be started or could not open it, as where it finds no
        // application for the URI.
        std::function<void(const std::string& uri, std::function<void()> failed)> open;
        // Tells the user that no file manager could show the item, and where it is.
        std::function<void(const std::filesystem::path& item)> cannotShow;
    };

    explicit DesktopWorkspace(Collaborators collaborators) : collaborators_(std::move(collaborators)) {}

    void openUrl(std::string_view url) override;
    void revealInFileViewer(const std::filesystem::path& item) override;

    // The file URI of the path, made absolute, with every byte but the unreserved characters and the slashes
    // percent-encoded: "/home/ann/My Notes" is "file:///home/ann/My%20Notes".
    static std::string fileUri(const std::filesystem::path& path);

private:
    void openWithDesktop(const std::string& uri, std::function<void()> failed) const;

    Collaborators collaborators_;
    // The file manager may answer after the workspace has gone.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
