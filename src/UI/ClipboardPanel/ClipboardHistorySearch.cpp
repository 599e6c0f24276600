#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {
namespace {

// Long copied texts are mostly ASCII, whose lower case is quick; only other texts need the Unicode mapping.
std::string lowered(std::string_view text) {
    const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        return unicode::lowercased(text);
    }
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return result;
}

bool sameTexts(const std::array<std::optional<std::string>, 4>& texts, const ClipboardHistoryItem& item) {
    return texts[0] == item.title && texts[1] == item.subtitle && texts[2] == item.plainText &&
           texts[3] == item.ocrText;
}

}  // namespace

const ClipboardHistorySearch::Texts& ClipboardHistorySearch::loweredTexts(const ClipboardHistoryItem& item,
                                                                          std::map<Uuid, LoweredTexts>& seen) {
    auto known = lowered_.find(item.id);
    if (known != lowered_.end() && (known->second.checked || sameTexts(known->second.source, item))) {
        known->second.checked = true;
        return seen.insert(lowered_.extract(known)).position->second.lowered;
    }
    Texts source{item.title, item.subtitle, item.plainText, item.ocrText};
    Texts loweredSource;
    std::ranges::transform(source, loweredSource.begin(), [](const std::optional<std::string>& text) {
        return text ? std::optional(lowered(*text)) : std::nullopt;
    });
    return seen.insert_or_assign(item.id, LoweredTexts{std::move(source), std::move(loweredSource)})
        .first->second.lowered;
}

void ClipboardHistorySearch::historyChanged() {
    last_.reset();
    for (auto& [id, texts] : lowered_) {
        texts.checked = false;
    }
}

std::vector<ClipboardHistoryItem> ClipboardHistorySearch::filtered(const std::vector<ClipboardHistoryItem>& items,
                                                                   std::string_view query) {
    historyChanged();
    std::vector<const ClipboardHistoryItem*> all;
    all.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(all), [](const ClipboardHistoryItem& item) { return &item; });
    std::vector<ClipboardHistoryItem> kept;
    for (const ClipboardHistoryItem* item : matching(all, query)) {
        kept.push_back(*item);
    }
    return kept;
}

std::vector<const ClipboardHistoryItem*> ClipboardHistorySearch::matching(
    const std::vector<const ClipboardHistoryItem*>& items, std::string_view query) {
    const std::string loweredQuery = unicode::lowercased(unicode::trimmed(query));
    if (loweredQuery.empty()) {
        return items;
    }
    const bool narrowing = last_ && loweredQuery.find(last_->query) != std::string::npos;
    // Only the items of this search stay remembered, so removed ones do not pile up.
    std::map<Uuid, LoweredTexts> seen;
    std::vector<const ClipboardHistoryItem*> kept;
    std::set<Uuid> matched;
    for (const ClipboardHistoryItem* item : items) {
        const Texts& texts = loweredTexts(*item, seen);
        if (narrowing && !last_->matched.contains(item->id)) {
            continue;
        }
        if (std::ranges::any_of(texts, [&](const std::optional<std::string>& text) {
                return text && text->find(loweredQuery) != std::string::npos;
            })) {
            kept.push_back(item);
            matched.insert(item->id);
        }
    }
    lowered_ = std::move(seen);
    last_ = LastSearch{loweredQuery, std::move(matched)};
    return kept;
}

}  // namespace orv
