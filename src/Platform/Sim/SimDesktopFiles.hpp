#pragma once

#include "Platform/DesktopFiles.hpp"
#include "Platform/ApplicationBundles.hpp"
#include "Support/MainQueue.hpp"

#include <string>
#include <vector>

namespace orv {

struct SimDesktop;

// The simulated files, their icons and the Trash, and the applications among them. Completions come on a later
// turn of the main queue. Records every request that changes something, in order.
class SimDesktopFiles final : public DesktopFiles, public ApplicationBundles {
public:
    SimDesktopFiles(SimDesktop& desktop, MainQueue& mainQueue) : desktop_(desktop), mainQueue_(mainQueue) {}

    bool exists(const std::filesystem::path& item) const override;
    std::optional<std::string> iconName(const std::filesystem::path& item) const override;
    std::filesystem::path trashFolder() const override;
    void moveToTrash(const std::filesystem::path& item, TrashCompletion completion) override;
    std::optional<std::string> emptyTrash() override;

    std::optional<std::filesystem::path> applicationPath(std::string_view bundleIdentifier) const override;
    void openApplication(const std::filesystem::path& application, OpenCompletion completion) override;

    const std::vector<std::string>& requests() const { return requests_; }

private:
    SimDesktop& desktop_;
    MainQueue& mainQueue_;
    std::vector<std::string> requests_;
};

}  // namespace orv
