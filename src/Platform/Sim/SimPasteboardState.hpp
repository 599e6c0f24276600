#pragma once

#include "Platform/Pasteboard.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

// The general pasteboard of the simulated desktop, shared by the program's adapter and the simulated
// applications that copy and paste.
struct SimPasteboardState {
    std::vector<PasteboardItem> items;
    std::int64_t changeCount = 0;

    // An application copies plain text: it takes the pasteboard over with one item.
    void copyText(const std::string& text) {
        ++changeCount;
        items = {{{std::string(Pasteboard::kPlainTextType), PasteboardData(text.begin(), text.end())}}};
    }

    // The plain text of the first item that has one, as an application pasting would read it.
    std::optional<std::string> plainText() const {
        for (const PasteboardItem& item : items) {
            for (const PasteboardEntry& entry : item) {
                if (entry.type == Pasteboard::kPlainTextType && entry.data) {
                    return std::string(entry.data->begin(), entry.data->end());
                }
            }
        }
        return std::nullopt;
    }
};

}  // namespace orv
