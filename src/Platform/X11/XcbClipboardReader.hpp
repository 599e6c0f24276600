#pragma once

#include "Platform/ForeignClipboardReading.hpp"
#include "Platform/Linux/SelectionContent.hpp"
#include "Support/SerialQueue.hpp"

#include <atomic>
#include <memory>
#include <string>

namespace orv {

class XcbSelectionSource;

// The X clipboard read on a thread of its own, over its own connection, opened with the first read.
// Destruction waits for the read under way.
class XcbClipboardReader final : public ForeignClipboardReading {
public:
    XcbClipboardReader(std::string displayName, SelectionReadRules rules);
    ~XcbClipboardReader() override;

    void read(Done done) override;

private:
    const std::string displayName_;
    const SelectionReadRules rules_;
    std::unique_ptr<XcbSelectionSource> source_;
    std::atomic<std::uint64_t> latestRead_{0};
    // Last, so that it stops before what its work uses goes.
    SerialQueue queue_{"clipboard-reader"};
};

}  // namespace orv
