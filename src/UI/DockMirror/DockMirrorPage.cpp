#include "UI/DockMirror/DockMirrorPage.hpp"

#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVNotes.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/OVSlider.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {
namespace {

// Space above every section after the first.
constexpr int kDockSectionGap = 18;
constexpr double kDockSliderTrack = 110;
constexpr double kDockSliderKnob = 13;
constexpr double kStatusTextPoints = 12.5;

OVBadge::Content badgeContent(const DockStatusBadge& badge) {
    return {badge.text, badge.tone, badge.dot, badge.monospaced};
}

QWidget* section(const LocalizedBundle& texts, const std::string& title, QWidget* card) {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new OVSectionTitle(texts, title));
    column->addWidget(card);
    return section;
}

// A select whose labels are shown as they are given, never looked up.
SelectControl* selectShowingLabels(std::vector<OVOption<std::string>> options, Binding<std::string> value) {
    std::vector<QString> labels;
    for (const OVOption<std::string>& option : options) {
        labels.push_back(QString::fromStdString(option.label));
    }
    return new SelectControl(
        std::move(labels), [get = std::move(value.get), options] { return optionIndex(options, get()); },
        [set = std::move(value.set), options](std::size_t index) { set(options[index].value); });
}

QLabel* statusText(const QString& text, const KitColor& color) {
    return kitLabel(text, kitFont(kStatusTextPoints, KitWeight::regular), color);
}

}  // namespace

DockMirrorScreenView::DockMirrorScreenView(const LocalizedBundle& texts, DockMirrorPageServices services,
                                           QWidget* parent)
    : QWidget(parent), texts_(texts), services_(std::move(services)), model_(services_) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(
        new OVPageHeader(texts_, "Dock", "Show a copy of the Dock on every display that doesn't already have one."));
    page->addWidget(section(texts_, "Mirror", mirrorCard()));
    for (auto* card : {section(texts_, "Position", positionCard()), section(texts_, "Appearance", appearanceCard()),
                       section(texts_, "Contents", contentsCard())}) {
        page->addSpacing(kDockSectionGap);
        page->addWidget(card);
    }
    page->addSpacing(kDockSectionGap);
    page->addWidget(new OVSectionTitle(texts_, "Status"));
    statusHolder_ = new QVBoxLayout;
    page->addLayout(statusHolder_);
    page->addWidget(new OVPrivacyNote(
        "lock.shield", false,
        noteText(texts_,
                 "Reads your local Dock layout only — the app list, order, and tile size. Nothing about your "
                 "Dock or apps leaves this Mac.")));
    page->addStretch(1);

    subscriptions_.push_back(services_.settings.subscribe([this] { settingsChangedLater(); }));
    subscriptions_.push_back(
        services_.notifications.addObserver(kScreenParametersChangedNotification, nullptr, [this](const Notification&) {
            model_.refreshStatus();
            showStatus();
            showDisplays();
        }));
    showSettings();
    showStatus();
}

void DockMirrorScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_.refreshStatus();
    showStatus();
}

QWidget* DockMirrorScreenView::mirrorCard() {
    SettingsStore& settings = services_.settings;
    auto* behavior =
        new OVSelect<std::string>(texts_,
                                  {[&settings] { return settings.dockMirrorBehaviorRaw(); },
                                   [&settings](const std::string& raw) { settings.setDockMirrorBehaviorRaw(raw); }},
                                  DockMirrorPageOptions::behaviors());
    selects_.push_back(behavior);
    auto* displays = new QWidget;
    displaySelectHolder_ = new QVBoxLayout(displays);
    displaySelectHolder_->setContentsMargins(0, 0, 0, 0);
    showDisplays();
    return new OVRows(
        {new OVSettingsRow(texts_, "Duplicate the Dock to other displays",
                           "Reads your real Dock — same apps, same order, same size — and paints it on each screen "
                           "that has no Dock. Pin, unpin, or reorder in the real Dock and the copies follow.",
                           {toggle({[&settings] { return settings.dockMirrorEnabled(); },
                                    [&settings](const bool& on) { settings.setDockMirrorEnabled(on); }})}),
         new OVSettingsRow(texts_, "Panel behavior",
                           "Auto-hide reveals the copy at the screen edge. Behind windows keeps it under them. Reserve "
                           "space keeps it visible and nudges windows out of its strip. Keep on top stays above "
                           "everything.",
                           {behavior}),
         new OVSettingsRow(texts_, "Show Dock copy on", std::nullopt, {displays})});
}

