#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Support/Date.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace orv {

// The input-source changes the program caused itself, so that the change notifications they bring are not
// taken for the user's. The switcher records a change right after selecting; the keyboard tap consumes one
// when the notification arrives. Any thread.
class InputSourceChangeSuppression {
public:
    // How long after the latest expectation the notifications it is waiting for may still come.
    static constexpr TimeInterval kExpectationLifetime = 0.25;

    // The one record the switcher and the keyboard tap share.
    static InputSourceChangeSuppression& shared();

    // A change to the language is on its way; none stands for a change to any language.
    void expect(std::optional<InputSourceLanguage> language, Date at);
    // True when the observed change is one that was expected; that expectation is used up. A change after
    // the deadline drops every expectation.
    bool consume(std::optional<InputSourceLanguage> observed, Date at);

private:
    std::mutex mutex_;
    // Oldest first.
    std::vector<std::optional<InputSourceLanguage>> pendingExpectations_;
    // For all of them; set by every expectation and read only while there are some.
    Date deadline_;
};

}  // namespace orv
