#pragma once

#include "Support/Date.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

using PasteboardData = std::vector<std::uint8_t>;

// One representation of a pasteboard item: its uniform type identifier and its bytes. The data is none when
// the item offers the type but its bytes cannot be read, or were left unread for being larger than the reader
// takes (then `overSizeLimit` says so).
struct PasteboardEntry {
    std::string type;
    std::optional<PasteboardData> data;
    bool overSizeLimit = false;

    bool operator==(const PasteboardEntry&) const = default;
};

// One item: its representations, in the order the item lists them.
using PasteboardItem = std::vector<PasteboardEntry>;

// The system's general pasteboard (the clipboard). Its change count moves on with every change of owner or
// content, by this program or any other, so a reader can tell whether anything was written since it looked.
// Main thread only.
class Pasteboard {
public:
    // The type of plain UTF-8 text.
    static constexpr std::string_view kPlainTextType = "public.utf8-plain-text";

    virtual ~Pasteboard() = default;

    virtual std::int64_t changeCount() const = 0;
    // How long after another application takes the pasteboard its content may still be on its way, the change count
    // moving only once it is here: none where the content is read when asked for.
    virtual TimeInterval foreignContentDelay() const { return 0; }
    // Every item; empty when the pasteboard holds nothing.
    virtual std::vector<PasteboardItem> items() const = 0;
    // The same items, shared with the pasteboard where it can: a large copy's bytes are then not copied to be
    // read. They never change once handed out.
    virtual std::shared_ptr<const std::vector<PasteboardItem>> sharedItems() const {
        return std::make_shared<const std::vector<PasteboardItem>>(items());
    }
    // The plain text of the first item that has one.
    virtual std::optional<std::string> string() const = 0;
    // Whether items() holds what the pasteboard holds now whole, every type its owner offers at its full size, so
    // that written back it gives the user what they had. Not where another application's copy is read only in
    // part, or is still on its way: then the program must not take the pasteboard for a moment of its own.
    virtual bool givesBackWhole() const { return true; }

    // Empties the pasteboard and takes ownership of it; answers the new change count.
    virtual std::int64_t clearContents() = 0;
    // Adds the items after a clearContents(); entries without data are left out. False when refused.
    virtual bool writeItems(const std::vector<PasteboardItem>& items) = 0;
};

}  // namespace orv
