#include "Platform/Linux/SelectionContent.hpp"

#include "Platform/Linux/PasteboardMimeTypes.hpp"
#include "Platform/Linux/SelectionText.hpp"

#include <algorithm>
#include <array>

namespace orv {
namespace {

// Targets that are about the transfer rather than content.
constexpr std::array<std::string_view, 6> kNoContentTargets = {
    "TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION",
};
constexpr std::string_view kUtf8Target = "UTF8_STRING";
// The old text targets, best first: COMPOUND_TEXT holds any character, TEXT what the owner chooses, STRING only
// Latin-1.
constexpr std::array<std::string_view, 3> kOldTextTargets = {"COMPOUND_TEXT", "TEXT", "STRING"};
// The hint holds one short word.
constexpr std::size_t kHintLimit = 64;

std::string mimeTypeOfTarget(const std::string& target) {
    return target == kUtf8Target ? "text/plain" : target;
}

bool isOldTextTarget(const std::string& target) {
    return std::ranges::find(kOldTextTargets, target) != kOldTextTargets.end();
}

std::string_view asText(const PasteboardData& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<SelectionTextEncoding> encodingOf(const std::string& answerType) {
    if (answerType == "STRING") {
        return SelectionTextEncoding::latin1;
    }
    if (answerType == "COMPOUND_TEXT") {
        return SelectionTextEncoding::compoundText;
    }
    if (answerType == kUtf8Target || answerType == "text/plain;charset=utf-8") {
        return SelectionTextEncoding::utf8;
    }
    return std::nullopt;
}

// The text of an old text target, decoded as the owner's answer says it is encoded.
std::optional<std::string> decodedOldText(const SelectionTransfer& transfer) {
    const std::optional<SelectionTextEncoding> encoding = encodingOf(transfer.type);
    return encoding ? selectionTextAsUtf8(*encoding, asText(transfer.bytes)) : std::nullopt;
}

// Reads the targets the rules fetch into the listed entries, within the byte limit.
class ContentReading {
public:
    ContentReading(SelectionSource& source, const SelectionReadRules& rules) : source_(source), rules_(rules) {}

    // The bytes of the entry's target, when they fit in the room left; false when they did not come.
    bool fetch(const std::string& target, PasteboardEntry& entry, bool overLimitEndsTheRead) {
        const auto room = static_cast<std::size_t>(std::max<std::int64_t>(0, rules_.byteLimit - total_));
        SelectionTransfer fetched = source_.transfer(target, room);
        if (fetched.outcome == SelectionTransfer::Outcome::received && fetched.bytes.size() > room) {
            fetched.outcome = SelectionTransfer::Outcome::overLimit;
        }
        if (fetched.outcome == SelectionTransfer::Outcome::overLimit && overLimitEndsTheRead) {
            overLimit_ = entry.overSizeLimit = true;
        }
        if (fetched.outcome != SelectionTransfer::Outcome::received) {
            return false;
        }
        total_ += static_cast<std::int64_t>(fetched.bytes.size());
        const std::string_view bytes = pasteboardBytesForMimeData(mimeTypeOfTarget(target), asText(fetched.bytes));
        entry.data = PasteboardData(bytes.begin(), bytes.end());
        return true;
    }

    // The bytes of a better type than the one `replaced` holds, in its place: the room counts without its bytes,
    // which go when these fit.
    bool fetchInPlaceOf(const std::string& target, PasteboardEntry& entry, PasteboardEntry& replaced) {
        const auto freed = static_cast<std::int64_t>(replaced.data ? replaced.data->size() : 0);
        total_ -= freed;
        if (!fetch(target, entry, false)) {
            total_ += freed;
            return false;
        }
        replaced.data.reset();
        return true;
    }

    std::optional<std::string> fetchOldText(const std::string& target) {
        const auto room = static_cast<std::size_t>(std::max<std::int64_t>(0, rules_.byteLimit - total_));
        const SelectionTransfer fetched = source_.transfer(target, room);
        if (fetched.outcome == SelectionTransfer::Outcome::overLimit ||
            (fetched.outcome == SelectionTransfer::Outcome::received && fetched.bytes.size() > room)) {
            overLimit_ = true;
            return std::nullopt;
        }
        if (fetched.outcome != SelectionTransfer::Outcome::received) {
            return std::nullopt;
        }
        std::optional<std::string> text = decodedOldText(fetched);
        if (text) {
            total_ += static_cast<std::int64_t>(text->size());
        }
        return text;
    }

    bool overLimit() const { return overLimit_; }

private:
    SelectionSource& source_;
    const SelectionReadRules& rules_;
    std::int64_t total_ = 0;
    bool overLimit_ = false;
};

struct Offer {
    std::string target;
    std::size_t entry = 0;
};

bool isImage(const std::string& target) {
    return target.starts_with("image/");
}

std::size_t imageRank(const SelectionReadRules& rules, const std::string& type) {
    return static_cast<std::size_t>(std::ranges::find(rules.imagesBestFirst, type) - rules.imagesBestFirst.begin());
}

// Plain text from the old encodings, the best the owner offers, when it offers none in UTF-8.
void fetchOldTextUnlessPlain(ContentReading& reading, std::vector<std::string> oldText, const SelectionReadRules& rules,
                             PasteboardItem& item) {
    const bool hasText = std::ranges::any_of(
        item, [](const PasteboardEntry& entry) { return entry.type == Pasteboard::kPlainTextType && entry.data; });
    if (hasText || reading.overLimit() || !rules.fetches(Pasteboard::kPlainTextType)) {
        return;
    }
    std::ranges::sort(oldText, {}, [](const std::string& target) {
        return std::ranges::find(kOldTextTargets, target) - kOldTextTargets.begin();
    });
    for (const std::string& target : oldText) {
        std::optional<std::string> text = reading.fetchOldText(target);
        if (!text && !reading.overLimit()) {
            continue;
        }
        std::erase_if(item, [](const PasteboardEntry& entry) { return entry.type == Pasteboard::kPlainTextType; });
        PasteboardEntry& plain = item.emplace_back(PasteboardEntry{std::string(Pasteboard::kPlainTextType), {}});
        if (text) {
            plain.data = PasteboardData(text->begin(), text->end());
        }
        plain.overSizeLimit = !text;
        return;
    }
}

// Of one image offered in several types, the best that fits. The owner makes each type as it is asked, one at a
// time, and a photo's lossless types take it seconds each, many more on a busy machine: the last type, the smallest,
// is asked for first, so that the copy is kept however long the others take. They are then asked for best first,
// and the first that fits takes its place.
void fetchBestImage(ContentReading& reading, const std::vector<Offer>& imagesBestFirst, PasteboardItem& item) {
    if (imagesBestFirst.empty() || reading.overLimit()) {
        return;
    }
    PasteboardEntry& smallest = item[imagesBestFirst.back().entry];
    reading.fetch(imagesBestFirst.back().target, smallest, false);
    for (auto better = imagesBestFirst.begin(); better != std::prev(imagesBestFirst.end()); ++better) {
        if (reading.fetchInPlaceOf(better->target, item[better->entry], smallest)) {
            return;
        }
    }
}

}  // namespace

PasteboardItem readSelectionContent(SelectionSource& source, const SelectionReadRules& rules) {
    const std::optional<std::vector<std::string>> targets = source.targets();
    if (!targets) {
        return {};
    }
    PasteboardItem item;
    std::vector<Offer> others;
    std::vector<Offer> images;
    std::vector<std::string> oldText;
    for (const std::string& target : *targets) {
        if (std::ranges::find(kNoContentTargets, target) != kNoContentTargets.end()) {
            continue;
        }
        if (isOldTextTarget(target)) {
            oldText.push_back(target);
            continue;
        }
        const std::string mimeType = mimeTypeOfTarget(target);
        PasteboardEntry entry{pasteboardTypeForMimeType(mimeType), std::nullopt};
        if (std::ranges::any_of(item, [&entry](const PasteboardEntry& seen) { return seen.type == entry.type; })) {
            continue;
        }
        if (mimeType == kPasswordManagerHintMimeType) {
            const SelectionTransfer hint = source.transfer(target, kHintLimit);
            entry.type = pasteboardTypeForMimeData(mimeType, asText(hint.bytes));
        } else if (rules.fetches(entry.type)) {
            (isImage(mimeType) ? images : others).push_back({target, item.size()});
        }
        item.push_back(std::move(entry));
    }

    ContentReading reading(source, rules);
    for (const Offer& offer : others) {
        if (reading.overLimit()) {
            break;
        }
        reading.fetch(offer.target, item[offer.entry], true);
    }
    // Before the image, as text in UTF-8 is: an image too large for what the text leaves is passed over, where text
    // that found no room would drop the whole copy.
    fetchOldTextUnlessPlain(reading, oldText, rules, item);
    std::ranges::stable_sort(images, {}, [&](const Offer& offer) { return imageRank(rules, item[offer.entry].type); });
    fetchBestImage(reading, images, item);
    return item;
}

std::optional<std::string> readSelectionText(SelectionSource& source, std::size_t byteLimit) {
    const std::optional<std::vector<std::string>> targets = source.targets();
    if (!targets) {
        return std::nullopt;
    }
    std::vector<std::string> textTargets;
    for (const std::string_view target : {kUtf8Target, std::string_view("text/plain;charset=utf-8"), kOldTextTargets[0],
                                          kOldTextTargets[1], kOldTextTargets[2]}) {
        if (std::ranges::find(*targets, target) != targets->end()) {
            textTargets.emplace_back(target);
        }
    }
    for (const std::string& target : textTargets) {
        SelectionTransfer fetched = source.transfer(target, byteLimit);
        // The same text in another encoding is no shorter, or is shorter only for what that encoding lost.
        if (fetched.outcome == SelectionTransfer::Outcome::overLimit ||
            (fetched.outcome == SelectionTransfer::Outcome::received && fetched.bytes.size() > byteLimit)) {
            return std::nullopt;
        }
        if (fetched.outcome != SelectionTransfer::Outcome::received) {
            continue;
        }
        if (fetched.type.empty()) {
            fetched.type = target;
        }
        if (std::optional<std::string> text = decodedOldText(fetched)) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace orv
