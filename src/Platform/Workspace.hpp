#pragma once

#include <filesystem>
#include <string_view>

namespace orv {

// The desktop's shell: opens URLs in the application that handles them and shows files in the file
// manager. Both are requests; callers never act on whether the desktop honoured them.
class Workspace {
public:
    virtual ~Workspace() = default;

    virtual void openUrl(std::string_view url) = 0;
    // Brings the file manager forward with this one item selected.
    virtual void revealInFileViewer(const std::filesystem::path& item) = 0;
};

}  // namespace orv
