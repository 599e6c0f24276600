#pragma once

#include "Platform/X11/X11Connection.hpp"

#include <cstdint>
#include <optional>

namespace orv {

// Tells a keymap that changed from a report of a new keyboard that changed nothing. The server reports a new
// keyboard to every client whenever the core keyboard's keys come from another device than the last key's: a key
// the program posts through XTEST after one the user typed, and the user's next key after it, though both devices
// type the same keys. A client that reads and compiles the whole keymap on each report does so twice for every
// correction, while the keys go on. What is compared is what the keys type: the key types, the symbols and the
// modifier map. Main thread only.
class X11KeymapChanges {
public:
    explicit X11KeymapChanges(X11Connection& connection) : connection_(connection) {}

    // For a report of a new keyboard for this master keyboard: whether its keymap is another than at the last report
    // that was answered so. True for the first report, for a report of another keyboard, and whenever the keymap
    // cannot be read.
    bool isNewKeymap(int device);

private:
    struct Keymap {
        int device = 0;
        std::uint64_t fingerprint = 0;

        bool operator==(const Keymap&) const = default;
    };

    std::optional<Keymap> read() const;

    X11Connection& connection_;
    std::optional<Keymap> last_;
};

}  // namespace orv
