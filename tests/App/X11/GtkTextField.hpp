#pragma once

#include "App/X11/ChildProcess.hpp"

#include <map>
#include <optional>
#include <string>

namespace orv::test {

// The one-entry GTK application of the X11 tests (GtkTextFieldApplication.py), its entry hidden as in a
// password field or shown, holding `text` with the cursor at its end, or selected whole, started with the
// environment applied as for any ChildProcess. It writes "text:" and the entry's whole text after every change.
// None, with the reason in `whyNot`, when it does not start or its entry never takes the keyboard focus.
enum class EntryVisibility { shown, hidden };
std::optional<ChildProcess> startGtkTextField(EntryVisibility visibility,
                                              const std::map<std::string, std::optional<std::string>>& environment,
                                              std::string& whyNot, const std::string& text = {},
                                              bool textSelected = false);

}  // namespace orv::test
