#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <cstdint>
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

// Sixteen bytes handled at once, in the processor's vector registers where it has them.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// Hands each whole sixteen bytes of the text to `block` and each byte after them to `byte`, with their offsets;
// true when no byte is beyond ASCII. Sixteen bytes at a time: a full history is tens of megabytes, and reading
// it is most of a search's work.
template <class Block, class Byte>
bool readAscii(std::string_view text, Block&& block, Byte&& byte) {
    Bytes16 seen{};
    std::size_t at = 0;
    for (; at + sizeof(Bytes16) <= text.size(); at += sizeof(Bytes16)) {
        Bytes16 bytes;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        seen |= bytes;
        block(at, bytes);
    }
    unsigned char all = 0;
    for (; at < text.size(); ++at) {
        const auto single = static_cast<unsigned char>(text[at]);
        all |= single;
        byte(at, single);
    }
    for (std::size_t lane = 0; lane < sizeof(Bytes16); ++lane) {
        all |= seen[lane];
    }
    return all < 0x80;
}

// A query beyond ASCII asks only this of the history's ASCII texts.
bool isAscii(std::string_view text) {
    return readAscii(text, [](std::size_t, Bytes16) {}, [](std::size_t, unsigned char) {});
}

// Writes the piece lower-cased to `out`; false when it holds a byte beyond ASCII.
bool lowerAscii(std::string_view piece, char* out) {
    return readAscii(
        piece,
        [out](std::size_t at, Bytes16 bytes) {
            const auto capitals = reinterpret_cast<Bytes16>((bytes >= 'A') & (bytes <= 'Z'));
            bytes |= capitals & ('a' - 'A');
            std::memcpy(out + at, &bytes, sizeof bytes);
        },
        [out](std::size_t at, unsigned char byte) {
            out[at] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
        });
}

// How often a byte turns up in what people copy, roughly: the search looks for the query's rarest byte first,
// since looking for a frequent one stops at nearly every line of a long text.
int commonness(unsigned char byte) {
    static constexpr std::string_view kLettersByFrequency = "zqxjkvbpygfwmucldrhsnioate";
    if (byte == ' ') {
        return 40;
    }
    // The first bytes of Cyrillic letters open nearly every letter of a Russian text.
    if (byte == 0xD0 || byte == 0xD1) {
        return 40;
    }
    if (const std::size_t rank = kLettersByFrequency.find(static_cast<char>(byte)); rank != std::string_view::npos) {
        return 10 + static_cast<int>(rank);
    }
    return 0;
}

// Where the query first occurs in the text, found by its rarest byte.
std::size_t find(std::string_view text, std::string_view query) {
    std::size_t anchor = 0;
    for (std::size_t at = 1; at < query.size(); ++at) {
        if (commonness(static_cast<unsigned char>(query[at])) < commonness(static_cast<unsigned char>(query[anchor]))) {
            anchor = at;
        }
    }
    if (text.size() < query.size()) {
        return std::string_view::npos;
    }
    const char* const last = text.data() + (text.size() - query.size()) + anchor;
    for (const char* from = text.data() + anchor; from <= last;) {
        const auto* hit = static_cast<const char*>(std::memchr(from, query[anchor], static_cast<std::size_t>(last - from) + 1));
        if (hit == nullptr) {
            return std::string_view::npos;
        }
        const char* start = hit - anchor;
        if (std::memcmp(start, query.data(), query.size()) == 0) {
            return static_cast<std::size_t>(start - text.data());
        }
        from = hit + 1;
    }
    return std::string_view::npos;
}

// Whether the text, lower-cased, contains the lower-cased query, reading it a piece at a time into the window
// with each piece's last bytes kept before the next, so that a match across two pieces is found. A text that
// turns out not to be ASCII is left to the Unicode mapping, and so is a match followed by a byte beyond ASCII,
// which could change the match's last letter (a combining accent composes with it).
AsciiSearch findInAscii(std::string_view text, std::string_view query, std::string& window) {
    if (!isAscii(query)) {
        return isAscii(text) ? AsciiSearch::absent : AsciiSearch::notAscii;
    }
    const std::size_t overlap = query.size() - 1;
    window.clear();
    for (std::size_t at = 0; at < text.size(); at += kPieceBytes) {
        const std::string_view piece = text.substr(at, kPieceBytes);
        if (window.size() > overlap) {
            window.erase(0, window.size() - overlap);
        }
        const std::size_t kept = window.size();
        window.resize(kept + piece.size());
        if (!lowerAscii(piece, window.data() + kept)) {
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
        if (std::ranges::any_of(texts.fields, [](const auto& field) { return field.has_value(); }) ||
            std::ranges::any_of(texts.knownAscii, std::identity())) {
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
    texts.knownAscii = {};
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
        if (texts.knownAscii[field] && !isAscii(loweredQuery)) {
            continue;
        }
        if (!lowered) {
            const AsciiSearch inPlace = findInAscii(*source, loweredQuery, window_);
            if (inPlace == AsciiSearch::found) {
                return true;
            }
            if (inPlace == AsciiSearch::absent) {
                // Read to its end: no query beyond ASCII needs to read it again while it stays as it is.
                texts.knownAscii[field] = true;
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
