#include "Support/Unicode.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <unicode/bytestream.h>
#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/utext.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace orv::unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastScalar = 0x10FFFF;

[[noreturn]] void fail(const char* operation, UErrorCode status) {
    Log(std::string(kBundleIdentifier), "unicode")
        .fault("{} failed: {}", logPublic(operation), logPublic(u_errorName(status)));
    throw std::runtime_error(std::string(operation) + " failed: " + u_errorName(status));
}

void check(UErrorCode status, const char* operation) {
    if (U_FAILURE(status)) {
        fail(operation, status);
    }
}

// The language and region of a POSIX locale name ("sr_RS.UTF-8@latin") or a language tag ("en-GB"). The C
// library's "C" and "POSIX" name no place; they and names that are no locale stand for the world at large,
// never for whatever ICU would take as its default.
icu::Locale localeNamed(std::string_view name) {
    const icu::Locale world("und", "001");
    const std::string base(name.substr(0, name.find_first_of(".@")));
    if (base.empty() || base == "C" || base == "POSIX") {
        return world;
    }
    const icu::Locale locale(base.c_str());
    return locale.isBogus() ? world : locale;
}

// Dates need words: a locale of no language, whose month names ICU writes as "M12", writes English.
icu::Locale dateLocaleNamed(std::string_view name) {
    const icu::Locale locale = localeNamed(name);
    const std::string_view language = locale.getLanguage();
    return language.empty() || language == "und" ? icu::Locale::getEnglish() : locale;
}

int32_t icuLength(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("text too long for Unicode processing");
    }
    return static_cast<int32_t>(text.size());
}

struct Decoded {
    char32_t scalar;     // U+FFFD for an ill-formed sequence
    std::size_t length;  // bytes consumed, never zero
    bool wellFormed;
};

// Decodes the sequence starting at `at` (which must be inside the text). An ill-formed sequence ends at its
// maximal subpart: the longest start that could still have grown into a well-formed sequence. This is how
// ICU's own UTF-8 readers count it, so our offsets and ICU's boundaries agree.
Decoded decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t trailCount = 0;
    char32_t scalar = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailCount = 1;
        scalar = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailCount = 2;
        scalar = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // shorter forms are overlong
        high = lead == 0xED ? 0x9F : 0xBF;  // U+D800..U+DFFF are surrogates, not scalars
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailCount = 3;
        scalar = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;   // overlong
        high = lead == 0xF4 ? 0x8F : 0xBF;  // beyond U+10FFFF
    } else {
        return {kReplacement, 1, false};
    }
    for (std::size_t k = 1; k <= trailCount; ++k) {
        if (at + k >= text.size()) {
            return {kReplacement, k, false};
        }
        const auto trail = static_cast<unsigned char>(text[at + k]);
        if (trail < low || trail > high) {
            return {kReplacement, k, false};
        }
        scalar = (scalar << 6) | (trail & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {scalar, trailCount + 1, true};
}

std::size_t utf16UnitCount(char32_t scalar) {
    return scalar > 0xFFFF ? 2 : 1;
}

bool isAscii(std::string_view text) {
    unsigned char seen = 0;  // no early exit, so the loop vectorises
    for (const char byte : text) {
        seen |= static_cast<unsigned char>(byte);
    }
    return seen < 0x80;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class MapByte>
std::string mapAscii(std::string_view text, MapByte mapByte) {
    std::string result(text);
    for (char& c : result) {
        c = mapByte(c);
    }
    return result;
}

// ICU only ever sees well-formed text, so everything built from it is well-formed too.
template <class Transform>
std::string transformRepaired(std::string_view text, Transform transform) {
    if (isValidUtf8(text)) {
        return transform(text);
    }
    return transform(repairUtf8(text));
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isCrLfAt(std::string_view text, std::size_t at) {
    return text.compare(at, 2, "\r\n") == 0;
}

// Scalars that can join their neighbours into one cluster: marks, joiners, Hangul jamo, regional indicators,
// prepended signs. Every other pair of neighbours is split by a boundary, CR LF aside.
bool canJoinNeighbours(char32_t scalar) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_OTHER:
        case U_GCB_CONTROL:
        case U_GCB_CR:
        case U_GCB_LF: return false;
        default: return true;
    }
}

// A boundary between two scalars that cannot join does not depend on anything around it, so the text splits
// there: up to the last such boundary before the first joining scalar (or ill-formed byte) every scalar is a
// cluster of its own, CR LF aside, and only the rest needs the break iterator. For most typed words that is
// the whole text, and the iterator is never set up.
std::size_t plainPrefixLength(std::string_view text) {
    if (isAscii(text)) {
        return text.size();
    }
    std::size_t previous = 0;  // where the scalar before `at` starts
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        if (!decoded.wellFormed || canJoinNeighbours(decoded.scalar)) {
            return previous > 0 && isCrLfAt(text, previous - 1) ? previous - 1 : previous;
        }
        previous = at;
        at += decoded.length;
    }
    return text.size();
}