QWidget* DockMirrorScreenView::positionCard() {
    SettingsStore& settings = services_.settings;
    return new OVRows(
        {new OVSettingsRow(
             texts_, "Screen edge",
             "Match the real Dock follows its position. Bottom, Left, or Right pins the copies to that "
             "edge.",
             {verbatimSelect(DockMirrorPageOptions::edges(),
                             {[&settings] { return settings.dockMirrorEdgeRaw(); },
                              [&settings](const std::string& raw) { settings.setDockMirrorEdgeRaw(raw); }})}),
         new OVSettingsRow(texts_, "Distance from edge", "Gap between the screen edge and the Dock copy.",
                           {slider({[&settings] { return settings.dockMirrorEdgeMargin(); },
                                    [&settings](const double& points) { settings.setDockMirrorEdgeMargin(points); }},
                                   0, 24, 2, " px")})});
}

QWidget* DockMirrorScreenView::appearanceCard() {
    SettingsStore& settings = services_.settings;
    iconSizeRow_ = new OVSettingsRow(
        texts_, "Icon size", std::nullopt,
        {slider({[this] { return model_.iconSize(); }, [this](const double& points) { model_.setIconSize(points); }},
                DockMirrorPageModel::kSmallestIconSize, DockMirrorPageModel::kLargestIconSize, 4, " px")});
    return new OVRows(
        {new OVSettingsRow(texts_, "Match the real Dock size",
                           "Copies use the same icon size as the real Dock. Turn off to pick your own.",
                           {toggle({[this] { return model_.matchesRealDockSize(); },
                                    [this](const bool& on) { model_.setMatchesRealDockSize(on); }})}),
         iconSizeRow_,
         new OVSettingsRow(
             texts_, "Magnify on hover", "Icons grow under the pointer. Follow the real Dock copies its setting.",
             {verbatimSelect(DockMirrorPageOptions::magnifications(),
                             {[&settings] { return settings.dockMirrorMagnificationRaw(); },
                              [&settings](const std::string& raw) { settings.setDockMirrorMagnificationRaw(raw); }})}),
         new OVSettingsRow(texts_, "Background opacity", "Lower values let more of the wallpaper show through the bar.",
                           {slider({[this] { return model_.opacityPercent(); },
                                    [this](const double& percent) { model_.setOpacityPercent(percent); }},
                                   20, 100, 5, "%")}),
         new OVSettingsRow(texts_, "Running-app indicators", "Show a dot next to apps that are currently open.",
                           {toggle({[&settings] { return settings.dockMirrorShowsIndicators(); },
                                    [&settings](const bool& on) { settings.setDockMirrorShowsIndicators(on); }})})});
}

QWidget* DockMirrorScreenView::contentsCard() {
    SettingsStore& settings = services_.settings;
    return new OVRows(
        {new OVSettingsRow(texts_, "Running apps only",
                           "Hide pinned apps that aren't open — the copy becomes a live task bar.",
                           {toggle({[&settings] { return settings.dockMirrorRunningAppsOnly(); },
                                    [&settings](const bool& on) { settings.setDockMirrorRunningAppsOnly(on); }})}),
         new OVSettingsRow(texts_, "Show folders and stacks", "Folders pinned to the right side of the real Dock.",
                           {toggle({[&settings] { return settings.dockMirrorShowsFolders(); },
                                    [&settings](const bool& on) { settings.setDockMirrorShowsFolders(on); }})}),
         new OVSettingsRow(texts_, "Show Trash", std::nullopt,
                           {toggle({[&settings] { return settings.dockMirrorShowsTrash(); },
                                    [&settings](const bool& on) { settings.setDockMirrorShowsTrash(on); }})})});
}

