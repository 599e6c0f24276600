#include "Platform/X11/X11KeySymbols.hpp"

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <utility>

namespace orv::x11keysyms {
namespace {

constexpr unsigned long kUnicodeKeysyms = 0x1000000;
constexpr unsigned long kFirstCyrillic = 0x6a1;

// The characters of the Cyrillic keysyms 0x6a1 to 0x6ff, in order.
constexpr std::array<char32_t, 95> kCyrillic = {
    0x0452, 0x0453, 0x0451, 0x0454, 0x0455, 0x0456, 0x0457, 0x0458, 0x0459, 0x045A, 0x045B, 0x045C, 0x0491, 0x045E,
    0x045F, 0x2116, 0x0402, 0x0403, 0x0401, 0x0404, 0x0405, 0x0406, 0x0407, 0x0408, 0x0409, 0x040A, 0x040B, 0x040C,
    0x0490, 0x040E, 0x040F, 0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433, 0x0445, 0x0438, 0x0439,
    0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432, 0x044C,
    0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A, 0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424,
    0x0413, 0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422,
    0x0423, 0x0416, 0x0412, 0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

constexpr std::array<std::pair<unsigned long, char32_t>, 5> kControlKeys = {{
    {XK_Return, U'\r'},
    {XK_KP_Enter, U'\r'},
    {XK_Tab, U'\t'},
    {XK_BackSpace, 0x7f},
    {XK_Escape, 0x1b},
}};

bool isLatin1(char32_t character) {
    return (character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff);
}

}  // namespace

char32_t character(unsigned long keysym) {
    if (isLatin1(static_cast<char32_t>(keysym))) {
        return static_cast<char32_t>(keysym);
    }
    if (keysym >= kFirstCyrillic && keysym < kFirstCyrillic + kCyrillic.size()) {
        return kCyrillic[keysym - kFirstCyrillic];
    }
    if (keysym > kUnicodeKeysyms && keysym <= kUnicodeKeysyms + 0x10ffff) {
        return static_cast<char32_t>(keysym - kUnicodeKeysyms);
    }
    for (const auto& [controlKey, control] : kControlKeys) {
        if (controlKey == keysym) {
            return control;
        }
    }
    return 0;
}

unsigned long keysym(char32_t character) {
    if (isLatin1(character)) {
        return character;
    }
    if (const auto found = std::ranges::find(kCyrillic, character); found != kCyrillic.end()) {
        return kFirstCyrillic + static_cast<unsigned long>(found - kCyrillic.begin());
    }
    // A line break or a tab typed on its key would be Return or Tab, which act (send, move the focus) rather than
    // insert; and an application takes a control character on a key of its own for no text at all.
    if (character < 0x20 || (character >= 0x7f && character < 0xa0) || (character >= 0xd800 && character < 0xe000) ||
        character > 0x10ffff) {
        return 0;
    }
    return kUnicodeKeysyms + character;
}

}  // namespace orv::x11keysyms
