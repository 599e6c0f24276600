#include "Platform/Linux/SelectionText.hpp"

#include "Support/Unicode.hpp"

#include <iconv.h>

#include <array>
#include <memory>
#include <utility>

namespace orv {
namespace {

constexpr char kEscape = '\x1b';

std::optional<std::string> convertToUtf8(const char* charset, std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", charset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    const std::unique_ptr<void, int (*)(iconv_t)> closing(converter, &iconv_close);
    std::string input(bytes);
    std::string output(bytes.size() * 4 + 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char each : bytes) {
        const auto byte = static_cast<unsigned char>(each);
        if (byte < 0x80) {
            text += each;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// The right halves that an escape sequence ESC - F designates, by its final byte F.
constexpr std::array<std::pair<char, const char*>, 14> kRightHalves = {{
    {'A', "ISO-8859-1"},
    {'B', "ISO-8859-2"},
    {'C', "ISO-8859-3"},
    {'D', "ISO-8859-4"},
    {'F', "ISO-8859-7"},
    {'G', "ISO-8859-6"},
    {'H', "ISO-8859-8"},
    {'L', "ISO-8859-5"},
    {'M', "ISO-8859-9"},
    {'V', "ISO-8859-10"},
    {'Y', "ISO-8859-13"},
    {'_', "ISO-8859-14"},
    {'b', "ISO-8859-15"},
    {'f', "ISO-8859-16"},
}};

// The two-byte sets that ESC $ ) F designates to the right half, read as the EUC encodings that put them there.
constexpr std::array<std::pair<char, const char*>, 3> kWideRightHalves = {{
    {'A', "EUC-CN"},
    {'B', "EUC-JP"},
    {'C', "EUC-KR"},
}};

template <std::size_t N>
const char* charsetFor(const std::array<std::pair<char, const char*>, N>& sets, char final) {
    for (const auto& [each, charset] : sets) {
        if (each == final) {
            return charset;
        }
    }
    return nullptr;
}

// COMPOUND_TEXT: the left half is ASCII and the right half Latin-1 until an escape sequence designates another
// set; a run of right-half bytes is converted from the set in force.
std::optional<std::string> compoundTextToUtf8(std::string_view bytes) {
    std::string text;
    const char* rightHalf = "ISO-8859-1";
    std::string run;
    const auto flushRun = [&]() -> bool {
        if (run.empty()) {
            return true;
        }
        const std::optional<std::string> converted = convertToUtf8(rightHalf, run);
        run.clear();
        if (!converted) {
            return false;
        }
        text += *converted;
        return true;
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const char each = bytes[at];
        if (each != kEscape) {
            if ((static_cast<unsigned char>(each) & 0x80) != 0) {
                run += each;
            } else {
                if (!flushRun()) {
                    return std::nullopt;
                }
                text += each;
            }
            ++at;
            continue;
        }
        if (!flushRun()) {
            return std::nullopt;
        }
        const std::string_view sequence = bytes.substr(at);
        if (sequence.starts_with("\x1b%G")) {
            // An extended segment in UTF-8, up to ESC % @.
            const std::size_t end = bytes.find("\x1b%@", at + 3);
            const std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
            const std::string_view segment = bytes.substr(at + 3, stop - at - 3);
            if (!unicode::isValidUtf8(segment)) {
                return std::nullopt;
            }
            text += segment;
            at = end == std::string_view::npos ? bytes.size() : end + 3;
        } else if (sequence.size() >= 3 && sequence[1] == '(') {
            // ASCII, or the Japanese Roman set, in the left half: read as ASCII either way.
            at += 3;
        } else if (sequence.size() >= 3 && sequence[1] == '-' && charsetFor(kRightHalves, sequence[2]) != nullptr) {
            rightHalf = charsetFor(kRightHalves, sequence[2]);
            at += 3;
        } else if (sequence.size() >= 4 && sequence[1] == '$' && sequence[2] == ')' &&
                   charsetFor(kWideRightHalves, sequence[3]) != nullptr) {
            rightHalf = charsetFor(kWideRightHalves, sequence[3]);
            at += 4;
        } else {
            return std::nullopt;
        }
    }
    if (!flushRun()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::string> selectionTextAsUtf8(SelectionTextEncoding encoding, std::string_view bytes) {
    switch (encoding) {
        case SelectionTextEncoding::utf8: return std::string(bytes);
        case SelectionTextEncoding::latin1: return latin1ToUtf8(bytes);
        case SelectionTextEncoding::compoundText: return compoundTextToUtf8(bytes);
    }
    return std::nullopt;
}

}  // namespace orv
