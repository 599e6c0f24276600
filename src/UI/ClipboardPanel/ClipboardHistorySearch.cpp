#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orv {
namespace {

// A long text is searched a piece at a time, so that one beyond ASCII is known as such without reading it whole.
constexpr std::size_t kPieceBytes = 16 * 1024;
// Past this many remembered answers the oldest are no longer worth their memory.
constexpr std::size_t kMaxAnswers = 64;

enum class AsciiSearch { found, absent, notAscii };

bool isAsciiByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Sixteen bytes handled at once, in the processor's vector registers where it has them: a full history is tens of
// megabytes, and reading it is most of a search's work.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
#ifndef __SSE2__
using Halves16 = std::uint64_t __attribute__((vector_size(16)));
#endif

Bytes16 load(const char* bytes) {
    Bytes16 loaded;
    std::memcpy(&loaded, bytes, sizeof loaded);
    return loaded;
}

bool anySet(Bytes16 bytes) {
#ifdef __SSE2__
    // Read as one mask of the sixteen lanes: the compiler makes more work of the two halves.
    return _mm_movemask_epi8(_mm_cmpeq_epi8(reinterpret_cast<__m128i>(bytes), _mm_setzero_si128())) != 0xFFFF;
#else
    const auto halves = reinterpret_cast<Halves16>(bytes);
    return (halves[0] | halves[1]) != 0;
#endif
}

bool isAscii(std::string_view text) {
    Bytes16 seen{};
    std::size_t at = 0;
    for (; at + sizeof(Bytes16) <= text.size(); at += sizeof(Bytes16)) {
        seen |= load(text.data() + at);
    }
    for (; at < text.size(); ++at) {
        seen[0] |= static_cast<unsigned char>(text[at]);
    }
    return !anySet(seen & 0x80);
}

// A byte of a lower-cased query as the text's bytes are compared with it: setting 0x20 turns either case of an
// ASCII letter into the lower-case one, and no other byte into a lower-case letter.
struct QueryByte {
    unsigned char byte;
    unsigned char fold;
};

QueryByte queryByte(char character, bool eitherCase) {
    const auto byte = static_cast<unsigned char>(character);
    return {byte, static_cast<unsigned char>(eitherCase && byte >= 'a' && byte <= 'z' ? 0x20 : 0)};
}

// Where the lower-cased query first starts in the text, among the starts in [from, until); with `eitherCase` its
// ASCII letters match either case. Sixteen starts at a time are sifted by the query's first and last bytes
// together, so that only the few starts where both fit are compared whole: looking for one byte alone would
// stop at nearly every line. Each byte read as a start is shown to `read`, sixteen at a time or one in the first
// lane, so that a caller learns what the text holds in the same pass.
template <class Read>
std::size_t firstStart(std::string_view text, std::string_view query, bool eitherCase, std::size_t from,
                       std::size_t until, Read&& read) {
    if (text.size() < query.size()) {
        return std::string_view::npos;
    }
    until = std::min(until, text.size() - query.size() + 1);
    const QueryByte first = queryByte(query.front(), eitherCase);
    const QueryByte last = queryByte(query.back(), eitherCase);
    const std::size_t lastOffset = query.size() - 1;
    const auto startsAt = [&](std::size_t at) {
        for (std::size_t i = 0; i < query.size(); ++i) {
            const QueryByte wanted = queryByte(query[i], eitherCase);
            if ((static_cast<unsigned char>(text[at + i]) | wanted.fold) != wanted.byte) {
                return false;
            }
        }
        return true;
    };
    std::size_t at = from;
    for (; at + sizeof(Bytes16) <= until; at += sizeof(Bytes16)) {
        const Bytes16 starts = load(text.data() + at);
        read(starts);
        const auto fits = reinterpret_cast<Bytes16>(((starts | first.fold) == first.byte) &
                                                    ((load(text.data() + at + lastOffset) | last.fold) == last.byte));
        if (!anySet(fits)) {
            continue;
        }
        for (std::size_t lane = 0; lane < sizeof(Bytes16); ++lane) {
            if (fits[lane] != 0 && startsAt(at + lane)) {
                return at + lane;
            }
        }
    }
    for (; at < until; ++at) {
        read(Bytes16{static_cast<unsigned char>(text[at])});
        if (startsAt(at)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Where the text first holds the lower-cased query, its letters in either case, from `from` on, read where it lies
// in one pass that also tells whether it is ASCII. A text beyond ASCII is left to the Unicode mapping once a piece
// of it has shown so, and so is a match followed by a byte beyond ASCII, which could change the match's last
// letter (a combining accent composes with it). A match is made of ASCII bytes, since only those fit the query's,
// and the mapping lower-cases ASCII letters alike wherever they stand.
struct InPlace {
    AsciiSearch result = AsciiSearch::absent;
    std::size_t at = 0;
    // Whether every byte from `from` to the match is ASCII.
    bool asciiBefore = false;
};

InPlace findInAscii(std::string_view text, std::string_view query, std::size_t from) {
    if (!isAscii(query)) {
        return {isAscii(text) ? AsciiSearch::absent : AsciiSearch::notAscii};
    }
    Bytes16 seen{};
    const auto read = [&seen](Bytes16 bytes) { seen |= bytes; };
    for (std::size_t at = from; at < text.size(); at += kPieceBytes) {
        if (const std::size_t found = firstStart(text, query, true, at, at + kPieceBytes, read);
            found != std::string_view::npos) {
            const std::size_t end = found + query.size();
            if (end < text.size() && !isAsciiByte(text[end])) {
                return {AsciiSearch::notAscii};
            }
            return {AsciiSearch::found, found, !anySet(seen & 0x80)};
        }
        if (anySet(seen & 0x80)) {
            return {AsciiSearch::notAscii};
        }
    }
    // The last bytes start no match, so they were not read as starts.
    return {isAscii(text.substr(text.size() - std::min(text.size(), query.size() - 1))) ? AsciiSearch::absent
                                                                                         : AsciiSearch::notAscii};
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
    const std::map<Uuid, Found>* among = nullptr;
    std::size_t offset = 0;
    if (!lastQuery_.empty()) {
        if (const std::size_t at = loweredQuery.find(lastQuery_); at != std::string::npos) {
            among = &answers_.at(lastQuery_);
            offset = at;
        }
    }
    // Only the items of this search stay remembered, so removed ones do not pile up.
    std::map<Uuid, ItemTexts> seen;
    std::map<Uuid, Found> matched;
    for (const ClipboardHistoryItem* item : items) {
        auto known = lowered_.extract(item->id);
        ItemTexts texts = known ? std::move(known.mapped()) : ItemTexts{};
        if (!texts.checked) {
            forgetChangedTexts(*item, texts);
        }
        const auto shorter = among ? among->find(item->id) : std::map<Uuid, Found>::const_iterator{};
        if (!among || shorter != among->end()) {
            if (const std::optional<Found> found =
                    find(*item, texts, loweredQuery, among ? &shorter->second : nullptr, offset)) {
                kept.push_back(item);
                matched.insert_or_assign(item->id, *found);
            }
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

std::optional<ClipboardHistorySearch::Found> ClipboardHistorySearch::find(const ClipboardHistoryItem& item,
                                                                          ItemTexts& texts,
                                                                          const std::string& loweredQuery,
                                                                          const Found* shorter, std::size_t offset) {
    const std::array<const std::string*, 4> sources = textsOf(item);
    for (std::size_t field = shorter ? shorter->field : 0; field < sources.size(); ++field) {
        const std::string* source = sources[field];
        std::optional<LoweredText>& lowered = texts.fields[field];
        if (!source) {
            continue;
        }
        if (texts.knownAscii[field] && !isAscii(loweredQuery)) {
            continue;
        }
        // A start in the text itself is skipped to only when no byte before it could lower-case into the query.
        const auto from = [&](bool inLowered) -> std::size_t {
            const bool usable = shorter && shorter->field == field && shorter->inLowered == inLowered &&
                                (inLowered || shorter->asciiBefore);
            return usable && shorter->at > offset ? shorter->at - offset : 0;
        };
        if (!lowered) {
            const InPlace inPlace = findInAscii(*source, loweredQuery, from(false));
            if (inPlace.result == AsciiSearch::found) {
                return Found{field, inPlace.at, false, inPlace.asciiBefore};
            }
            if (inPlace.result == AsciiSearch::absent) {
                // Read to its end: no query beyond ASCII needs to read it again while it stays as it is.
                texts.knownAscii[field] = true;
                continue;
            }
            lowered = LoweredText{source->size(), hashOf(*source), unicode::lowercased(*source)};
        }
        if (const std::size_t at =
                firstStart(lowered->lowered, loweredQuery, false, from(true), std::string_view::npos, [](Bytes16) {});
            at != std::string_view::npos) {
            return Found{field, at, true, false};
        }
    }
    return std::nullopt;
}

}  // namespace orv
