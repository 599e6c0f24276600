#pragma once

#include <string>
#include <vector>

struct _XDisplay;

namespace orv {

using X11Window = unsigned long;

// Reads of window properties, for the properties window managers and clients publish. A property that is
// absent, of another format, or on a window that has gone reads as empty.

// A property of 32-bit items (WINDOW, CARDINAL, ATOM): _NET_ACTIVE_WINDOW, _NET_CLIENT_LIST, _NET_WM_PID.
std::vector<unsigned long> x11NumbersProperty(_XDisplay* display, X11Window window, const char* name);
// A property of 8-bit strings separated by NUL: WM_CLASS, _XKB_RULES_NAMES. Empty strings in between count.
// Each is read as UTF-8 in the encoding the property's type declares: STRING is Latin-1, UTF8_STRING UTF-8
// (its bytes that are not become U+FFFD); a property of any other type reads as empty.
std::vector<std::string> x11StringsProperty(_XDisplay* display, X11Window window, const char* name);

// Adds events to those this connection already selects on the window, which other parts may have chosen.
void x11AddEventMask(_XDisplay* display, X11Window window, long mask);

}  // namespace orv
