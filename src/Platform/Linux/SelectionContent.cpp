#include "Platform/Linux/SelectionContent.hpp"

#include "Platform/Linux/PasteboardMimeTypes.hpp"

#include <algorithm>
#include <array>

namespace orv {
namespace {

// Targets that are about the transfer rather than content, and the old text encodings that every owner
// offers beside UTF-8.
constexpr std::array<std::string_view, 9> kNoContentTargets = {
    "TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION", "STRING", "TEXT", "COMPOUND_TEXT",
};
constexpr std::string_view kUtf8Target = "UTF8_STRING";
// The hint holds one short word.
constexpr std::size_t kHintLimit = 64;

std::string mimeTypeOfTarget(const std::string& target) {
    return target == kUtf8Target ? "text/plain" : target;
}

}  // namespace

PasteboardItem readSelectionContent(SelectionSource& source, const SelectionReadRules& rules) {
    const std::optional<std::vector<std::string>> targets = source.targets();
    if (!targets) {
        return {};
    }
    PasteboardItem item;
    std::int64_t total = 0;
    bool overLimit = false;
    for (const std::string& target : *targets) {
        if (std::ranges::find(kNoContentTargets, target) != kNoContentTargets.end()) {
            continue;
        }
        const std::string mimeType = mimeTypeOfTarget(target);
        PasteboardEntry entry{pasteboardTypeForMimeType(mimeType), std::nullopt};
        if (std::ranges::any_of(item, [&entry](const PasteboardEntry& seen) { return seen.type == entry.type; })) {
            continue;
        }
        if (mimeType == kPasswordManagerHintMimeType) {
            const SelectionTransfer hint = source.transfer(target, kHintLimit);
            const std::string_view bytes(reinterpret_cast<const char*>(hint.bytes.data()), hint.bytes.size());
            entry.type = pasteboardTypeForMimeData(mimeType, bytes);
        } else if (!overLimit && rules.fetches(entry.type)) {
            const auto room = static_cast<std::size_t>(std::max<std::int64_t>(0, rules.byteLimit - total));
            SelectionTransfer fetched = source.transfer(target, room);
            if (fetched.outcome == SelectionTransfer::Outcome::received && fetched.bytes.size() > room) {
                fetched.outcome = SelectionTransfer::Outcome::overLimit;
            }
            if (fetched.outcome == SelectionTransfer::Outcome::received) {
                total += static_cast<std::int64_t>(fetched.bytes.size());
                const std::string_view raw(reinterpret_cast<const char*>(fetched.bytes.data()), fetched.bytes.size());
                const std::string_view bytes = pasteboardBytesForMimeData(mimeType, raw);
                entry.data = PasteboardData(bytes.begin(), bytes.end());
            }
            overLimit = entry.overSizeLimit = fetched.outcome == SelectionTransfer::Outcome::overLimit;
        }
        item.push_back(std::move(entry));
    }
    return item;
}

}  // namespace orv
