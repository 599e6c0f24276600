#pragma once

#include "Platform/Pasteboard.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// What came of asking the owner of a selection for one target.
struct SelectionTransfer {
    enum class Outcome { received, overLimit, failed };
    Outcome outcome = Outcome::failed;
    PasteboardData bytes;
    // The type the owner gave its answer: which encoding a text target came in.
    std::string type;
};

// The application that owns the clipboard selection, as a reader asks it: the targets it offers, then the
// bytes of one target at a time.
class SelectionSource {
public:
    virtual ~SelectionSource() = default;
    // The owner's targets in its order; none when nobody owns the selection or the owner does not answer.
    virtual std::optional<std::vector<std::string>> targets() = 0;
    // The target's bytes. Gives up once they come to more than `byteLimit`, without taking the rest.
    virtual SelectionTransfer transfer(const std::string& target, std::size_t byteLimit) = 0;
};

struct SelectionReadRules {
    // Whether a pasteboard type is worth its bytes; the others are listed with no data.
    std::function<bool(std::string_view type)> fetches;
    // The most the fetched types may come to together. Past it the type that crossed it is marked over the
    // limit and nothing more is fetched.
    std::int64_t byteLimit = 0;
    // Image types, best first, the smallest last. An owner offers one image in several types: only the best of
    // them that fits is kept, the others listed with no data. Image types not named here come after these.
    std::vector<std::string> imagesBestFirst;
};

// The selection as one pasteboard item: every target the owner offers as its pasteboard type, in the owner's
// order, the bytes only of those the rules fetch, and of an image only the best type that fits. The owner's list
// is read first, so that no type is asked for that would not be kept; of an image, the smallest type is kept until
// a better one fits. Text offered only in the old encodings (STRING, TEXT, COMPOUND_TEXT) is decoded into plain
// text. Empty when nobody owns the selection.
PasteboardItem readSelectionContent(SelectionSource& source, const SelectionReadRules& rules);

// The selection's text, decoded from whichever encoding its owner offers it in, at most `byteLimit` bytes as
// it came; none when it offers no text, or more than that.
std::optional<std::string> readSelectionText(SelectionSource& source, std::size_t byteLimit);

}  // namespace orv