QWidget* DockMirrorScreenView::statusSection() {
    const std::optional<DockStatusRows> rows = dockStatusRows(model_.status());
    if (!rows) {
        return new EmptyCard("display.2", "Only one display connected.",
                             "Connect a second display — the Dock copy appears there automatically.", texts_);
    }
    QWidget* realDock =
        statusText(rows->realDockScreen ? QString::fromStdString(*rows->realDockScreen) : kitText(texts_, "Unknown"),
                   OVColor::ink2);
    QWidget* mirroredOnto = nullptr;
    if (const auto* badge = std::get_if<DockStatusBadge>(&rows->mirroredOnto)) {
        mirroredOnto = new OVBadge(texts_, badgeContent(*badge));
    } else {
        mirroredOnto = statusText(QString::fromStdString(std::get<std::string>(rows->mirroredOnto)),
                                  services_.settings.dockMirrorEnabled() ? OVColor::ink2 : OVColor::ink4);
    }
    return new OVRows({
        new OVSettingsRow(texts_, "Mirror state", std::nullopt, {new OVBadge(texts_, badgeContent(rows->mirrorState))}),
        new OVSettingsRow(texts_, "Displays detected", std::nullopt,
                          {new OVBadge(texts_, badgeContent(rows->displaysDetected))}),
        new OVSettingsRow(texts_, "Real Dock is on", std::nullopt, {realDock}),
        new OVSettingsRow(texts_, "Mirrored onto", std::nullopt, {mirroredOnto}),
    });
}

OVToggle* DockMirrorScreenView::toggle(Binding<bool> isOn) {
    auto* toggle = new OVToggle(std::move(isOn));
    toggles_.push_back(toggle);
    return toggle;
}

SelectControl* DockMirrorScreenView::verbatimSelect(std::vector<OVOption<std::string>> options,
                                                    Binding<std::string> value) {
    SelectControl* select = selectShowingLabels(std::move(options), std::move(value));
    selects_.push_back(select);
    return select;
}

OVSlider* DockMirrorScreenView::slider(Binding<double> value, double lower, double upper, double step,
                                       std::string suffix) {
    auto* slider = new OVSlider(texts_, std::move(value), {lower, upper, step, kDockSliderTrack, kDockSliderKnob},
                                std::move(suffix));
    sliders_.push_back(slider);
    return slider;
}

void DockMirrorScreenView::settingsChangedLater() {
    QTimer::singleShot(0, this, [this] { showSettings(); });
}

void DockMirrorScreenView::showSettings() {
    for (OVToggle* toggle : toggles_) {
        toggle->refresh();
    }
    for (SelectControl* select : selects_) {
        select->refresh();
    }
    displaySelect_->refresh();
    for (OVSlider* slider : sliders_) {
        slider->refresh();
    }
    iconSizeRow_->setVisible(!model_.matchesRealDockSize());
    if (model_.refreshStatusIfItsSettingsChanged()) {
        showStatus();
    }
}

void DockMirrorScreenView::showDisplays() {
    delete displaySelect_;
    // Its labels are in the interface language already: "Automatic" and the displays' names.
    displaySelect_ = selectShowingLabels(model_.displayOptions(texts_),
                                         {[this] { return model_.displaySelection(); },
                                          [this](const std::string& display) { model_.setDisplaySelection(display); }});
    displaySelectHolder_->addWidget(displaySelect_);
}

void DockMirrorScreenView::showStatus() {
    delete status_;
    status_ = statusSection();
    statusHolder_->addWidget(status_);
}

void registerDockMirrorPage(SettingsPageRegistry& pages, DockMirrorPageServices services) {
    pages.registerPage(OVScreen::dock, [services](const LocalizedBundle& texts) -> QWidget* {
        return new DockMirrorScreenView(texts, services);
    });
}

}  // namespace orv
