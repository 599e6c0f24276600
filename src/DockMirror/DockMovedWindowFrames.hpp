#pragma once

#include "Platform/Foundation/PropertyListValue.hpp"
#include "Support/Geometry.hpp"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace orv {

// The windows the space reserver moved, kept across launches so that a run that ends without stopping the
// reserver leaves what the next launch needs to put them back. Stored as a dictionary from the window number
// in decimal to eight reals: the frame before the first move (x, y, width, height), then the last frame set.
namespace DockMovedWindowFrames {

inline constexpr std::string_view kKey = "DockSpaceReserver.movedWindowFrames";

struct Entry {
    std::uint32_t window = 0;
    Rect original{};
    Rect lastApplied{};

    bool operator==(const Entry&) const = default;
};

// One entry per original frame; a window without a last frame set gives its original frame there too.
PropertyListValue::Dictionary encode(const std::map<std::uint32_t, Rect>& originalFrames,
                                     const std::map<std::uint32_t, Rect>& lastAppliedFrames);
// The entries that read: a key that is a decimal window number and eight numbers. Every other entry is
// skipped on its own, so one damaged entry costs no other window its way back.
std::vector<Entry> decode(const PropertyListValue::Dictionary& stored);
// Whether the stored value is in this form at all: entries, each a list of numbers, whatever their keys and
// counts. One that is not is left where it is, for whoever reads it.
bool isFramesList(const PropertyListValue::Dictionary& stored);

}  // namespace DockMovedWindowFrames

}  // namespace orv
