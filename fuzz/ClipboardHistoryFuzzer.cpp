#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "FuzzSetup.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace orv;

// Limits that vary with the input, across the whole range the settings allow and beyond.
struct InputLimits final : ClipboardHistorySettingsProviding {
    explicit InputLimits(std::size_t size)
        : maxItems(std::int64_t(size % 211)), retentionDays(std::int64_t(size % 37)) {}

    bool clipboardHistoryEnabled() const override { return true; }
    std::int64_t clipboardHistoryRetentionDays() const override { return retentionDays; }
    std::int64_t clipboardHistoryMaxItems() const override { return maxItems; }
    Hotkey systemPasteHotkey() const override { return {}; }

    std::int64_t maxItems;
    std::int64_t retentionDays;
};

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// What the limits promise of a pruned history, whatever the file held.
void checkLimits(const std::vector<ClipboardHistoryItem>& items, const InputLimits& settings) {
    using namespace clipboardHistoryLimits;
    const Date now = Date::fromTimeIntervalSince1970(1'800'000'000);
    std::vector<ClipboardHistoryItem> kept = prunedItems(items, settings, now);
    sortForDisplay(kept);
    std::size_t pinned = 0;
    std::int64_t total = 0;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const ClipboardHistoryItem& item = kept[index];
        require(item.byteCount >= 0 && item.byteCount <= kLargestItemBytes);
        total += item.byteCount;
        if (item.isPinned) {
            require(pinned == index);
            ++pinned;
        }
    }
    require(total <= kTotalBytes);
    require(pinned <= kMaxPinnedItems);
    require(kept.size() - pinned <= std::size_t(std::clamp<std::int64_t>(settings.maxItems, 10, 200)));
}

}  // namespace

// A history file as found on disk: what decodes encodes and decodes back to the same items, its inline
// payloads to the same payloads; the unreadable part of a file that parses and decodes whole names nothing; and
// the limits hold once the items are pruned.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::set<Uuid> unreadable = identifiersInUnreadableHistory(text);
    const std::optional<DecodedClipboardHistory> decoded = decodeClipboardHistoryFile(text);
    if (!decoded) {
        return 0;
    }
    require(decoded->skipped > 0 || decoded->damaged || unreadable.empty());

    std::vector<ClipboardHistoryItem> withoutPayloads = decoded->values;
    for (ClipboardHistoryItem& item : withoutPayloads) {
        const std::vector<ClipboardHistoryStoredPasteboardItem> payload = std::exchange(item.pasteboardItems, {});
        require(decodeClipboardHistoryPayloadFile(encodeClipboardHistoryPayloadArchive(payload)) == payload);
    }
    const std::optional<DecodedClipboardHistory> reread =
        decodeClipboardHistoryFile(encodeClipboardHistoryArchive(decoded->values));
    require(reread && reread->skipped == 0 && reread->values == withoutPayloads);

    checkLimits(decoded->values, InputLimits(size));
    return 0;
}
