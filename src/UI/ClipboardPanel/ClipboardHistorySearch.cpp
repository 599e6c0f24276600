#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace orv {
namespace {

// A long text is searched a piece at a time, so that one beyond ASCII is known as such without reading it whole.
constexpr std::size_t kPieceBytes = 16 * 1024;
// Past this many remembered answers the oldest are no longer worth their memory.
constexpr std::size_t kMaxAnswers = 64;
// A shorter text is read through in microseconds: learning what it holds would not pay for the memory.
constexpr std::size_t kIndexedBytes = 16 * 1024;
// Where a byte first stands is kept in 32 bits; no text the history keeps comes near.
constexpr std::size_t kMostIndexedBytes = UINT32_MAX;
// Only the copied and the recognised texts grow long; titles and subtitles are cut short.
constexpr std::array<std::size_t, 2> kIndexedFields = {2, 3};
// Lower-casing a byte beyond ASCII takes about as long as learning what eight bytes hold.
constexpr std::size_t kLoweringCostPerByte = 8;

enum class AsciiSearch { found, absent, notAscii };

bool isAsciiByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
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

// No byte, folded, is zero: a text is read through for what it holds alone.
constexpr QueryByte kFitsNoByte{0x00, 0xFF};

// A full history is tens of megabytes, and reading it is most of a search's work: its bytes are sifted a block at a
// time in the processor's vector registers, the widest the machine has, so that a query found nowhere costs
// about what reading the memory does.
constexpr std::size_t kBlockBytes = 64;
// A nonzero byte for each start of a block where the query's first and last bytes both fit.
using BlockFits = std::array<unsigned char, kBlockBytes>;

// Bytes, and the same bits as 64-bit words, `Width` at once in a vector register.
template <std::size_t Width>
struct Vector;
template <>
struct Vector<16> {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    using Words = std::uint64_t __attribute__((vector_size(16)));
};
template <>
struct Vector<32> {
    using Bytes = unsigned char __attribute__((vector_size(32)));
    using Words = std::uint64_t __attribute__((vector_size(32)));
};

// The first whole block in [at, until) with a start where the query's first byte fits and its last, `lastOffset`
// bytes on, too; past the last whole block when none has. Its starts that fit are marked in `fits`, and
// `beyondAscii` is set when a byte read as a start is beyond ASCII. `Width` bytes are compared at once.
template <std::size_t Width>
[[gnu::always_inline]] inline std::size_t siftBlocks(const char* text, std::size_t at, std::size_t until,
                                                     std::size_t lastOffset, QueryByte first, QueryByte last,
                                                     BlockFits& fits, bool& beyondAscii) {
    using Bytes = typename Vector<Width>::Bytes;
    using Words = typename Vector<Width>::Words;
    constexpr std::size_t kSlices = kBlockBytes / Width;
    const Bytes firstByte = Bytes{} + first.byte;
    const Bytes firstFold = Bytes{} + first.fold;
    const Bytes lastByte = Bytes{} + last.byte;
    const Bytes lastFold = Bytes{} + last.fold;
    Bytes seen{};
    std::array<Bytes, kSlices> fit;
    Bytes starts;
    Bytes ends;
    for (; at + kBlockBytes <= until; at += kBlockBytes) {
        Bytes any{};
        for (std::size_t slice = 0; slice < kSlices; ++slice) {
            std::memcpy(&starts, text + at + slice * Width, Width);
            std::memcpy(&ends, text + at + lastOffset + slice * Width, Width);
            seen |= starts;
            fit[slice] = reinterpret_cast<Bytes>(((starts | firstFold) == firstByte) & ((ends | lastFold) == lastByte));
            any |= fit[slice];
        }
        const auto anyWords = reinterpret_cast<Words>(any);
        std::uint64_t anyFits = 0;
        for (std::size_t word = 0; word < Width / sizeof(std::uint64_t); ++word) {
            anyFits |= anyWords[word];
        }
        if (anyFits != 0) {
            std::memcpy(fits.data(), fit.data(), kBlockBytes);
            break;
        }
    }
    const auto seenWords = reinterpret_cast<Words>(seen & 0x80);
    for (std::size_t word = 0; word < Width / sizeof(std::uint64_t); ++word) {
        beyondAscii |= seenWords[word] != 0;
    }
    return at;
}

// Picked once, at load: a processor with AVX2 compares 32 bytes at once; any other, 16, the registers every one of
// them has, since wider vectors there would be split into work a byte at a time.
#if defined(__x86_64__)
__attribute__((target("avx2"))) std::size_t nextFittingBlock(const char* text, std::size_t at, std::size_t until,
                                                             std::size_t lastOffset, QueryByte first, QueryByte last,
                                                             BlockFits& fits, bool& beyondAscii) {
    return siftBlocks<32>(text, at, until, lastOffset, first, last, fits, beyondAscii);
}
__attribute__((target("default")))
#endif
std::size_t nextFittingBlock(const char* text, std::size_t at, std::size_t until, std::size_t lastOffset,
                             QueryByte first, QueryByte last, BlockFits& fits, bool& beyondAscii) {
    return siftBlocks<16>(text, at, until, lastOffset, first, last, fits, beyondAscii);
}

bool isAscii(std::string_view text) {
    BlockFits none;
    bool beyondAscii = false;
    const std::size_t rest =
        nextFittingBlock(text.data(), 0, text.size(), 0, kFitsNoByte, kFitsNoByte, none, beyondAscii);
    return !beyondAscii && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(rest), text.end(), isAsciiByte);
}

