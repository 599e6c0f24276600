#pragma once

#include "Platform/Workspace.hpp"

#include <string>
#include <vector>

namespace orv {

// Records the URLs the program asks to open and the items it asks to reveal, in order.
class SimWorkspace final : public Workspace {
public:
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::filesystem::path>& revealedItems() const { return revealedItems_; }

    void openUrl(std::string_view url) override { openedUrls_.emplace_back(url); }
    void revealInFileViewer(const std::filesystem::path& item) override { revealedItems_.push_back(item); }

private:
    std::vector<std::string> openedUrls_;
    std::vector<std::filesystem::path> revealedItems_;
};

}  // namespace orv
