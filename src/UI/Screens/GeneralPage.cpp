#include "UI/Screens/GeneralPage.hpp"

#include "Platform/Workspace.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSegmented.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/Screens/ConfirmationDialog.hpp"
#include "UI/Screens/GeneralPageRules.hpp"
#include "UI/Screens/PageSpacing.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kResetGap = 18;

OVBadge::Content badgeContent(const GeneralPageServices& services) {
    const ServiceBadge badge = serviceBadge(services.settings.isEnabled(), services.isMonitorRunning.get());
    return {badge.text, badge.tone, true, false};
}

}  // namespace

GeneralScreenView::GeneralScreenView(const LocalizedBundle& texts, GeneralPageServices services, QWidget* parent)
    : QWidget(parent), texts_(texts), services_(std::move(services)) {
    badge_ = new OVBadge(texts_, badgeContent(services_));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OVPageHeader(texts_, "General", std::nullopt, badge_));
    page->addWidget(new OVSectionTitle(texts_, "Service"));
    page->addWidget(serviceCard());
    page->addSpacing(kSectionGap);
    page->addWidget(
        new OVSectionTitle(texts_, "Notifications", "Show micro notifications for learned words, undo, and warnings."));
    page->addWidget(notificationsCard());
    page->addSpacing(kSectionGap);
    page->addWidget(new OVSectionTitle(
        texts_, "Lab", "Fine-tune detector signals when you want stricter or more helpful automatic corrections."));
    page->addWidget(labCard());
    page->addSpacing(kSectionGap);
    page->addWidget(new OVSectionTitle(
        texts_, "update.section.title",
        updateControls(services_.updates.isConfigured(), services_.updates.canCheckForUpdates().get())
            .sectionSubtitleKey));
    page->addWidget(updatesCard());
    page->addSpacing(kSectionGap);
    page->addWidget(new OVSectionTitle(texts_, "Data on this Mac"));
    page->addWidget(dataCard());
    page->addSpacing(kResetGap);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(
        new OVButton(texts_, {"Reset to defaults", std::nullopt, OVButtonStyle::danger, true, false, [this] {
                                  askToConfirm(this, texts_, "Reset all settings to defaults?",
                                               "This wipes learned pairs, custom terms, negative "
                                               "corrections, per-app rules, clipboard exclusions, "
                                               "and every app setting. Onboarding completion is "
                                               "kept. You can't undo this.",
                                               "Reset everything", [this] {
                                                   services_.resetAllSettings();
                                                   refresh();
                                               });
                              }}));
    page->addLayout(resetRow);
    page->addStretch(1);

    subscriptions_.push_back(services_.settings.subscribe([this] { refreshLater(); }));
    subscriptions_.push_back(services_.isMonitorRunning.subscribe([this](bool) { refresh(); }));
    subscriptions_.push_back(services_.updates.canCheckForUpdates().subscribe([this](bool) { refresh(); }));
    subscriptions_.push_back(services_.updates.automaticallyChecksForUpdates().subscribe([this](bool) { refresh(); }));
    refresh();
}

OVToggle* GeneralScreenView::toggle(bool (SettingsStore::*get)() const, void (SettingsStore::*set)(bool)) {
    SettingsStore& settings = services_.settings;
    auto* control = new OVToggle(
        {[&settings, get] { return (settings.*get)(); }, [&settings, set](const bool& on) { (settings.*set)(on); }});
    toggles_.push_back(control);
    return control;
}

QWidget* GeneralScreenView::serviceCard() {
    SettingsStore& settings = services_.settings;
    auto* automatic =
        new OVSettingsRow(texts_, "Automatic correction",
                          "Fixes text after Space or Enter when Orvelandis is confident the layout was wrong.",
                          {toggle(&SettingsStore::isAutoCorrectionEnabled, &SettingsStore::setAutoCorrectionEnabled)});
    // Off is left to the switch above; a choice made while correction is off waits for it to come back on.
    auto* sensitivity = new OVSegmented<AutoMode>(
        texts_,
        {[&settings] { return settings.lastAutoCorrectionMode(); },
         [&settings](const AutoMode& mode) { settings.selectAutoMode(mode); }},
        {{AutoMode::conservative, "Conservative"}, {AutoMode::normal, "Normal"}, {AutoMode::aggressive, "Aggressive"}});
    sensitivity_ = sensitivity;
    learnFromHotkeyRow_ =
        new OVSettingsRow(texts_, "Learn from the manual hotkey",
                          "When off, only the double-tap modifier 'fix and learn' gesture adds new pairs. Single-press "
                          "hotkey fixes still work, they just don't grow the learned set. Off by default for new "
                          "installs so an accidental hotkey can't cement a wrong fix.",
                          {toggle(&SettingsStore::learnFromManualHotkey, &SettingsStore::setLearnFromManualHotkey)});
    return new OVRows(
        {automatic,
         new OVSettingsRow(texts_, "Auto sensitivity",
                           "Conservative skips short or ambiguous words. Aggressive corrects more "
                           "often, including 3\u2011letter words.",
                           {sensitivity}),
         new OVSettingsRow(texts_, "Switch input source after auto-correction",
                           "On by default. After every automatic fix, the system layout flips to the "
                           "corrected language so the next keystroke continues in that script. Manual "
                           "hotkey corrections always flip the layout regardless of this setting.",
                           {toggle(&SettingsStore::switchInputSourceAfterAutoCorrection,
                                   &SettingsStore::setSwitchInputSourceAfterAutoCorrection)}),
         new OVSettingsRow(texts_, "Remember manually corrected words",
                           "On for new installs. When you fix a word with the hotkey, Orvelandis "
                           "stores the correction pair (e.g. ghbdtn → привет) on this Mac. Typing "
                           "history is never recorded.",
                           {toggle(&SettingsStore::learnedWordsOptIn, &SettingsStore::setLearnedWordsOptIn)}),
         learnFromHotkeyRow_});
}