// The next two stay inside the plain prefix.
std::size_t plainClusterLengthAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && isContinuationByte(text[end])) {
        ++end;
    }
    return isCrLfAt(text, at) ? 2 : end - at;
}

std::size_t plainClusterLengthBefore(std::string_view text, std::size_t end) {
    if (end >= 2 && isCrLfAt(text, end - 2)) {
        return 2;
    }
    std::size_t start = end - 1;
    while (start > 0 && isContinuationByte(text[start])) {
        --start;
    }
    return end - start;
}

// Opening a break iterator loads its rules; one per thread is kept and pointed at each new text.
class GraphemeBreaks {
public:
    GraphemeBreaks() {
        UErrorCode status = U_ZERO_ERROR;
        iterator_ = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        check(status, "opening the grapheme break iterator");
    }
    ~GraphemeBreaks() {
        ubrk_close(iterator_);
        utext_close(&text_);
    }
    GraphemeBreaks(const GraphemeBreaks&) = delete;
    GraphemeBreaks& operator=(const GraphemeBreaks&) = delete;

    // Positioned at the start of the text; boundaries are byte offsets into it.
    UBreakIterator* over(std::string_view text) {
        UErrorCode status = U_ZERO_ERROR;
        utext_openUTF8(&text_, text.data(), icuLength(text), &status);
        ubrk_setUText(iterator_, &text_, &status);
        check(status, "grapheme segmentation");
        return iterator_;
    }

private:
    UBreakIterator* iterator_ = nullptr;
    UText text_ = UTEXT_INITIALIZER;
};

UBreakIterator* graphemeBreaksOver(std::string_view text) {
    thread_local GraphemeBreaks breaks;
    return breaks.over(text);
}

const icu::Normalizer2& nfcNormalizer() {
    static const icu::Normalizer2* const normalizer = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(status);
        check(status, "loading NFC data");
        return instance;
    }();
    return *normalizer;
}

const icu::Normalizer2& nfdNormalizer() {
    static const icu::Normalizer2* const normalizer = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* instance = icu::Normalizer2::getNFDInstance(status);
        check(status, "loading NFD data");
        return instance;
    }();
    return *normalizer;
}

std::string normalized(const icu::Normalizer2& normalizer, std::string_view text) {
    std::string result;
    result.reserve(text.size());
    icu::StringByteSink<std::string> sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    normalizer.normalizeUTF8(0, icu::StringPiece(text.data(), icuLength(text)), sink, nullptr, status);
    check(status, "normalization");
    return result;
}

// Case mapping can take text out of NFC (a capital with no precomposed form, say); put it back.
std::string toNfc(std::string text) {
    UErrorCode status = U_ZERO_ERROR;
    const bool isNfc = nfcNormalizer().isNormalizedUTF8(icu::StringPiece(text.data(), icuLength(text)), status);
    check(status, "normalization check");
    if (isNfc) {
        return text;
    }
    return normalized(nfcNormalizer(), text);
}

