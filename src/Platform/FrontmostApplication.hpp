#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

// The application the user is typing into.
class FrontmostApplication {
public:
    virtual ~FrontmostApplication() = default;

    // None when no application is in front or it has no bundle identifier.
    virtual std::optional<std::string> bundleIdentifier() const = 0;
    // Moves whenever another application, or none, may have come to the front: while it stays, so does the
    // answer of bundleIdentifier(), and a caller asking on every key can keep what it made of that answer.
    virtual std::uint64_t changeCount() const = 0;
    // The name the user knows the application by, in the user's language; none when it has none.
    virtual std::optional<std::string> localizedName() const = 0;
};

}  // namespace orv
