#pragma once

#include "Support/MainQueue.hpp"
#include "Support/SerialQueue.hpp"
#include "Support/Task.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace orv {

class XcbSelectionSource;

// The focused application's selected text as X keeps it, in the PRIMARY selection, read on a thread of its own
// over its own connection, opened with the first read. A selection another client owns is not the focused
// application's: it reads as none. Destruction waits for the read under way.
class XcbPrimarySelection final {
public:
    XcbPrimarySelection(std::string displayName, MainQueue& mainQueue);
    ~XcbPrimarySelection();
    XcbPrimarySelection(const XcbPrimarySelection&) = delete;
    XcbPrimarySelection& operator=(const XcbPrimarySelection&) = delete;

    // None when the focused application holds none, or none of at most that many bytes.
    Task<std::optional<std::string>> selectedText(std::size_t longestText);

private:
    const std::string displayName_;
    MainQueue& mainQueue_;
    std::unique_ptr<XcbSelectionSource> source_;
    // Last, so that it stops before what its work uses goes.
    SerialQueue queue_{"primary-selection"};
};

}  // namespace orv