struct CaseMapDeleter {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// The map is only read once open, which ICU allows from any number of threads.
const UCaseMap* rootCaseMap() {
    static const std::unique_ptr<UCaseMap, CaseMapDeleter> map = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCaseMap, CaseMapDeleter> opened(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
        check(status, "opening the root case map");
        return opened;
    }();
    return map.get();
}

using CaseMapping = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string mapCase(CaseMapping mapping, std::string_view text) {
    const int32_t length = icuLength(text);
    // Nearly all mappings keep the length, and a short result then stays in the string's own buffer; the few
    // that grow take a second pass.
    std::string result(text.size(), '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = mapping(rootCaseMap(), result.data(), icuLength(result), text.data(), length, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.assign(static_cast<std::size_t>(needed), '\0');
        status = U_ZERO_ERROR;
        needed = mapping(rootCaseMap(), result.data(), icuLength(result), text.data(), length, &status);
    }
    check(status, "case mapping");
    result.resize(static_cast<std::size_t>(needed));
    return toNfc(std::move(result));
}

// U+0345 COMBINING YPOGEGRAMMENI folds to a spacing iota wherever it sits among the marks, so folding agrees
// with canonical equivalence only on decomposed text. It appears alone or inside U+1F80..U+1FFF.
bool mayContainYpogegrammeni(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((byte == 0xCD && next == 0x85) || (byte == 0xE1 && (next == 0xBE || next == 0xBF))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::size_t graphemeCount(std::string_view text) {
    const std::size_t plainEnd = plainPrefixLength(text);
    std::size_t count = 0;
    for (std::size_t at = 0; at < plainEnd; ++at) {
        count += !isContinuationByte(text[at]) && !(at > 0 && text[at] == '\n' && text[at - 1] == '\r');
    }
    if (plainEnd < text.size()) {
        UBreakIterator* breaks = graphemeBreaksOver(text.substr(plainEnd));
        while (ubrk_next(breaks) != UBRK_DONE) {
            ++count;
        }
    }
    return count;
}

std::vector<std::string> graphemes(std::string_view text) {
    const std::size_t plainEnd = plainPrefixLength(text);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < plainEnd) {
        const std::size_t length = plainClusterLengthAt(text, start);
        pieces.emplace_back(text.substr(start, length));
        start += length;
    }
    if (plainEnd < text.size()) {
        UBreakIterator* breaks = graphemeBreaksOver(text.substr(plainEnd));
        for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks)) {
            const std::size_t next = plainEnd + static_cast<std::size_t>(end);
            pieces.emplace_back(text.substr(start, next - start));
            start = next;
        }
    }
    return pieces;
}

std::string graphemePrefix(std::string_view text, std::size_t count) {
    const std::size_t plainEnd = plainPrefixLength(text);
    std::size_t end = 0;
    for (; count > 0 && end < plainEnd; --count) {
        end += plainClusterLengthAt(text, end);
    }
    if (count > 0 && plainEnd < text.size()) {
        UBreakIterator* breaks = graphemeBreaksOver(text.substr(plainEnd));
        for (; count > 0; --count) {
            const int32_t next = ubrk_next(breaks);
            if (next == UBRK_DONE) {
                break;
            }
            end = plainEnd + static_cast<std::size_t>(next);
        }
    }
    return std::string(text.substr(0, end));
}

std::string graphemeSuffix(std::string_view text, std::size_t count) {
    const std::size_t plainEnd = plainPrefixLength(text);
    std::size_t start = text.size();
    if (count > 0 && plainEnd < text.size()) {
        UBreakIterator* breaks = graphemeBreaksOver(text.substr(plainEnd));
        ubrk_last(breaks);
        for (; count > 0; --count) {
            const int32_t previous = ubrk_previous(breaks);
            if (previous == UBRK_DONE) {
                break;
            }
            start = plainEnd + static_cast<std::size_t>(previous);
        }
    }
    for (; count > 0 && start > 0; --count) {
        start -= plainClusterLengthBefore(text, start);
    }
    return std::string(text.substr(start));
}

std::string nfc(std::string_view text) {
    if (isAscii(text)) {
        return std::string(text);
    }
    return transformRepaired(text, [](std::string_view valid) { return normalized(nfcNormalizer(), valid); });
}

bool isCanonicallyEquivalent(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    if (isAscii(a) && isAscii(b)) {
        return false;
    }
    return nfc(a) == nfc(b);
}

bool hasGraphemePrefix(std::string_view text, std::string_view prefix) {
    return isCanonicallyEquivalent(graphemePrefix(text, graphemeCount(prefix)), prefix);
}

