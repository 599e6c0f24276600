#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The user's own words, which are never corrected; the engine holds the terms store through this.
class UserTermsProviding {
public:
    virtual ~UserTermsProviding() = default;

    virtual std::vector<std::string> terms() const = 0;
    // True when the word is one of the terms ignoring case (compared by lowercase mapping).
    virtual bool contains(std::string_view word) const = 0;
};

}  // namespace orv
