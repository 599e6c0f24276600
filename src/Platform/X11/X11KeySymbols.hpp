#pragma once

namespace orv {

// Characters to and from X keysyms: Latin-1 and the Cyrillic block have keysyms of their own, every other
// character has the Unicode keysym 0x1000000 + its code point. Keys that type a control character (Return,
// Tab, Backspace, Escape) give it as a Mac keyboard does.
namespace x11keysyms {

// The character the keysym types; 0 for a keysym that types none (modifiers, arrows, dead keys).
char32_t character(unsigned long keysym);
// The keysym a keyboard map holds for the character; 0 for a character no keysym types as text, a control
// character (a line break, a tab) among them.
unsigned long keysym(char32_t character);

}  // namespace x11keysyms
}  // namespace orv
