#pragma once

#include "Platform/KeyEventPosting.hpp"
#include "Platform/Sim/SimApplications.hpp"
#include "Platform/Sim/SimMenu.hpp"
#include "Platform/Sim/SimPasteboardState.hpp"

namespace orv {

// What the application does with its focused field when the user copies or pastes, by shortcut or menu:
// copy takes a non-empty selection to the pasteboard, paste puts the pasteboard's plain text over the
// selection. An application may be set to ignore either.
void performEditCommand(SimEditCommand command, SimApplication& application, SimPasteboardState& pasteboard);

// A key that reached the application, applied to its focused field: Backspace, the Left and Right arrows,
// Command+C and Command+V, and any other key's text. Key ups do nothing.
void applyKey(const PostedKeyEvent& event, SimApplication& application, SimPasteboardState& pasteboard);

}  // namespace orv
