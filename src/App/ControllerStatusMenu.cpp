#include "App/ControllerStatusMenu.hpp"

#include "App/CorrectionDiagnosticText.hpp"

#include <utility>

namespace orv {

ControllerStatusMenuCommands::ControllerStatusMenuCommands(MenuBarController& controller,
                                                           ApplicationMenuCommands application)
    : controller_(controller), application_(std::move(application)) {}

StatusMenuState controllerStatusMenuState(const MenuBarController& controller, const LocalizedBundle& texts,
                                          std::optional<std::string> frontmostBundleID, bool canCheckForUpdates) {
    StatusMenuState state{.permissionsNeeded = controller.permissionsNeeded.get(),
                          .hasReversibleCorrection = controller.lastReversibleCorrection.get().has_value(),
                          .frontmostBundleID = std::move(frontmostBundleID),
                          .canCheckForUpdates = canCheckForUpdates};
    for (const auto& [action, status] : controller.hotkeyRegistrationErrors.get()) {
        state.hotkeyRegistrationErrors.push_back(status);
    }
    if (const auto& diagnostic = controller.lastCorrectionDiagnostic.get()) {
        state.diagnosticSummary = summaryText(*diagnostic, texts);
    }
    return state;
}

}  // namespace orv
