#include "Platform/X11/XcbClipboardReader.hpp"

#include "Platform/X11/XcbSelectionSource.hpp"

namespace orv {

XcbClipboardReader::XcbClipboardReader(std::string displayName, SelectionReadRules rules)
    : displayName_(std::move(displayName)), rules_(std::move(rules)) {}

XcbClipboardReader::~XcbClipboardReader() = default;

void XcbClipboardReader::read(Done done) {
    const std::uint64_t number = ++latestRead_;
    queue_.async([this, number, done = std::move(done)] {
        if (number != latestRead_) {
            return;
        }
        if (!source_) {
            source_ = XcbSelectionSource::open(displayName_, "CLIPBOARD", kTimeForARead);
        }
        done(source_ ? readSelectionContent(*source_, rules_) : PasteboardItem{});
    });
}

}  // namespace orv
