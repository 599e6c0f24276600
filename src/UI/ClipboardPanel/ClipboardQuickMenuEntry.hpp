#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace orv {

// One line of the clipboard quick menu: the history item it pastes, its title and the digit that chooses it.
struct ClipboardQuickMenuEntry {
    Uuid id;
    std::string label;
    std::string keyEquivalent;

    bool operator==(const ClipboardQuickMenuEntry&) const = default;

    // "1. title", and for anything but text " · subtitle" after it when there is one. `index` counts from 0.
    static std::string labelOf(std::size_t index, const ClipboardHistoryItem& item);
    // The first `limit` items, numbered from 1.
    static std::vector<ClipboardQuickMenuEntry> entries(const std::vector<const ClipboardHistoryItem*>& items,
                                                        std::size_t limit);
};

}  // namespace orv
