#pragma once

#include "AppGallery.hpp"
#include "ClipboardPageGallery.hpp"
#include "ClipboardPanelGallery.hpp"
#include "DisplaysGallery.hpp"
#include "DockMirrorPageGallery.hpp"
#include "DockMirrorGallery.hpp"
#include "KitGallery.hpp"
#include "MenuPanelGallery.hpp"
#include "OnboardingGallery.hpp"
#include "PowerGallery.hpp"
#include "ScreensGallery.hpp"
#include "StatisticsGallery.hpp"
#include "StatusMenuGallery.hpp"
#include "StatisticsGallery.hpp"
#include "X11DisplaysGallery.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimProcessLauncher.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orv {

// Nothing is needed and nothing is missing: every window shows the page it is asked for.
class StillModel final : public SettingsWindowModel {
public:
    explicit StillModel(const UserDefaults& defaults) : defaults_(defaults) {}
    bool keyboardEventTapRequired() const override { return false; }
    std::string uiLanguageRaw() const override;
    Subscription observeUiLanguage(std::function<void()>) override { return {}; }
    Observable<PermissionStatus>& accessibilityStatus() override { return granted_; }
    Observable<PermissionStatus>& inputMonitoringStatus() override { return granted_; }
    Observable<bool>& permissionsNeeded() override { return no_; }
    Observable<bool>& isMonitorRunning() override { return running_; }
    Observable<PasswordFieldRecognition>& passwordFieldRecognition() override { return recognised_; }
    void setEnabled(bool, bool) override {}

private:
    const UserDefaults& defaults_;
    Observable<PermissionStatus> granted_{PermissionStatus::granted};
    Observable<bool> no_{false};
    Observable<bool> running_{true};
    Observable<PasswordFieldRecognition> recognised_{PasswordFieldRecognition::recognised};
};

// Every view the tool draws in one interface language ("en" or "ru"), over samples of its own that live as
// long as the gallery. Needs the application object.
class LanguageGallery {
public:
    explicit LanguageGallery(const std::string& language);
    LanguageGallery(const LanguageGallery&) = delete;
    LanguageGallery& operator=(const LanguageGallery&) = delete;

    // The settings window on each of its pages, then the pages, panels and components on their own.
    std::vector<GalleryEntry> entries();

private:
    // The settings window open on the page, its texts from `texts`.
    GalleryEntry settingsWindowEntry(std::string name, OVScreen screen, const LocalizedBundle& texts);

    InMemoryUserDefaults defaults_;
    // Set with the language in the defaults, before any sample is made and describes itself.
    bool russian_;
    LocalizedBundle texts_;
    // The same texts as the program words them on the X session, and where the simulated desktop stands in for a
    // session it cannot work on.
    LocalizedBundle x11Texts_;
    LocalizedBundle standInTexts_;
    StillModel model_{defaults_};
    SettingsStore settings_{defaults_};
    SimPrivacyPermissions permissions_;
    SimWorkspace workspace_;
    SimProcessLauncher launcher_;
    SimApplicationProcess process_;
    SettingsPageRegistry pages_;
    PowerSamples power_;
    TypingSamples freshInstall_;
    TypingSamples inUse_;
    DisplaysSamples displays_;
    ClipboardPageSamples emptyClipboard_{false, {texts_, russian_}};
    ClipboardPageSamples clipboardInUse_{true, {texts_, russian_}};
    StatusMenuSamples statusMenu_;
    X11DisplaysSamples xvfbDisplays_{X11DisplaysSamples::Machine::xvfb};
    X11DisplaysSamples laptopDisplays_{X11DisplaysSamples::Machine::laptop};
    std::optional<AppSamples> app_;
    OnboardingSamples onboarding_;
    ClipboardPanelSamples clipboardPanel_{{texts_, russian_}};
    StatisticsSamples statistics_;
    DockMirrorPageSamples dockOneScreen_{1, texts_};
    DockMirrorPageSamples dockThreeScreens_{3, texts_};
    DockMirrorSamples dockMirror_{russian_};
};

// The entry's widget made, on the settings window's paper unless it is a window, at its size, shown and laid
// out: ready to be grabbed.
std::unique_ptr<QWidget> shownEntry(const GalleryEntry& entry);

}  // namespace orv
