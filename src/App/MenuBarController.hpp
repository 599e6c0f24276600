#pragma once

#include "App/ClipboardHistoryControls.hpp"
#include "App/ManualCorrectionMemory.hpp"
#include "Clipboard/ClipboardHistoryFiles.hpp"
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardImages.hpp"
#include "Clipboard/ClipboardManager.hpp"
#include "Clipboard/ClipboardPasteDelivery.hpp"
#include "Clipboard/ClipboardTextRecognizing.hpp"
#include "Clipboard/PasteTargetApplications.hpp"
#include "Engine/CorrectionOrchestrator.hpp"
#include "Engine/CorrectionReports.hpp"
#include "Engine/ReplacementOutcome.hpp"
#include "Engine/TextBuffer.hpp"
#include "Engine/TypingSessionShadow.hpp"
#include "Input/AppLayoutDefaultsCoordinator.hpp"
#include "Input/AppRules.hpp"
#include "Input/AutomaticCorrectionRules.hpp"
#include "Input/HotkeyConfigurationCoordinator.hpp"
#include "Input/HotkeyManager.hpp"
#include "Input/InputSourceChangeSuppression.hpp"
#include "Input/InputSourceSwitcher.hpp"
#include "Input/KeyboardMonitor.hpp"
#include "Input/LayoutSwitchTriggerHandler.hpp"
#include "Notice/MicroFeedbackPresenter.hpp"
#include "Output/BlockingTaskRunner.hpp"
#include "Output/CGEventKeyEmitter.hpp"
#include "Output/CGEventSystemShortcutPoster.hpp"
#include "Output/ManualFixNoticeShowing.hpp"
#include "Output/ManualFixService.hpp"
#include "Output/SystemAccessibilityTextMutator.hpp"
#include "Output/TextReplacer.hpp"
#include "Output/TextReplacerAdapter.hpp"
#include "Permissions/Permission.hpp"
#include "Permissions/PermissionsWatcher.hpp"
#include "Platform/Accessibility.hpp"
#include "Platform/ApplicationActivations.hpp"
#include "Platform/EventTap.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/FrontmostApplication.hpp"
#include "Platform/HotkeyRegistrar.hpp"
#include "Platform/InputSources.hpp"
#include "Platform/KeyEventPosting.hpp"
#include "Platform/Pasteboard.hpp"
#include "Platform/PointerSettings.hpp"
#include "Platform/PrivacyPermissions.hpp"
#include "Platform/SecureEventInput.hpp"
#include "Platform/SystemAlert.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/Scheduler.hpp"
#include "Support/Signal.hpp"
#include "Support/Task.hpp"
#include "UI/MenuPanel/MenuPanelActions.hpp"
#include "UI/Onboarding/OnboardingControls.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The program's one long-lived controller and its composition root: it builds the typing pipeline (tap,
// engine, replacer, manual fixes, gestures, hotkeys) over the platform it is given, wires the services to
// each other and to itself, decides when the keyboard event tap is installed, and publishes the state the
// menus and windows show. Main thread only.
class MenuBarController final : public CorrectionOrchestrator::Delegate,
                                public ManualFixService::Delegate,
                                public LayoutSwitchTriggerHandler::Delegate,
                                public AppLayoutDefaultsCoordinator::Delegate,
                                public HotkeyConfigurationCoordinator::Delegate,
                                public PermissionsWatcher::Delegate,
                                public ManualFixNoticeShowing,
                                public OnboardingControls {
public:
    // The system services, simulated or real; the composition chooses them.
    struct Platform {
        EventTap& eventTap;
        InputSources& inputSources;
        ApplicationActivations& activations;
        const FrontmostApplication& frontmostApplication;
        const SecureEventInput& secureEventInput;
        Accessibility& accessibility;
        KeyEventPosting& keyEvents;
        Pasteboard& pasteboard;
        PrivacyPermissions& privacy;
        HotkeyRegistrar& hotkeyRegistrar;
        const PointerSettings& pointerSettings;
        SystemAlert& alert;
        NotificationCenter& notifications;
        MainQueue& mainQueue;
        Scheduler& scheduler;
        const ClockProtocol& clock;
        const MonotonicClock& monotonicClock;
        // How the text mutator's synchronous forms wait: sleeping in the program, moving fake time in tests.
        BlockingWait blockingWait;
        // The clipboard history's: the applications a copy is pasted back into, and how one comes to the
        // front; how pictures are previewed and read; where the history is kept (none: in memory only).
        PasteTargetApplications& pasteTargets;
        ClipboardPasteDelivery::ActivateTarget activateApplication;
        const ClipboardImages& clipboardImages;
        ClipboardTextRecognizing* textRecognizer = nullptr;
        std::optional<ClipboardHistoryPersistence> clipboardHistoryFiles = std::nullopt;
        // Where the selected text is kept apart from the clipboard; none: a selection fix copies it.
        SelectedTextReading* selectedText = nullptr;
    };

    // The user's stored data; one of each for the whole program.
    struct Stores {
        SettingsStore& settings;
        LearnedCorrectionsStore& learnedCorrections;
        NegativeCorrectionsStore& negativeCorrections;
        AppProfilesStore& appProfiles;
        UserTermsStore& userTerms;
        AppLayoutDefaultsStore& layoutDefaults;
        CorrectionStatsStore& statistics;
        const LocalizedBundle& texts;
        // The interface speaks Russian: the clipboard history counts characters with Russian nouns.
        bool russianInterface = false;
    };

    // What the controller shows. Without the clipboard history's panels, what would open one beeps.
    struct Views {
        MicroFeedbackPresenter& notices;
        ClipboardHistoryPanels* clipboardPanels = nullptr;
        EscapeClosableWindows* windows = nullptr;
    };

    using RegistrationErrors = std::map<HotkeyAction, HotkeyRegistrar::Status>;

    // Posted on the default centre when the tap is wanted but a permission is missing; no object.
    static constexpr std::string_view kTypingPermissionsRequiredNotification = "orvelandis.typing-permissions-required";
    // An automatic correction may be reverted by a double tap for this long.
    static constexpr TimeInterval kRevertWindow = 6.0;

    // Builds and wires everything; starts nothing but the per-application layout defaults.
    MenuBarController(Platform platform, Stores stores, Views views);
    ~MenuBarController() override;
    MenuBarController(const MenuBarController&) = delete;
    MenuBarController& operator=(const MenuBarController&) = delete;

    // Published state, assigned on the main thread only.
    Observable<std::optional<ReplacementOutcome>> lastOutcome;
    Observable<bool> isMonitorRunning{false};
    Observable<bool> permissionsNeeded{false};
    Observable<PermissionStatus> accessibilityStatus{PermissionStatus::denied};
    Observable<PermissionStatus> inputMonitoringStatus{PermissionStatus::denied};
    Observable<RegistrationErrors> hotkeyRegistrationErrors;
    Observable<std::optional<CorrectionDiagnostic>> lastCorrectionDiagnostic;
    Observable<std::optional<CorrectionSnapshot>> lastReversibleCorrection;
    // Where password fields cannot be recognised, nothing typed is corrected or kept without the user's command.
    Observable<PasswordFieldRecognition> passwordFieldRecognition{PasswordFieldRecognition::recognised};
    // Made when read, or when it changes while someone is subscribed: no screen shows it at most moments.
    LazyObservable<CorrectionImpactSnapshot> impactSnapshot;

    // Filled by the application while its menu-bar popover is open: Escape closes the popover and goes no
    // further.
    MenuPanelEscapeRelay menuPanelEscape;

    // Lifecycle.
    void start();
    void stop();
    // Turns automatic correction on or off, and with it the tap, the permission prompt and the hotkeys.
    void setEnabled(bool enabled, bool announce) override;
    // Installs or removes the tap. True only when the tap is wanted and a permission is missing.
    bool applyMonitorState(bool required, bool announce);
    // Tries to install the tap now; whether it runs.
    bool ensureMonitorRunning() override;
    void resetSettingsToDefaults();
    // Reads both permissions again now, as when the program comes to the front.
    void refreshPermissions() override { permissionsWatcher_.refresh(); }
    bool hasStarted() const { return hasStarted_; }

    // Commands of the menus and hotkeys.
    Task<void> fixLastWord(bool backup);
    Task<void> fixSelection();
    Task<void> undoLastCorrection(bool sourceWide);
    void showClipboardQuickMenu();
    // Whether the history panel and the quick menu may open now: the history is on and the application in
    // front is not one to leave alone.
    bool clipboardHistoryMayShow();

    // Asked by the tap for every key down; true swallows the key.
    bool handleShortcutKeyDown(std::int64_t keyCode, std::uint64_t flags);

    // CorrectionOrchestrator::Delegate.
    void discardPendingLayoutSwitchCandidate() override;
    void publishDiagnostic(const CorrectionDiagnostic& diagnostic) override;
    void recordTypingActivity(std::int64_t characters, double activeSeconds) override;
    void recordOutcome(ReplacementOutcome outcome) override;
    void recordCorrection(const std::string& original, const std::string& replacement) override;
    void publishReversibleCorrection(const CorrectionSnapshot& snapshot) override;
    void publishImpactSnapshot() override;
    void withdrawAutomaticCorrection() override;

    // ManualFixService::Delegate.
    void publishOutcome(ReplacementOutcome outcome) override;
    std::optional<LayoutSwitchPolicy::BufferedCandidate> bufferedCandidate() const override;
    void clearReversibleCorrection() override;
    void discardBufferedCandidate() override;
    void recordManualCorrection(std::string_view original, std::string_view replacement) override;
    void setReversibleCorrection(const CorrectionSnapshot& snapshot) override;
    std::optional<CorrectionSnapshot> reversibleCorrection() const override;

    // ManualFixNoticeShowing.
    void show(const MicroFeedbackPayload& payload) override;

    // LayoutSwitchTriggerHandler::Delegate.
    const TextBuffer& textBuffer() const override { return buffer_; }
    void toggleInputSource() override;
    void fixLastWordFromTap() override;
    bool revertRecentAutoCorrection() override;
    void undoLastCorrectionAndBlock() override;
    void showLayoutSwitchFeedback() override;

    // AppLayoutDefaultsCoordinator::Delegate.
    void appLayoutDefaultsDidChange(AppLayoutDefaultsCoordinator& coordinator) override;

    // HotkeyConfigurationCoordinator::Delegate.
    void hotkeyRegistrationDidChange(const HotkeyManager::RegistrationErrors& errors) override;
    void fixLastWordFromHotkey() override;
    void fixSelectionFromHotkey() override;
    void undoLastCorrectionFromHotkey() override;
    void toggleClipboardHistoryFromHotkey() override;
    void systemCopyFromHotkey() override;
    void systemPasteFromHotkey() override;

    // OnboardingControls.
    Observable<PermissionStatus>& publishedAccessibilityStatus() override { return accessibilityStatus; }
    Observable<PermissionStatus>& publishedInputMonitoringStatus() override { return inputMonitoringStatus; }
    Observable<bool>& publishedPermissionsNeeded() override { return permissionsNeeded; }
    Observable<bool>& publishedMonitorRunning() override { return isMonitorRunning; }

    // PermissionsWatcher::Delegate.
    void permissionsDidChange(PermissionStatus accessibility, PermissionStatus inputMonitoring,
                              bool needsAttention) override;

    // The services the views and the application reach through the controller.
    LayoutSwitchTriggerHandler& layoutSwitchHandler() { return layoutSwitchHandler_; }
    AppLayoutDefaultsCoordinator& appLayoutDefaults() { return appLayoutDefaults_; }

    // Deletes the statistics, the typing counted since the last write included, and publishes the empty ones.
    void clearStatistics();
    ClipboardHistoryStore& clipboardHistory() { return *clipboardHistory_; }

private:
    // Wiring.
    void wireMonitorCallbacks();
    void observeSettings();
    void installStatisticsProviders();
    std::unique_ptr<ClipboardHistoryStore> makeClipboardHistory();
    std::pair<std::int64_t, std::int64_t> clipboardHistoryLimits() const;
    void settingsDidChange();

    // The tap's callbacks.
    void typed(std::string_view character, bool isBoundary);
    void backspaceTyped();
    void contextChanged();
    void inputSourceChangedByUser();
    void forgetTypedContext();
    bool beforeTyping();

    // Lifecycle helpers.
    void startOrStopClipboardHistory();
    void toggleClipboardHistoryPanel();

    // Statistics.
    std::optional<std::string> frontmostBundleID() const;

    void runCommand(Task<void> command);

    Platform platform_;
    Stores stores_;
    Views views_;
    const Log logger_;
    InputSourceChangeSuppression inputSourceChangeSuppression_;
    TextBuffer buffer_{TextBuffer::defaultCapacity};
    KeyboardMonitor monitor_;
    // A second typing session, held beside the orchestrator's for the life of the controller; the monitor feeds it
    // nothing, so it stays idle.
    TypingSessionShadow shadowTypingSession_;
    HotkeyManager hotkeyManager_;
    HotkeyConfigurationCoordinator hotkeyConfiguration_;
    InputSourceSwitcher inputSources_;
    PermissionsWatcher permissionsWatcher_;
    AppRules appRules_;
    AutomaticCorrectionRules automaticCorrectionRules_{appRules_};
    ManualCorrectionMemory manualCorrectionMemory_;
    Subscription passwordFieldRecognitionObserver_;
    ClipboardManager clipboard_;
    SystemAccessibilityTextMutator mutator_;
    CGEventSystemShortcutPoster shortcutPoster_;
    CGEventKeyEmitter keyEmitter_;
    TextReplacer replacer_;
    TextReplacerAdapter replacerAdapter_;
    CorrectionOrchestrator correctionOrchestrator_;
    ManualFixService manualFixService_;
    AppLayoutDefaultsCoordinator appLayoutDefaults_;
    ClipboardPasteDelivery pasteDelivery_;
    std::unique_ptr<ClipboardHistoryStore> clipboardHistory_;
    LayoutSwitchTriggerHandler layoutSwitchHandler_;
    Subscription settingsObserver_;
    bool hasStarted_ = false;
    bool lastClipboardHistoryEnabled_ = false;
    // The history's limits as last applied.
    std::pair<std::int64_t, std::int64_t> lastClipboardHistoryLimits_;
    bool lastKeyboardEventTapRequired_ = false;
    // Work queued for later finds this expired once the controller is gone.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
