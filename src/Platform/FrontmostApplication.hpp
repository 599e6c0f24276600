#pragma once

#include <optional>
#include <string>

namespace orv {

// The application the user is typing into.
class FrontmostApplication {
public:
    virtual ~FrontmostApplication() = default;

    // None when no application is in front or it has no bundle identifier.
    virtual std::optional<std::string> bundleIdentifier() const = 0;
};

}  // namespace orv