// Where the lower-cased query first starts in the text, among the starts in [from, until); with `eitherCase` its
// ASCII letters match either case. The starts are sifted by the query's first and last bytes together, so that
// only the few where both fit are compared whole: looking for one byte alone would stop at nearly every line.
// `beyondAscii` is set when a byte read as a start, up to the match's block, is beyond ASCII, so that a caller
// learns what the text holds in the same pass.
std::size_t firstStart(std::string_view text, std::string_view query, bool eitherCase, std::size_t from,
                       std::size_t until, bool& beyondAscii) {
    if (text.size() < query.size()) {
        return std::string_view::npos;
    }
    until = std::min(until, text.size() - query.size() + 1);
    const QueryByte first = queryByte(query.front(), eitherCase);
    const QueryByte last = queryByte(query.back(), eitherCase);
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
    BlockFits fits{};
    while ((at = nextFittingBlock(text.data(), at, until, query.size() - 1, first, last, fits, beyondAscii)) +
               kBlockBytes <=
           until) {
        for (std::size_t lane = 0; lane < kBlockBytes; ++lane) {
            if (fits[lane] != 0 && startsAt(at + lane)) {
                return at + lane;
            }
        }
        at += kBlockBytes;
    }
    for (; at < until; ++at) {
        beyondAscii |= !isAsciiByte(text[at]);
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
    bool beyondAscii = false;
    for (std::size_t at = from; at < text.size(); at += kPieceBytes) {
        if (const std::size_t found = firstStart(text, query, true, at, at + kPieceBytes, beyondAscii);
            found != std::string_view::npos) {
            const std::size_t end = found + query.size();
            if (end < text.size() && !isAsciiByte(text[end])) {
                return {AsciiSearch::notAscii};
            }
            return {AsciiSearch::found, found, !beyondAscii};
        }
        if (beyondAscii) {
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

// Lower-cases the text from where its copy has reached, about `bytes` of it or to its end. A piece ends after a
// space or a line break, which no case mapping looks across and no mark composes with, so that the pieces together
// read as the text lower-cased whole. The bytes of the text taken.
std::size_t lowerPiece(std::string_view text, std::string& lowered, std::size_t from, std::size_t bytes) {
    std::size_t until = text.size();
    if (bytes < text.size() - from) {
        const std::size_t before = text.find_last_of(" \n", from + bytes - 1);
        const std::size_t after = text.find_first_of(" \n", from + bytes);
        until = before != std::string_view::npos && before >= from ? before + 1
                : after != std::string_view::npos                  ? after + 1
                                                                   : text.size();
    }
    lowered += unicode::lowercased(text.substr(from, until - from));
    return until - from;
}

// The searched texts in the order they are tried; none where the item has no such text.
std::array<const std::string*, 4> textsOf(const ClipboardHistoryItem& item) {
    return {&item.title, &item.subtitle, item.plainText ? &*item.plainText : nullptr,
            item.ocrText ? &*item.ocrText : nullptr};
}

// What tells whether an item's long text is still the one learnt. A copied text never changes: the same content
// copied again comes with a new payload. A recognised one may be replaced, and is compared whole.
std::size_t stampOf(const ClipboardHistoryItem& item, std::size_t field) {
    if (field == 2) {
        const auto& bytes = item.payloadID.bytes;
        return hashOf({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    return hashOf(*textsOf(item)[field]);
}

}  // namespace

void ClipboardHistorySearch::historyChanged() {
    answers_.clear();
    lastQuery_.clear();
    itemsMayBeGone_ = true;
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
    // What is kept of an item's texts stays where it lies: with what was learnt of them it runs to tens of
    // kilobytes, and moving it into a new map at every letter allocated and copied megabytes.
    ++searches_;
    std::map<Uuid, Found> matched;
    for (const ClipboardHistoryItem* item : items) {
        const auto known = lowered_.find(item->id);
        std::optional<ItemTexts> fresh;
        ItemTexts& texts = known != lowered_.end() ? known->second : fresh.emplace();
        texts.lastSearch = searches_;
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
        if (fresh && holdsAnything(*fresh)) {
            lowered_.emplace(item->id, std::move(*fresh));
        }
    }
    // Only the items of this search stay remembered, so removed ones do not pile up.
    std::erase_if(lowered_, [this](const auto& entry) {
        return entry.second.lastSearch != searches_ || !holdsAnything(entry.second);
    });
    itemsMayBeGone_ = false;
    if (answers_.size() >= kMaxAnswers) {
        answers_.clear();
    }
    answers_.insert_or_assign(loweredQuery, std::move(matched));
    lastQuery_ = loweredQuery;
    return kept;
}

bool ClipboardHistorySearch::holdsAnything(const ItemTexts& texts) {
    return std::ranges::any_of(texts.fields, [](const auto& field) { return field.has_value(); }) ||
           std::ranges::any_of(texts.indexes, [](const auto& index) { return index.has_value(); }) ||
           std::ranges::any_of(texts.knownAscii, std::identity());
}

void ClipboardHistorySearch::forgetChangedTexts(const ClipboardHistoryItem& item, ItemTexts& texts) {
    const std::array<const std::string*, 4> sources = textsOf(item);
    for (std::size_t field = 0; field < sources.size(); ++field) {
        std::optional<LoweredText>& kept = texts.fields[field];
        if (kept && (!sources[field] || kept->sourceSize != sources[field]->size() ||
                     kept->sourceHash != hashOf(*sources[field]))) {
            kept.reset();
        }
        std::optional<IndexedText>& index = texts.indexes[field];
        if (index && (!sources[field] || index->sourceSize != sources[field]->size() ||
                      index->sourceStamp != stampOf(item, field))) {
            index.reset();
        }
    }
    texts.knownAscii = {};
    texts.checked = true;
}

bool ClipboardHistorySearch::prepare(const std::vector<const ClipboardHistoryItem*>& items, std::size_t budgetBytes) {
    // Learning follows the history while the panel stays closed, with no search to let go of the items removed.
    if (std::exchange(itemsMayBeGone_, false)) {
        std::erase_if(lowered_, [&items](const auto& entry) {
            return std::ranges::none_of(items, [&](const auto* item) { return item->id == entry.first; });
        });
    }
    std::size_t spent = 0;
    for (const ClipboardHistoryItem* item : items) {
        const std::array<const std::string*, 4> sources = textsOf(*item);
        for (const std::size_t field : kIndexedFields) {
            if (!sources[field] || sources[field]->size() < kIndexedBytes ||
                sources[field]->size() >= kMostIndexedBytes) {
                continue;
            }
            ItemTexts& texts = lowered_[item->id];
            if (!texts.checked) {
                forgetChangedTexts(*item, texts);
            }
            while (spent < budgetBytes) {
                const std::size_t read = learnText(*item, texts, field, budgetBytes - spent);
                if (read == 0) {
                    break;
                }
                spent += read;
            }
            if (spent >= budgetBytes) {
                return true;
            }
        }
    }
    return false;
}

std::size_t ClipboardHistorySearch::learnText(const ClipboardHistoryItem& item, ItemTexts& texts, std::size_t field,
                                              std::size_t budgetBytes) {
    const std::string& source = *textsOf(item)[field];
    std::optional<LoweredText>& lowered = texts.fields[field];
    std::optional<IndexedText>& index = texts.indexes[field];
    // The first letter typed would lower-case the whole text at once; it is done here, a piece at a time.
    if (lowered && !lowered->complete()) {
        const std::size_t bytes = std::max<std::size_t>(budgetBytes / kLoweringCostPerByte, 1);
        lowered->loweredUpTo += lowerPiece(source, lowered->lowered, lowered->loweredUpTo, bytes);
        return std::min(budgetBytes, bytes * kLoweringCostPerByte);
    }
    // A text found beyond ASCII since is learnt again from its lower-cased copy, which the search reads instead.
    if (index && index->fromLowered != lowered.has_value()) {
        index.reset();
    }
    const std::string_view text = lowered ? std::string_view(lowered->lowered) : std::string_view(source);
    if (!index) {
        index.emplace(IndexedText{.sourceSize = source.size(),
                                  .sourceStamp = stampOf(item, field),
                                  .fromLowered = lowered.has_value(),
                                  .learntBytes = text.size(),
                                  .index = std::make_unique<LongTextIndex>(text.size())});
    }
    if (!index->index || index->learntUpTo == index->learntBytes) {
        return 0;
    }
    const std::size_t from = index->learntUpTo;
    const std::size_t until = std::min(text.size(), from + budgetBytes);
    // Beyond ASCII, the text itself is not what the search reads: its lower-cased copy is, made first.
    if (!lowered && !isAscii(text.substr(from, until - from))) {
        index->index.reset();
        lowered.emplace(LoweredText{.sourceSize = source.size(), .sourceHash = hashOf(source), .lowered = {}});
        lowered->lowered.reserve(source.size());
        return until - from;
    }
    index->index->add(text, from, until);
    index->learntUpTo = until;
    return until - from;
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
        if (const std::optional<IndexedText>& learnt = texts.indexes[field];
            learnt && learnt->usable(lowered.has_value())) {
            if (!learnt->index->mayContain(loweredQuery)) {
                continue;
            }
            // A query of one byte is found where that byte first stands.
            if (loweredQuery.size() == 1 && !shorter) {
                return Found{field, *learnt->index->firstAt(loweredQuery[0]), lowered.has_value(), !lowered};
            }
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
            lowered = LoweredText{source->size(), hashOf(*source), unicode::lowercased(*source), source->size()};
        } else if (!lowered->complete()) {
            lowered->loweredUpTo += lowerPiece(*source, lowered->lowered, lowered->loweredUpTo, source->size());
        }
        // A lower-cased copy is searched whatever it holds.
        bool beyondAscii = false;
        if (const std::size_t at =
                firstStart(lowered->lowered, loweredQuery, false, from(true), std::string_view::npos, beyondAscii);
            at != std::string_view::npos) {
            return Found{field, at, true, false};
        }
    }
    return std::nullopt;
}

}  // namespace orv
