#pragma once

#include "Platform/ForeignClipboardReading.hpp"
#include "Platform/Linux/SelectionContent.hpp"
#include "Support/SerialQueue.hpp"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace orv {

class XcbSelectionSource;

// The X clipboard read on a thread of its own, over its own connection, opened with the first read.
// Destruction waits for the read under way.
class XcbClipboardReader final : public ForeignClipboardReading {
public:
    // How long the owner has for all its answers to one read. Of a photo, it makes the lossless types in a few
    // seconds, which on a busy machine can run to many more: the image is fetched in its smallest type first, and
    // the better ones are waited for only while this lasts, so that the copy is kept in good time either way.
    static constexpr std::chrono::milliseconds kTimeForARead{8'000};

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