bool hasGraphemeSuffix(std::string_view text, std::string_view suffix) {
    return isCanonicallyEquivalent(graphemeSuffix(text, graphemeCount(suffix)), suffix);
}

std::string lowercased(std::string_view text) {
    if (isAscii(text)) {
        return mapAscii(text, asciiLower);
    }
    return transformRepaired(text, [](std::string_view valid) { return mapCase(ucasemap_utf8ToLower, valid); });
}

std::string uppercased(std::string_view text) {
    if (isAscii(text)) {
        return mapAscii(text, asciiUpper);
    }
    return transformRepaired(text, [](std::string_view valid) { return mapCase(ucasemap_utf8ToUpper, valid); });
}

std::string caseFolded(std::string_view text) {
    if (isAscii(text)) {
        return mapAscii(text, asciiLower);
    }
    return transformRepaired(text, [](std::string_view valid) {
        if (mayContainYpogegrammeni(valid)) {
            return mapCase(ucasemap_utf8FoldCase, normalized(nfdNormalizer(), valid));
        }
        return mapCase(ucasemap_utf8FoldCase, valid);
    });
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    if (isAscii(a) && isAscii(b)) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (asciiLower(a[i]) != asciiLower(b[i])) {
                return false;
            }
        }
        return true;
    }
    return caseFolded(a) == caseFolded(b);
}

std::string withoutDiacritics(std::string_view text) {
    if (isAscii(text)) {
        return std::string(text);
    }
    return transformRepaired(text, [](std::string_view valid) {
        const std::string decomposed = normalized(nfdNormalizer(), valid);
        std::string bare;
        bare.reserve(decomposed.size());
        for (std::size_t at = 0; at < decomposed.size();) {
            const Decoded decoded = decodeAt(decomposed, at);
            if (u_charType(static_cast<UChar32>(decoded.scalar)) != U_NON_SPACING_MARK) {
                bare.append(decomposed, at, decoded.length);
            }
            at += decoded.length;
        }
        return normalized(nfcNormalizer(), bare);
    });
}

// From both ends inwards: a long text is not walked through for the white space at its edges.
std::string trimmed(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const Decoded decoded = decodeAt(text, start);
        if (!isWhiteSpace(decoded.scalar)) {
            break;
        }
        start += decoded.length;
    }
    std::size_t end = text.size();
    while (end > start) {
        std::size_t begin = end - 1;
        while (begin > start && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80) {
            --begin;
        }
        const Decoded decoded = decodeAt(text, begin);
        // Bytes that do not end a whole character are content, as they are read forwards.
        if (begin + decoded.length != end || !isWhiteSpace(decoded.scalar)) {
            break;
        }
        end = begin;
    }
    return std::string(text.substr(start, end - start));
}

std::optional<char32_t> firstScalar(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return decodeAt(text, 0).scalar;
}

std::u32string scalars(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        result.push_back(decoded.scalar);
        at += decoded.length;
    }
    return result;
}

void appendUtf8(std::string& out, char32_t scalar) {
    if (scalar > kLastScalar || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
        scalar = kReplacement;
    }
    if (scalar < 0x80) {
        out.push_back(static_cast<char>(scalar));
    } else if (scalar < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (scalar >> 6)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else if (scalar < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (scalar >> 12)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (scalar >> 18)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    }
}

void appendUtf16(std::u16string& out, char32_t scalar) {
    if (scalar > kLastScalar || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
        scalar = kReplacement;
    }
    if (scalar < 0x10000) {
        out.push_back(static_cast<char16_t>(scalar));
    } else {
        const char32_t offset = scalar - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
}

bool isAlphabetic(char32_t scalar) {
    return scalar <= kLastScalar && u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_ALPHABETIC);
}

bool isLowercase(char32_t scalar) {
    return scalar <= kLastScalar && u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_LOWERCASE);
}

bool isUppercase(char32_t scalar) {
    return scalar <= kLastScalar && u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_UPPERCASE);
}

bool isWhiteSpace(char32_t scalar) {
    // Asked of every key typed: the ASCII ones, Tab to Carriage Return and Space, without the property lookup.
    if (scalar < 0x80) {
        return scalar == U' ' || (scalar >= U'\t' && scalar <= U'\r');
    }
    return scalar <= kLastScalar && u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_WHITE_SPACE);
}

