#pragma once

#include "Platform/SelectedTextReading.hpp"
#include "Support/MainQueue.hpp"
#include "Support/SerialQueue.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace orv {

class XcbSelectionSource;

// The focused application's selected text as X keeps it, in the PRIMARY selection, read on a thread of its own
// over its own connection, opened with the first read. A selection another client owns is not the focused
// application's: it reads as none. Destruction waits for the read under way.
class XcbPrimarySelection final : public SelectedTextReading {
public:
    // More than anyone converts by a hotkey, and more than the keys would type in a while.
    static constexpr std::size_t kLongestText = 64 * 1024;

    XcbPrimarySelection(std::string displayName, MainQueue& mainQueue);
    ~XcbPrimarySelection() override;
    XcbPrimarySelection(const XcbPrimarySelection&) = delete;
    XcbPrimarySelection& operator=(const XcbPrimarySelection&) = delete;

    Task<std::optional<std::string>> selectedText() override;

private:
    const std::string displayName_;
    MainQueue& mainQueue_;
    std::unique_ptr<XcbSelectionSource> source_;
    // Last, so that it stops before what its work uses goes.
    SerialQueue queue_{"primary-selection"};
};

}  // namespace orv
