#include "Platform/Sim/SimDesktopFiles.hpp"

#include "Platform/Sim/SimDesktop.hpp"

namespace orv {

bool SimDesktopFiles::exists(const std::filesystem::path& item) const {
    return desktop_.files.items.contains(item);
}

std::optional<std::string> SimDesktopFiles::iconName(const std::filesystem::path& item) const {
    const auto found = desktop_.files.items.find(item);
    return found == desktop_.files.items.end() ? std::nullopt : std::optional(found->second.iconName);
}

std::filesystem::path SimDesktopFiles::trashFolder() const {
    return desktop_.files.trashFolder();
}

void SimDesktopFiles::moveToTrash(const std::filesystem::path& item, TrashCompletion completion) {
    requests_.push_back("moveToTrash " + item.string());
    const bool moved = desktop_.files.moveToTrash(item);
    mainQueue_.async([moved, completion = std::move(completion)] {
        completion(moved ? std::nullopt : std::optional<std::string>("The item could not be moved to the Trash."));
    });
}

std::optional<std::string> SimDesktopFiles::emptyTrash() {
    requests_.push_back("emptyTrash");
    if (!desktop_.files.emptyTrash()) {
        return "The Trash could not be emptied.";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> SimDesktopFiles::applicationPath(std::string_view bundleIdentifier) const {
    return desktop_.files.applicationPath(std::string(bundleIdentifier));
}

void SimDesktopFiles::openApplication(const std::filesystem::path& application, OpenCompletion completion) {
    requests_.push_back("openApplication " + application.string());
    const auto found = desktop_.files.items.find(application);
    if (found == desktop_.files.items.end() || !found->second.bundleIdentifier) {
        mainQueue_.async([completion = std::move(completion)] {
            completion(std::optional<std::string>("The application cannot be opened."), std::nullopt);
        });
        return;
    }
    SimApplication& opened = desktop_.applications.activate(*found->second.bundleIdentifier);
    opened.bundlePath = application;
    opened.hidden = false;
    if (opened.localizedName.empty()) {
        opened.localizedName = application.stem().string();
    }
    mainQueue_.async([completion = std::move(completion), process = opened.processIdentifier] {
        completion(std::nullopt, process);
    });
}

}  // namespace orv
