#pragma once

#include "Support/Signal.hpp"

#include <functional>
#include <string>

namespace orv {

// Tells when another application comes to the front. Main thread only.
class ApplicationActivations {
public:
    virtual ~ApplicationActivations() = default;

    // Called on the main queue after an application came to the front, with its bundle identifier; an
    // application without one is not reported. Never called from inside the caller's own request.
    [[nodiscard]] virtual Subscription observeActivations(std::function<void(const std::string&)> onActivate) = 0;
};

}  // namespace orv
