#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Settings/ClipboardHistorySettingsProviding.hpp"
#include "Support/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

// How much of the clipboard history is kept, and in which order it is shown.
namespace orv::clipboardHistoryLimits {

inline constexpr std::size_t kMaxPinnedItems = 25;
inline constexpr std::int64_t kLargestItemBytes = 8 * 1024 * 1024;
inline constexpr std::int64_t kTotalBytes = 32 * 1024 * 1024;
inline constexpr TimeInterval kSecondsPerDay = 86'400;

// The first pins in list order, then the unpinned entries captured within the retention period, as many as
// the item limit allows, all within the byte budget. The age counts from the capture: a paste does not make
// an entry live longer.
std::vector<ClipboardHistoryItem> prunedItems(std::vector<ClipboardHistoryItem> items,
                                              const ClipboardHistorySettingsProviding& settings, Date now);

// Drops entries larger than one item may be and, walking in order, those that would take the total over the
// budget; a smaller entry further down may still fit.
std::vector<ClipboardHistoryItem> applyByteBudget(std::vector<ClipboardHistoryItem> items);

// Pins first, then the most recently pasted or captured first; a stable sort, so equal keys keep their order.
void sortForDisplay(std::vector<ClipboardHistoryItem>& items);

}  // namespace orv::clipboardHistoryLimits
