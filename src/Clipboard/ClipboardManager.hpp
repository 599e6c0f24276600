#pragma once

#include "Platform/Pasteboard.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Every pasteboard item with every (type, data) pair that could be read, in the pasteboard's order.
using PasteboardSnapshot = std::vector<PasteboardItem>;

// The general pasteboard as the program uses it for its own short-lived writes: a whole snapshot, a
// snapshot written back, the plain text, and text marked so that clipboard tools (the program's own history
// among them) do not record it. Main thread only.
class ClipboardManager {
public:
    // The program's own marker: this content is the program's for a moment, not the user's.
    static constexpr std::string_view kTransientMarkerType = "com.orvelandis.transient";
    // The public marker by which clipboard tools recognise content they must not record.
    static constexpr std::string_view kConcealedMarkerType = "org.nspasteboard.ConcealedType";

    explicit ClipboardManager(Pasteboard& pasteboard) : pasteboard_(pasteboard) {}

    Pasteboard& pasteboard() const { return pasteboard_; }
    std::int64_t changeCount() const { return pasteboard_.changeCount(); }

    PasteboardSnapshot snapshot() const;
    // Clears the pasteboard and writes the snapshot's items back; an empty snapshot leaves it empty.
    void restore(const PasteboardSnapshot& snapshot);
    // restore() only when nobody has written since the pasteboard had that change count.
    void restore(const PasteboardSnapshot& snapshot, std::int64_t ifChangeCountIs);
    std::optional<std::string> readString() const;
    // Clears the pasteboard and writes one item: the text, and empty data under both marker types. Answers
    // the change count after the write.
    std::int64_t writeMarkedString(std::string_view text);

    static bool containsTransientMarker(const PasteboardSnapshot& snapshot);

private:
    Pasteboard& pasteboard_;
};

}  // namespace orv