QWidget* GeneralScreenView::notificationsCard() {
    return new OVRows(
        {new OVSettingsRow(texts_, "Notifications", std::nullopt,
                           {toggle(&SettingsStore::notificationsEnabled, &SettingsStore::setNotificationsEnabled)}),
         new OVSettingsRow(texts_, "Language switch notifications",
                           "Off by default. Shows the animated toast when Orvelandis switches the input language.",
                           {toggle(&SettingsStore::layoutSwitchNotificationsEnabled,
                                   &SettingsStore::setLayoutSwitchNotificationsEnabled)}),
         new OVSettingsRow(texts_, "Simple correction notifications",
                           "Off by default. Shows the animated toast for ordinary corrections that were not learned.",
                           {toggle(&SettingsStore::routineCorrectionNotificationsEnabled,
                                   &SettingsStore::setRoutineCorrectionNotificationsEnabled)})});
}

QWidget* GeneralScreenView::labCard() {
    return new OVRows(
        {new OVSettingsRow(
             texts_, "Correct before Space",
             "Fixes a wrong-layout word mid-typing, before you press Space. High-confidence corrections "
             "can land after just a few characters and switch the layout instantly, so you keep typing "
             "the rest of the word in the right language.",
             {toggle(&SettingsStore::correctBeforeSpaceEnabled, &SettingsStore::setCorrectBeforeSpaceEnabled)}),
         new OVSettingsRow(
             texts_, "Trained n-gram tie-breaker",
             "Blends a dictionary-trained character n-gram model into the layout-detector score. "
             "Adjusts only borderline cases — ±0.15 cap means the legacy hand-tuned signal stays "
             "canonical. Most useful when long words are real in the target layout but absent from the "
             "compact dictionary.",
             {toggle(&SettingsStore::ngramModelTieBreakerEnabled, &SettingsStore::setNgramModelTieBreakerEnabled)})});
}

QWidget* GeneralScreenView::updatesCard() {
    SoftwareUpdates& updates = services_.updates;
    const UpdateControls controls = updateControls(updates.isConfigured(), updates.canCheckForUpdates().get());
    auto* automatic = new OVToggle({[&updates] { return updates.automaticallyChecksForUpdates().get(); },
                                    [&updates](const bool& on) { setAutomaticUpdateChecks(updates, on); }});
    toggles_.push_back(automatic);
    automatic->setEnabled(controls.automaticSwitchEnabled);
    auto* dimming = new QGraphicsOpacityEffect(automatic);
    dimming->setOpacity(controls.automaticSwitchOpacity);
    automatic->setGraphicsEffect(dimming);
    checkNow_ = new OVButton(texts_, {"update.check_now", std::nullopt, OVButtonStyle::standard, true,
                                      controls.checkButtonDisabled, [&updates] { checkForUpdatesNow(updates); }});
    return new OVRows({new OVSettingsRow(texts_, "update.automatic.title", "update.automatic.help", {automatic}),
                       new OVSettingsRow(texts_, "update.check.title", controls.checkHelpKey, {checkNow_})});
}

QWidget* GeneralScreenView::dataCard() {
    auto* reveal = new OVButton(texts_, {"Reveal in Finder", std::nullopt, OVButtonStyle::standard, true, false,
                                         [this] { services_.workspace.revealInFileViewer(services_.settingsFile); }});
    auto* holder = new QWidget;
    learnedPairsHolder_ = new QVBoxLayout(holder);
    learnedPairsHolder_->setContentsMargins(0, 0, 0, 0);
    return new OVRows(
        {new OVSettingsRow(texts_, "Settings file",
                           settingsFileHelp(services_.settingsFile, QDir::homePath().toStdString()), {reveal}),
         holder});
}

QWidget* GeneralScreenView::learnedPairsRow() {
    auto* forget = new OVButton(texts_, {"Forget all", std::nullopt, OVButtonStyle::danger, true, false, [this] {
                                             askToConfirm(this, texts_, "Forget all learned pairs?",
                                                          "This permanently deletes every learned (original → fix) "
                                                          "pair on this Mac. You can't undo this.",
                                                          "Forget all", [this] {
                                                              services_.learnedCorrections.removeAll();
                                                              refresh();
                                                          });
                                         }});
    return new OVSettingsRow(texts_, "Learned pairs",
                             learnedPairsHelp(services_.learnedCorrections.cachedState().entries.size(), texts_),
                             {forget});
}

void GeneralScreenView::refresh() {
    badge_->setContent(badgeContent(services_));
    for (OVToggle* control : toggles_) {
        control->refresh();
    }
    sensitivity_->refresh();
    learnFromHotkeyRow_->setVisible(services_.settings.learnedWordsOptIn());
    checkNow_->setEnabled(
        !updateControls(services_.updates.isConfigured(), services_.updates.canCheckForUpdates().get())
             .checkButtonDisabled);
    // The count is read again on every redraw rather than observed.
    delete learnedPairs_;
    learnedPairs_ = learnedPairsRow();
    learnedPairsHolder_->addWidget(learnedPairs_);
}

void GeneralScreenView::refreshLater() {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void registerGeneralPage(SettingsPageRegistry& pages, GeneralPageServices services) {
    pages.registerPage(OVScreen::general, [services](const LocalizedBundle& texts) -> QWidget* {
        return new GeneralScreenView(texts, services);
    });
}

}  // namespace orv