bool isLineBreak(char32_t scalar) {
    if (scalar > kLastScalar) {
        return false;
    }
    switch (u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_LINE_BREAK)) {
        case U_LB_MANDATORY_BREAK:
        case U_LB_CARRIAGE_RETURN:
        case U_LB_LINE_FEED:
        case U_LB_NEXT_LINE: return true;
        default: return false;
    }
}

NumericType numericType(char32_t scalar) {
    if (scalar > kLastScalar) {
        return NumericType::none;
    }
    switch (u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_NUMERIC_TYPE)) {
        case U_NT_DECIMAL: return NumericType::decimal;
        case U_NT_DIGIT: return NumericType::digit;
        case U_NT_NUMERIC: return NumericType::numeric;
        default: return NumericType::none;
    }
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        units += utf16UnitCount(decoded.scalar);
        at += decoded.length;
    }
    return units;
}

std::optional<std::size_t> utf16OffsetToUtf8(std::string_view text, std::size_t utf16Offset) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (units < utf16Offset && at < text.size()) {
        const Decoded decoded = decodeAt(text, at);
        units += utf16UnitCount(decoded.scalar);
        at += decoded.length;
    }
    if (units != utf16Offset) {
        return std::nullopt;
    }
    return at;
}

std::optional<std::size_t> utf8OffsetToUtf16(std::string_view text, std::size_t utf8Offset) {
    if (utf8Offset > text.size()) {
        return std::nullopt;
    }
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < utf8Offset) {
        const Decoded decoded = decodeAt(text, at);
        units += utf16UnitCount(decoded.scalar);
        at += decoded.length;
    }
    if (at != utf8Offset) {
        return std::nullopt;
    }
    return units;
}

std::string repairUtf8(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = decodeAt(bytes, at);
        if (decoded.wellFormed) {
            result.append(bytes.substr(at, decoded.length));
        } else {
            appendUtf8(result, kReplacement);
        }
        at += decoded.length;
    }
    return result;
}

std::u16string utf16Units(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        appendUtf16(units, decoded.scalar);
        at += decoded.length;
    }
    return units;
}

std::string fromUtf16Units(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        const bool pairs = unit >= 0xD800 && unit <= 0xDBFF && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
                           units[at + 1] <= 0xDFFF;
        if (pairs) {
            appendUtf8(text, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[at + 1]) - 0xDC00));
            ++at;
        } else {
            appendUtf8(text, unit);  // a lone surrogate is written as U+FFFD
        }
    }
    return text;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const Decoded decoded = decodeAt(bytes, at);
        if (!decoded.wellFormed) {
            return false;
        }
        at += decoded.length;
    }
    return true;
}

int firstWeekday(std::string_view localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(localeNamed(localeName), status));
    check(status, "opening a calendar");
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    check(status, "reading the first weekday");
    // ICU counts weekdays from Sunday = 1, as this program does.
    return static_cast<int>(first);
}

std::string datePattern(std::string_view skeleton, std::string_view localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(dateLocaleNamed(localeName), status));
    check(status, "opening a date pattern generator");
    const icu::UnicodeString pattern = generator->getBestPattern(
        icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), icuLength(skeleton))), status);
    check(status, "choosing a date pattern");
    std::string text;
    pattern.toUTF8String(text);
    return text;
}

std::string formattedDay(int year, int month, int day, std::string_view pattern, std::string_view localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = dateLocaleNamed(localeName);
    // Noon in UTC, written in UTC: the day is the same in every zone.
    icu::GregorianCalendar calendar(icu::TimeZone::getGMT()->clone(), locale, status);
    check(status, "opening a calendar");
    calendar.clear();
    calendar.set(year, month - 1, day, 12, 0);
    const UDate date = calendar.getTime(status);
    check(status, "forming a date");
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), icuLength(pattern))),
                                 locale, status);
    check(status, "opening a date format");
    format.setTimeZone(*icu::TimeZone::getGMT());
    format.setContext(UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    check(status, "setting the capitalisation of dates");
    icu::UnicodeString written;
    format.format(date, written);
    std::string text;
    written.toUTF8String(text);
    return text;
}

}  // namespace orv::unicode
