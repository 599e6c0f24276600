#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orv {

// Files and folders as the desktop shows them, and the user's Trash. Main thread only.
class DesktopFiles {
public:
    // Called later, on the main queue, with the error's description when the move failed.
    using TrashCompletion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~DesktopFiles() = default;

    virtual bool exists(const std::filesystem::path& item) const = 0;
    // The icon the file manager shows for the item (an icon-theme name or an image file); none when it has none.
    virtual std::optional<std::string> iconName(const std::filesystem::path& item) const = 0;

    virtual std::filesystem::path trashFolder() const = 0;
    virtual void moveToTrash(const std::filesystem::path& item, TrashCompletion completion) = 0;
    // Erases everything in the Trash; the error's description when it could not.
    virtual std::optional<std::string> emptyTrash() = 0;
};

}  // namespace orv
