#include "Platform/Sim/SimPasteboard.hpp"

namespace orv {

std::int64_t SimPasteboard::clearContents() {
    calls_.push_back({Call::Kind::clear, {}});
    state_.items.clear();
    ownChangeCount_ = ++state_.changeCount;
    return ownChangeCount_;
}

bool SimPasteboard::writeItems(const std::vector<PasteboardItem>& items) {
    calls_.push_back({Call::Kind::write, items});
    if (refusesWrites_) {
        return false;
    }
    for (const PasteboardItem& item : items) {
        PasteboardItem& written = state_.items.emplace_back();
        for (const PasteboardEntry& entry : item) {
            if (entry.data) {
                written.push_back(entry);
            }
        }
    }
    return true;
}

}  // namespace orv
