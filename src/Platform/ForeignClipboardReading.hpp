#pragma once

#include "Platform/Pasteboard.hpp"

#include <functional>

namespace orv {

// Reads what another application has put on the clipboard away from the main thread, so that however large
// or slow the copy, the program goes on answering. Only what is worth keeping is fetched, up to a limit.
class ForeignClipboardReading {
public:
    using Done = std::function<void(PasteboardItem content)>;

    virtual ~ForeignClipboardReading() = default;

    // Reads the clipboard as it is now and hands its content (empty when nobody holds one) to `done`, on the
    // reading thread. A read asked for while an earlier one waits to begin makes that one needless: it may be
    // skipped, and its `done` never called.
    virtual void read(Done done) = 0;
};

}  // namespace orv
