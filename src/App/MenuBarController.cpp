#include "App/MenuBarController.hpp"

#include "Detection/Lexicon.hpp"
#include "Settings/BuiltInAppRules.hpp"
#include "Support/AppIdentity.hpp"

#include <utility>

namespace orv {

namespace {

Log controllerLog(std::string category) {
    return Log(std::string(kBundleIdentifier), std::move(category));
}

}  // namespace

MenuBarController::MenuBarController(Platform platform, Stores stores, Views views)
    : impactSnapshot([&statistics = stores.statistics] { return statistics.impactSnapshot(); }),
      platform_(std::move(platform)),
      stores_(stores),
      views_(views),
      logger_(controllerLog("runtime")),
      monitor_({
          .tap = platform_.eventTap,
          .inputSources = platform_.inputSources,
          .activations = platform_.activations,
          .clock = platform_.clock,
          .monotonicClock = platform_.monotonicClock,
          .inputSourceChangeSuppression = inputSourceChangeSuppression_,
      }),
      shadowTypingSession_(TypingSessionShadow::defaultConfig(), controllerLog("typing-session-v2")),
      hotkeyManager_(platform_.hotkeyRegistrar, platform_.mainQueue),
      hotkeyConfiguration_(hotkeyManager_, stores_.settings, platform_.mainQueue),
      inputSources_(platform_.inputSources, platform_.scheduler, platform_.clock, inputSourceChangeSuppression_),
      permissionsWatcher_(controllerLog("permissions"), platform_.privacy, platform_.scheduler),
      appRules_({
          .userBlacklist = [&settings = stores_.settings] { return settings.userBlacklist(); },
          .removedDefaultBlacklist = [&settings = stores_.settings] { return settings.removedDefaultBlacklist(); },
          .frontmostApplication = platform_.frontmostApplication,
          .secureEventInput = platform_.secureEventInput,
          .accessibility = platform_.accessibility,
          .clock = platform_.monotonicClock,
          .listsChangeCount = [&settings = stores_.settings] { return settings.disabledListsChangeCount(); },
      }),
      manualCorrectionMemory_({.learned = stores_.learnedCorrections, .blocked = stores_.negativeCorrections},
                              [this] { return appRules_.arePasswordFieldsRecognised(); }),
      clipboard_(platform_.pasteboard),
      mutator_(platform_.accessibility, platform_.scheduler, platform_.blockingWait),
      shortcutPoster_(platform_.keyEvents, platform_.accessibility),
      keyEmitter_(platform_.keyEvents),
      replacer_({
          .clipboard = clipboard_,
          .appRules = appRules_,
          .keyEmitter = keyEmitter_,
          .mutator = mutator_,
          .hotkeys = &stores_.settings,
          .poster = shortcutPoster_,
          .mainQueue = platform_.mainQueue,
          .scheduler = platform_.scheduler,
          .selectedText = platform_.selectedText,
      }),
      replacerAdapter_(replacer_, inputSources_, platform_.monotonicClock),
      correctionOrchestrator_({
          .appRules = automaticCorrectionRules_,
          .replacer = replacerAdapter_,
          .inputSources = inputSources_,
          .settings = stores_.settings,
          .learnedCorrections = stores_.learnedCorrections,
          .negativeCorrections = stores_.negativeCorrections,
          .appProfiles = stores_.appProfiles,
          .userTerms = stores_.userTerms,
          .statistics = stores_.statistics,
          .clock = platform_.clock,
          .scheduler = platform_.scheduler,
          .mainQueue = platform_.mainQueue,
          .monotonicClock = platform_.monotonicClock,
      }),
      manualFixService_(logger_,
                        {
                            .buffer = buffer_,
                            .appRules = appRules_,
                            .replacer = replacer_,
                            .inputSources = inputSources_,
                            .settings = stores_.settings,
                            .learnedReading = stores_.learnedCorrections,
                            .learnedWriting = manualCorrectionMemory_,
                            .negativeCorrections = manualCorrectionMemory_,
                            .notices = *this,
                            .texts = stores_.texts,
                            .pointerSettings = platform_.pointerSettings,
                            .clock = platform_.clock,
                            .mainQueue = platform_.mainQueue,
                        }),
      appLayoutDefaults_({
          .appRules = appRules_,
          .inputSources = inputSources_,
          .settings = stores_.settings,
          .correctionStats = stores_.statistics,
          .layoutDefaults = stores_.layoutDefaults,
          .activations = platform_.activations,
      }),
      pasteDelivery_({
          .pasteboard = platform_.pasteboard,
          .poster = shortcutPoster_,
          .holdUsersKeys = [&keyEvents = platform_.keyEvents] { return keyEvents.holdUsersKeys(); },
          .frontmost = platform_.pasteTargets,
          .activateTarget = platform_.activateApplication,
          .beep = [&alert = platform_.alert] { alert.beep(); },
          .mainQueue = platform_.mainQueue,
          .scheduler = platform_.scheduler,
      }),
      clipboardHistory_(makeClipboardHistory()),
      layoutSwitchHandler_(logger_, stores_.settings, platform_.clock, platform_.mainQueue, platform_.pointerSettings) {
    // Made once now all the same: the statistics' first load writes a fresh document.
    impactSnapshot.get();
    appLayoutDefaults_.start();

    correctionOrchestrator_.delegate = this;
    manualFixService_.setDelegate(this);
    appLayoutDefaults_.setDelegate(this);
    layoutSwitchHandler_.setDelegate(this);
    permissionsWatcher_.setDelegate(this);
    hotkeyConfiguration_.setDelegate(this);

    wireMonitorCallbacks();

    passwordFieldRecognition.set(platform_.accessibility.passwordFieldRecognition());
    passwordFieldRecognitionObserver_ = platform_.accessibility.observePasswordFieldRecognition(
        [this] { passwordFieldRecognition.set(platform_.accessibility.passwordFieldRecognition()); });

    hotkeyManager_.setHandler([this, alive = std::weak_ptr(liveness_)](HotkeyAction action) {
        if (alive.lock()) {
            hotkeyConfiguration_.perform(action);
        }
    });
    hotkeyConfiguration_.start();

    observeSettings();
    installStatisticsProviders();
    // The user's terms count as known English to every word-list lookup, the classifier's among them.
    Lexicon::installUserTerms([&terms = stores_.userTerms](std::string_view word) { return terms.contains(word); });
}

MenuBarController::~MenuBarController() {
    monitor_.stop();
    correctionOrchestrator_.delegate = nullptr;
    manualFixService_.setDelegate(nullptr);
    appLayoutDefaults_.setDelegate(nullptr);
    layoutSwitchHandler_.setDelegate(nullptr);
    permissionsWatcher_.setDelegate(nullptr);
    hotkeyConfiguration_.setDelegate(nullptr);
    stores_.statistics.setExternalAchievementContextProvider(nullptr);
    stores_.statistics.setHasEditorBlacklistEntryProvider(nullptr);
    Lexicon::installUserTerms({});
}

// Its saved history is read here, before the controller is done.
std::unique_ptr<ClipboardHistoryStore> MenuBarController::makeClipboardHistory() {
    return std::make_unique<ClipboardHistoryStore>(ClipboardHistoryStore::Dependencies{
        .settings = stores_.settings,
        .excludedBundleIDs = [&settings = stores_.settings] { return settings.clipboardExcludedBundleIDs(); },
        .capture = {platform_.pasteboard, platform_.clipboardImages, {stores_.texts, stores_.russianInterface}},
        .persistence = platform_.clipboardHistoryFiles,
        .recognizer = platform_.textRecognizer,
        .deliverPaste =
            [this](const ClipboardHistoryStore::Payload& payload, const std::optional<std::string>& fallbackText,
                   const RunningApplication& target, const Hotkey& shortcut, std::function<void()> onWrite) {
                pasteDelivery_.deliver(payload, fallbackText, target, shortcut, std::move(onWrite));
            },
        .beep = [&alert = platform_.alert] { alert.beep(); },
        .shouldSkipContext = [this] { return appRules_.shouldSkipCurrentContext(); },
        .frontmostBundleID = [this] { return appRules_.frontmostBundleID(); },
        .clock = platform_.clock,
        .scheduler = platform_.scheduler,
        .mainQueue = platform_.mainQueue,
        .activations = platform_.activations,
    });
}

void MenuBarController::installStatisticsProviders() {
    Stores& stores = stores_;
    // Asked at every recording, typing included: the lists are counted where they are kept, never copied.
    stores_.statistics.setExternalAchievementContextProvider([&stores] {
        return AchievementExternalContext(
            static_cast<std::int64_t>(stores.userTerms.termCount()),
            static_cast<std::int64_t>(stores.learnedCorrections.cachedState().entries.size()),
            static_cast<std::int64_t>(stores.negativeCorrections.cachedKeys().entries.size()),
            static_cast<std::int64_t>(stores.appProfiles.profileCount()));
    });
    // Asked at every recording, typing included: the rules answer from the lists they keep.
    stores_.statistics.setHasEditorBlacklistEntryProvider(
        [&rules = appRules_] { return rules.isAnyCodeEditorDisabled(); });
}

}  // namespace orv
