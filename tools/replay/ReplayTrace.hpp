#pragma once

#include "App/MenuBarController.hpp"
#include "Settings/SettingsProviding.hpp"

#include <iosfwd>
#include <string>

namespace orv::replay {

// Why the classifier left the word alone, as the engine of a first run (nothing learned or blocked) decides
// it: the engine's diagnostic names shape reasons only, so the trace asks the same classifier for the others.
std::string reasonForLeaving(const std::string& token, const SettingsProviding& settings, bool russianSelected);

// Prints what the controller publishes as it happens: each word's verdict, each correction and its outcome.
class ControllerTrace {
public:
    // The controller, the settings and the stream outlive the trace; `russianSelected` tells which input
    // source is selected now.
    ControllerTrace(MenuBarController& controller, const SettingsProviding& settings,
                    std::function<bool()> russianSelected, std::ostream& out);

private:
    void printDiagnostic(const CorrectionDiagnostic& diagnostic);

    const SettingsProviding& settings_;
    std::function<bool()> russianSelected_;
    std::ostream& out_;
    Subscription diagnostics_;
    Subscription corrections_;
    Subscription outcomes_;
};

}  // namespace orv::replay
