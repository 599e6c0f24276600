#include "Platform/X11/XcbPrimarySelection.hpp"

#include "Platform/Linux/SelectionContent.hpp"
#include "Platform/X11/XcbSelectionSource.hpp"
#include "Support/Completion.hpp"

#include <utility>

namespace orv {

XcbPrimarySelection::XcbPrimarySelection(std::string displayName, MainQueue& mainQueue)
    : displayName_(std::move(displayName)), mainQueue_(mainQueue) {}

XcbPrimarySelection::~XcbPrimarySelection() = default;

Task<std::optional<std::string>> XcbPrimarySelection::selectedText(std::size_t longestText) {
    // Only the work holds the completion, so a task whose answer never comes is freed with the work.
    auto completion = std::make_shared<Completion<std::optional<std::string>>>();
    auto answer = completion->value();
    queue_.async([this, longestText, completion = std::move(completion)]() mutable {
        if (!source_) {
            source_ = XcbSelectionSource::open(displayName_, "PRIMARY");
        }
        std::optional<std::string> text;
        if (source_ && source_->ownedByFocusedClient()) {
            text = readSelectionText(*source_, longestText);
        }
        mainQueue_.async([completion = std::move(completion), text = std::move(text)]() mutable {
            completion->complete(std::move(text));
        });
    });
    co_return co_await answer;
}

}  // namespace orv
