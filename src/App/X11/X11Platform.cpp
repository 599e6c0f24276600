#include "App/X11/X11Platform.hpp"

#include <utility>

namespace orv {

X11Platform::X11Platform(X11Connection& connection, Services services)
    : services_(std::move(services)),
      keyCodes_(connection.display()),
      rawInputs_(connection),
      newKeymaps_(connection),
      eventTap_(connection, rawInputs_, keyCodes_),
      inputSources_(connection, newKeymaps_, rawInputs_),
      activeApplication_(connection, services_.mainQueue),
      secureInput_(connection, services_.monotonicClock, services_.ownPopupShows),
      accessibleFocus_(services_.mainQueue),
      accessibility_(connection, activeApplication_, accessibleFocus_),
      keyEvents_(connection, rawInputs_, keyCodes_, newKeymaps_, services_.scheduler, services_.observeClipboardTaken),
      // Keys typed before a hotkey and read only once its grab held the keyboard met that grab, the program's own.
      hotkeys_(connection, keyCodes_, rawInputs_, [this] { secureInput_.forgetAnswer(); }),
      pasteTargets_(connection),
      copyChords_(rawInputs_, keyCodes_, [this] {
          if (services_.copyChordTyped) {
              services_.copyChordTyped();
          }
      }),
      selectedText_(connection, services_.scheduler, activeApplication_, accessibleFocus_, services_.mainQueue) {}

MenuBarController::Platform X11Platform::platform() {
    return {
        .eventTap = typingKeys_,
        .inputSources = inputSources_,
        .activations = activeApplication_,
        .frontmostApplication = activeApplication_,
        .secureEventInput = secureInput_,
        .accessibility = accessibility_,
        .keyEvents = keyEvents_,
        .pasteboard = services_.pasteboard,
        .privacy = permissions_,
        .hotkeyRegistrar = typingKeys_,
        .pointerSettings = services_.pointerSettings,
        .alert = services_.alert,
        .notifications = services_.notifications,
        .mainQueue = services_.mainQueue,
        .scheduler = services_.scheduler,
        .clock = services_.clock,
        .monotonicClock = services_.monotonicClock,
        .blockingWait = services_.blockingWait,
        .pasteTargets = pasteTargets_,
        .activateApplication = [this](const RunningApplication& target) { return pasteTargets_.activate(target); },
        .clipboardImages = clipboardImages_,
        .selectedText = &selectedText_,
    };
}

}  // namespace orv
