#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <cstring>
#include <functional>

namespace orv {
namespace {

// Small enough to stay in the processor's cache between lower-casing it and searching it.
constexpr std::size_t kPieceBytes = 16 * 1024;
// Past this many remembered answers the oldest are no longer worth their memory.
constexpr std::size_t kMaxAnswers = 64;

enum class AsciiSearch { found, absent, notAscii };

bool isAsciiByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

std::size_t find(std::string_view text, std::string_view query) {
    const void* at = ::memmem(text.data(), text.size(), query.data(), query.size());
    return at == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

// Whether the text, lower-cased, contains the lower-cased query, reading it a piece at a time into the window
// with each piece's last bytes kept before the next, so that a match across two pieces is found. A text that
// turns out not to be ASCII is left to the Unicode mapping, and so is a match followed by a byte beyond ASCII,
// which could change the match's last letter (a combining accent composes with it).
AsciiSearch findInAscii(std::string_view text, std::string_view query, std::string& window) {
    const std::size_t overlap = query.size() - 1;
    window.clear();
    for (std::size_t at = 0; at < text.size(); at += kPieceBytes) {
        const std::string_view piece = text.substr(at, kPieceBytes);
        if (window.size() > overlap) {
            window.erase(0, window.size() - overlap);
        }
        const std::size_t kept = window.size();
        window.resize(kept + piece.size());
        unsigned char seen = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const auto byte = static_cast<unsigned char>(piece[i]);
            seen |= byte;
            window[kept + i] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
        }
        if ((seen & 0x80) != 0) {
            return AsciiSearch::notAscii;
        }
        if (const std::size_t found = find(window, query); found != std::string_view::npos) {
            const std::size_t end = at - kept + found + query.size();
            return end < text.size() && !isAsciiByte(text[end]) ? AsciiSearch::notAscii : AsciiSearch::found;
        }
    }
    return AsciiSearch::absent;
}

std::size_t hashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

// The searched texts in the order they are tried; none where the item has no such text.
std::array<const std::string*, 4> textsOf(const ClipboardHistoryItem& item) {
    return {&item.title, &item.subtitle, item.plainText ? &*item.plainText : nullptr,
            item.ocrText ? &*item.ocrText : nullptr};
}

}  // namespace

void ClipboardHistorySearch::historyChanged() {
    answers_.clear();
    lastQuery_.clear();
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
    std::vector<const ClipboardHistoryItem*> kept;
    if (const auto answered = answers_.find(loweredQuery); answered != answers_.end()) {
        std::ranges::copy_if(items, std::back_inserter(kept),
                             [&](const ClipboardHistoryItem* item) { return answered->second.contains(item->id); });
        lastQuery_ = loweredQuery;
        return kept;
    }
    const std::set<Uuid>* among = nullptr;
    if (!lastQuery_.empty() && loweredQuery.find(lastQuery_) != std::string::npos) {
        among = &answers_.at(lastQuery_);
    }
    // Only the items of this search stay remembered, so removed ones do not pile up.
    std::map<Uuid, ItemTexts> seen;
    std::set<Uuid> matched;
    for (const ClipboardHistoryItem* item : items) {
        auto known = lowered_.extract(item->id);
        ItemTexts texts = known ? std::move(known.mapped()) : ItemTexts{};
        if (!texts.checked) {
            forgetChangedTexts(*item, texts);
        }
        if ((!among || among->contains(item->id)) && matches(*item, texts, loweredQuery)) {
            kept.push_back(item);
            matched.insert(item->id);
        }
        if (std::ranges::any_of(texts.fields, [](const auto& field) { return field.has_value(); })) {
            seen.insert_or_assign(item->id, std::move(texts));
        }
    }
    lowered_ = std::move(seen);
    if (answers_.size() >= kMaxAnswers) {
        answers_.clear();
    }
    answers_.insert_or_assign(loweredQuery, std::move(matched));
    lastQuery_ = loweredQuery;
    return kept;
}

void ClipboardHistorySearch::forgetChangedTexts(const ClipboardHistoryItem& item, ItemTexts& texts) {
    const std::array<const std::string*, 4> sources = textsOf(item);
    for (std::size_t field = 0; field < sources.size(); ++field) {
        std::optional<LoweredText>& kept = texts.fields[field];
        if (kept && (!sources[field] || kept->sourceSize != sources[field]->size() ||
                     kept->sourceHash != hashOf(*sources[field]))) {
            kept.reset();
        }
    }
    texts.checked = true;
}

bool ClipboardHistorySearch::matches(const ClipboardHistoryItem& item, ItemTexts& texts,
                                     const std::string& loweredQuery) {
    const std::array<const std::string*, 4> sources = textsOf(item);
    for (std::size_t field = 0; field < sources.size(); ++field) {
        const std::string* source = sources[field];
        std::optional<LoweredText>& lowered = texts.fields[field];
        if (!source) {
            continue;
        }
        if (!lowered) {
            const AsciiSearch inPlace = findInAscii(*source, loweredQuery, window_);
            if (inPlace == AsciiSearch::found) {
                return true;
            }
            if (inPlace == AsciiSearch::absent) {
                continue;
            }
            lowered = LoweredText{source->size(), hashOf(*source), unicode::lowercased(*source)};
        }
        if (find(lowered->lowered, loweredQuery) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace orv
