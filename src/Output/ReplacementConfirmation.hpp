#pragma once

namespace orv {

// What reading the field back says of a text change in another application.
enum class ReplacementConfirmation {
    confirmed,     // the field shows the replacement
    notConfirmed,  // the field still shows the old text, or the change was not tried because it was not there
    unavailable,   // cannot be told: no readable field, the focus moved, or no fallback was permitted
};

}  // namespace orv
