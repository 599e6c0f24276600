#include "Platform/X11/X11Properties.hpp"

#include "Platform/X11/X11ErrorTrap.hpp"
#include "Support/Unicode.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstddef>
#include <limits>
#include <string_view>

namespace orv {
namespace {

// The property's items and its type when it has the given format, with the trap catching a window that has
// gone.
template <class Read>
void readProperty(Display* display, X11Window window, const char* name, int wantedFormat, Read read) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) {
        return;
    }
    X11ErrorTrap trap(display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesLeft = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, atom, 0, std::numeric_limits<long>::max() / 4, False,
                                          AnyPropertyType, &type, &format, &count, &bytesLeft, &data);
    if (status == Success && data != nullptr && format == wantedFormat) {
        read(data, count, type);
    }
    if (data != nullptr) {
        XFree(data);
    }
}

// The strings of NUL-separated text: "a\0\0b\0" is "a", "", "b".
std::vector<std::string> splitNulSeparated(const char* data, std::size_t length) {
    std::vector<std::string> strings;
    std::size_t start = 0;
    while (start < length) {
        std::size_t end = start;
        while (end < length && data[end] != '\0') {
            ++end;
        }
        strings.emplace_back(data + start, end - start);
        start = end + 1;
    }
    return strings;
}

// STRING, which WM_CLASS is by convention, is ISO Latin-1: each byte is the code point of its character.
std::string fromLatin1(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        unicode::appendUtf8(text, static_cast<unsigned char>(byte));
    }
    return text;
}

}  // namespace

std::vector<unsigned long> x11NumbersProperty(_XDisplay* display, X11Window window, const char* name) {
    std::vector<unsigned long> numbers;
    readProperty(display, window, name, 32, [&](const unsigned char* data, unsigned long count, Atom) {
        // Xlib hands 32-bit items over as longs, whatever the size of a long.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        numbers.assign(items, items + count);
    });
    return numbers;
}

std::vector<std::string> x11StringsProperty(_XDisplay* display, X11Window window, const char* name) {
    std::vector<std::string> strings;
    readProperty(display, window, name, 8, [&](const unsigned char* data, unsigned long count, Atom type) {
        const bool latin1 = type == XA_STRING;
        if (!latin1 && type != XInternAtom(display, "UTF8_STRING", True)) {
            return;
        }
        strings = splitNulSeparated(reinterpret_cast<const char*>(data), count);
        for (std::string& text : strings) {
            text = latin1 ? fromLatin1(text) : unicode::repairUtf8(text);
        }
    });
    return strings;
}

void x11AddEventMask(_XDisplay* display, X11Window window, long mask) {
    X11ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) != 0) {
        XSelectInput(display, window, attributes.your_event_mask | mask);
    }
}

}  // namespace orv
