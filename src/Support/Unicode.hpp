#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one place that knows how text behaves. Text is UTF-8 everywhere in the program and is normalised to NFC
// where it enters, so byte equality is canonical equivalence; everything else about text goes through here.
//
// Any bytes are accepted. Each ill-formed UTF-8 sequence reads as one U+FFFD per maximal subpart, exactly as
// repairUtf8 writes it. Functions that build new text (nfc and the case mappings) return it repaired;
// functions that cut the text (graphemes, graphemePrefix, graphemeSuffix, trimmed) keep the original bytes of
// the pieces they return; counts and offsets count each ill-formed subpart as one U+FFFD.
//
// Text of 2 GiB or more is beyond the Unicode library: segmentation, normalisation and case mapping may then
// throw std::length_error. A failure inside the Unicode library (it can only run out of memory) is logged
// and thrown as std::runtime_error. All functions may be called from any thread.
namespace orv::unicode {

// "Length" of text: the number of extended grapheme clusters (user-perceived characters).
std::size_t graphemeCount(std::string_view text);
std::vector<std::string> graphemes(std::string_view text);
// The first or last `count` clusters; the whole text when it has fewer.
std::string graphemePrefix(std::string_view text, std::size_t count);
std::string graphemeSuffix(std::string_view text, std::size_t count);

std::string nfc(std::string_view text);
bool isCanonicallyEquivalent(std::string_view a, std::string_view b);
// Whether the text begins or ends with whole user-perceived characters canonically equivalent to the other
// text: "cafe\u0301" ends with "\u00E9" but not with "e". Empty text begins and ends everything.
bool hasGraphemePrefix(std::string_view text, std::string_view prefix);
bool hasGraphemeSuffix(std::string_view text, std::string_view suffix);

// Default (root locale) full case mappings. Results are NFC again, like all text inside the program.
std::string lowercased(std::string_view text);
std::string uppercased(std::string_view text);
// Full case folding, canonical differences included: two texts match ignoring case exactly when their folded
// forms are byte-equal, so this is the key for case-insensitive lookups.
std::string caseFolded(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Canonical decomposition with every nonspacing mark dropped, composed again: é becomes e, й и and ё е.
// Letters without a decomposition (ø, ł) stay as they are.
std::string withoutDiacritics(std::string_view text);

// Removes White_Space characters (spaces and line breaks alike) from both ends.
std::string trimmed(std::string_view text);

std::optional<char32_t> firstScalar(std::string_view text);
std::u32string scalars(std::string_view text);
// A value that is not a Unicode scalar (a surrogate or above U+10FFFF) is written as U+FFFD.
void appendUtf8(std::string& out, char32_t scalar);
void appendUtf16(std::u16string& out, char32_t scalar);

enum class NumericType { none, decimal, digit, numeric };

bool isAlphabetic(char32_t scalar);
bool isLowercase(char32_t scalar);
bool isUppercase(char32_t scalar);
bool isWhiteSpace(char32_t scalar);
// A character after which a line must end: line feed, carriage return, vertical tab, form feed, next line
// (U+0085) and the line and paragraph separators (U+2028, U+2029).
bool isLineBreak(char32_t scalar);
NumericType numericType(char32_t scalar);

// UTF-16 code units, as the accessibility interfaces count text. An offset converts only when it lies on a
// character boundary within the text (the end counts); inside a surrogate pair, inside a UTF-8 sequence or
// past the end it has no counterpart.
std::size_t utf16Length(std::string_view text);
std::optional<std::size_t> utf16OffsetToUtf8(std::string_view text, std::size_t utf16Offset);
std::optional<std::size_t> utf8OffsetToUtf16(std::string_view text, std::size_t utf8Offset);
// The code units themselves, and back. Units cut out of a longer text may hold half a surrogate pair; each
// unpaired surrogate reads as U+FFFD.
std::u16string utf16Units(std::string_view text);
std::string fromUtf16Units(std::u16string_view units);

// For bytes from outside the program: each ill-formed sequence becomes U+FFFD (one per maximal subpart).
std::string repairUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

// The day weeks start on in the locale's calendar, 1 being Sunday and 7 Saturday. The locale is named the
// POSIX way ("ru_RU.UTF-8") or as a language tag ("en-GB"); its region decides, else its language's usual
// region. An empty or unknown name gives the convention of the world at large (Monday).
int firstWeekday(std::string_view localeName);

// Dates written in a locale's words. A name that is no locale ("C", "POSIX", empty or unknown) writes English.
// The locale's own arrangement of the fields an ICU skeleton names: "MMMd" is "MMM d" in English and "d MMM"
// in Russian.
std::string datePattern(std::string_view skeleton, std::string_view localeName);
// The day written with an ICU pattern ("LLLL yyyy" for a month standing alone), capitalised as at the start of
// a title, since the program shows dates as labels of their own.
std::string formattedDay(int year, int month, int day, std::string_view pattern, std::string_view localeName);

}  // namespace orv::unicode
