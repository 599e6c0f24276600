#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Input/AppRules.hpp"
#include "Platform/ApplicationActivations.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/SettingsProviding.hpp"
#include "Stats/CorrectionStatsProviding.hpp"
#include "Support/Signal.hpp"
#include "Vocabulary/SuggestedLayout.hpp"

#include <string>

namespace orv {

// Selects an application's stored layout whenever it comes to the front, and carries out the user's answer
// to a layout suggestion. Main thread only.
class AppLayoutDefaultsCoordinator {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // After a suggestion was applied or dismissed.
        virtual void appLayoutDefaultsDidChange(AppLayoutDefaultsCoordinator& coordinator) = 0;
    };

    struct Collaborators {
        AppRules& appRules;
        InputSourceSwitching& inputSources;
        const SettingsProviding& settings;
        CorrectionStatsProviding& correctionStats;
        AppLayoutDefaultsStore& layoutDefaults;
        ApplicationActivations& activations;
    };

    explicit AppLayoutDefaultsCoordinator(Collaborators collaborators) : collaborators_(collaborators) {}
    AppLayoutDefaultsCoordinator(const AppLayoutDefaultsCoordinator&) = delete;
    AppLayoutDefaultsCoordinator& operator=(const AppLayoutDefaultsCoordinator&) = delete;

    // Not owned; the owner outlives the coordinator or clears the delegate first.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // Watches activations until the coordinator goes away.
    void start();

    // Selects the application's stored layout, unless correction is off overall or in that application.
    void handleAppActivation(const std::string& bundleID);
    // Stores the layout for the application and selects it at once when the application is in front, also
    // with correction off; the application's suggestion is not offered again.
    void applySuggestion(const std::string& bundleID, SuggestedLayout layout);
    // The application's suggestion is not offered again.
    void dismissSuggestion(const std::string& bundleID);

private:
    void select(SuggestedLayout layout);
    void tellDelegate();

    Collaborators collaborators_;
    Delegate* delegate_ = nullptr;
    Subscription activationObserver_;
};

}  // namespace orv
