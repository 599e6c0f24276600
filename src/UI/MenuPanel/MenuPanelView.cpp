#include "UI/MenuPanel/MenuPanelView.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr int kSectionSpacing = 12;
constexpr int kHeaderSpacing = 7;

template <class T>
std::vector<std::string> labelsOf(const std::vector<MPPickerOption<T>>& options) {
    std::vector<std::string> labels;
    labels.reserve(options.size());
    for (const MPPickerOption<T>& option : options) {
        labels.push_back(option.label);
    }
    return labels;
}

template <class T>
void showOptions(MPPickerRow& row, const std::vector<MPPickerOption<T>>& options, const T& value) {
    row.setOptions(labelsOf(options), pickerSelectedIndex(options, value));
}

}  // namespace

MenuPanelView::MenuPanelView(Parts parts, QWidget* parent)
    : MenuPanelBackground(parent),
      actions_(std::move(parts.actions)),
      controls_(parts.controls),
      settings_(parts.settings),
      displays_(std::move(parts.displays)),
      power_(std::move(parts.power)),
      texts_(parts.texts) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(kSectionSpacing);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(buildBanner());
    column->addWidget(buildDisplays());
    column->addWidget(buildCorrection());
    column->addWidget(buildDock(parts.dockMirrorUnavailable));
    column->addWidget(buildActions());
    column->addWidget(buildFooter());
    refreshCards();
    refresh();
    observe();
}

QWidget* MenuPanelView::section(const std::string& title, QWidget* content) {
    auto* section = new QWidget;
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kHeaderSpacing);
    stack->addWidget(new MPSectionHeader(texts_.localizedString(title, title)));
    stack->addWidget(content);
    return section;
}

void MenuPanelView::addCommandRow(MPBlock& block, const MenuPanelCommandRow& row) {
    auto* hint = new MPHint(row.hint);
    auto* view = new MPRow(
        row.icon, row.title, row.enabled, [this, command = row.command] { perform(command); }, hint);
    block.content()->addWidget(view);
    commandRows_[row.command] = view;
    hints_[row.command] = hint;
}

QWidget* MenuPanelView::buildBanner() {
    auto* banner = new MPBlock;
    addCommandRow(*banner, MenuPanelSections::permissionsBanner(texts_));
    banner_ = banner;
    return banner_;
}

QWidget* MenuPanelView::buildDisplays() {
    auto* content = new QWidget;
    cardColumn_ = new QVBoxLayout(content);
    cardColumn_->setContentsMargins(0, 0, 0, 0);
    cardColumn_->setSpacing(kHeaderSpacing);
    auto* none = new MPBlock;
    none->content()->addWidget(new MPRow("display", texts_.localizedString("No displays detected."), true, nullptr));
    noDisplays_ = none;
    cardColumn_->addWidget(noDisplays_);
    return section("Displays", content);
}

QWidget* MenuPanelView::buildCorrection() {
    auto* rows = new MPBlock;
    addCommandRow(*rows, {MenuPanelCommand::switchLayout, "keyboard",
                          texts_.localizedString("Switch RU ⇄ EN", "Switch RU ⇄ EN")});
    rows->content()->addWidget(new MPRowDivider);
    typing_ = new MPToggleRow("character.cursor.ibeam", "",
                              {[this] { return settings_.isEnabled(); },
                               [this](const bool& on) {
                                   controls_.setEnabled(on);
                                   refreshSoon();
                               }});
    rows->content()->addWidget(typing_);
    rows->content()->addWidget(new MPRowDivider);
    automatic_ = new MPToggleRow("wand.and.stars", texts_.localizedString("Automatic correction"),
                                 {[this] { return settings_.isAutoCorrectionEnabled(); },
                                  [this](const bool& on) { settings_.setAutoCorrectionEnabled(on); }});
    rows->content()->addWidget(automatic_);
    rows->content()->addWidget(new MPRowDivider);
    sensitivity_ =
        new MPPickerRow("slider.horizontal.3", texts_.localizedString("Auto sensitivity"), [this](std::size_t index) {
            if (index < correction_.sensitivityOptions.size()) {
                settings_.selectAutoMode(correction_.sensitivityOptions[index].value);
            }
        });
    rows->content()->addWidget(sensitivity_);
    return section("Correction", rows);
}

QWidget* MenuPanelView::buildDock(std::string_view unavailable) {
    auto* rows = new MPBlock;
    if (!unavailable.empty()) {
        rows->content()->addWidget(
            new MPRow("dock.rectangle", texts_.localizedString(unavailable, unavailable), true, nullptr));
        return section("Dock", rows);
    }
    dockMirror_ = new MPToggleRow("dock.rectangle", texts_.localizedString("Duplicate the Dock to other displays"),
                                  {[this] { return settings_.dockMirrorEnabled(); },
                                   [this](const bool& on) { settings_.setDockMirrorEnabled(on); }});
    rows->content()->addWidget(dockMirror_);
    rows->content()->addWidget(new MPRowDivider);
    dockBehavior_ = new MPPickerRow("macwindow", texts_.localizedString("Panel behavior"), [this](std::size_t index) {
        if (index < dock_.behaviorOptions.size()) {
            settings_.setDockMirrorBehaviorRaw(dock_.behaviorOptions[index].value);
        }
    });
    rows->content()->addWidget(dockBehavior_);
    rows->content()->addWidget(new MPRowDivider);
    dockTarget_ = new MPPickerRow("display.2", texts_.localizedString("Show Dock copy on"), [this](std::size_t index) {
        if (index < dock_.targetOptions.size()) {
            settings_.setDockMirrorTargetDisplayRaw(dock_.targetOptions[index].value);
        }
    });
    rows->content()->addWidget(dockTarget_);
    return section("Dock", rows);
}

void MenuPanelView::addCommandRows(MPBlock& block, const std::vector<MenuPanelCommandRow>& rows) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index > 0) {
            block.content()->addWidget(new MPRowDivider);
        }
        addCommandRow(block, rows[index]);
    }
}

QWidget* MenuPanelView::buildActions() {
    auto* rows = new MPBlock;
    addCommandRows(*rows, MenuPanelSections::actionRows(
                              settings_, controls_.lastReversibleCorrection().get().has_value(), texts_));
    return section("Actions", rows);
}

QWidget* MenuPanelView::buildFooter() {
    auto* rows = new MPBlock;
    addCommandRows(*rows, MenuPanelSections::footerRows(texts_));
    return rows;
}

void MenuPanelView::observe() {
    // The store tells before it keeps the new value: read it on the next turn.
    subscriptions_.push_back(settings_.subscribe([this] { refreshSoon(); }));
    subscriptions_.push_back(controls_.permissionsNeeded().subscribe([this](const bool&) { refresh(); }));
    subscriptions_.push_back(controls_.lastReversibleCorrection().subscribe(
        [this](const std::optional<CorrectionSnapshot>&) { refresh(); }));
    subscriptions_.push_back(displays_->displays.subscribe([this](const auto&) {
        refreshCards();
        refresh();
    }));
    subscriptions_.push_back(power_->subscribe([this](const PowerSnapshot&) { refreshCards(); }));
}

void MenuPanelView::refreshSoon() {
    if (refreshQueued_) {
        return;
    }
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshQueued_ = false;
        refresh();
    });
}

bool MenuPanelView::showsPermissionsBanner() const {
    return !banner_->isHidden();
}

MPRow* MenuPanelView::commandRow(MenuPanelCommand command) const {
    const auto row = commandRows_.find(command);
    return row != commandRows_.end() ? row->second : nullptr;
}

void MenuPanelView::refresh() {
    banner_->setVisible(MenuPanelSections::showsPermissionsBanner(settings_, controls_.permissionsNeeded().get()));

    correction_ = MenuPanelSections::correctionRows(settings_, texts_);
    hints_[MenuPanelCommand::switchLayout]->setHint(correction_.switchHint);
    typing_->setTitle(correction_.typingTitle);
    typing_->refresh();
    automatic_->refresh();
    showOptions(*sensitivity_, correction_.sensitivityOptions, correction_.sensitivity);
    sensitivity_->setRowEnabled(correction_.sensitivityEnabled);

    if (dockMirror_) {
        dock_ = MenuPanelSections::dockRows(settings_, displays_->displays.get(), texts_);
        dockMirror_->refresh();
        showOptions(*dockBehavior_, dock_.behaviorOptions, dock_.behavior);
        showOptions(*dockTarget_, dock_.targetOptions, dock_.target);
    }

    const bool undoable = controls_.lastReversibleCorrection().get().has_value();
    for (const MenuPanelCommandRow& row : MenuPanelSections::actionRows(settings_, undoable, texts_)) {
        commandRows_[row.command]->setRowEnabled(row.enabled);
        hints_[row.command]->setHint(row.hint);
    }
}

// Cards stay while the same displays stay, so a slider being dragged keeps its drag.
void MenuPanelView::refreshCards() {
    const std::vector<DisplayBrightnessController::Display>& displays = displays_->displays.get();
    const PowerSnapshot& reading = power_->snapshot().get();
    const bool sameDisplays = std::ranges::equal(displays, cards_, [](const auto& display, const MPDisplayCard* card) {
        return display.id == card->displayID();
    });
    if (sameDisplays) {
        for (std::size_t index = 0; index < displays.size(); ++index) {
            cards_[index]->showDisplay(displays[index], MenuPanelSections::cardBattery(displays[index], reading));
        }
        return;
    }
    for (MPDisplayCard* card : cards_) {
        delete card;
    }
    cards_.clear();
    for (const DisplayBrightnessController::Display& display : displays) {
        const DisplayId id = display.id;
        auto* card = new MPDisplayCard(display, MenuPanelSections::cardBattery(display, reading),
                                       {[this, id](float value) { displays_->setBrightness(value, id); },
                                        [this, id](int index) { displays_->selectMode(index, id); }},
                                       texts_);
        cardColumn_->addWidget(card);
        cards_.push_back(card);
    }
    noDisplays_->setVisible(displays.empty());
}

void MenuPanelView::perform(MenuPanelCommand command) {
    MenuPanelSections::perform(command, controls_, actions_);
}

void MenuPanelView::showEvent(QShowEvent* event) {
    MenuPanelBackground::showEvent(event);
    power_->start();
    displays_->refresh();
}

void MenuPanelView::hideEvent(QHideEvent* event) {
    MenuPanelBackground::hideEvent(event);
    power_->stop();
}

void MenuPanelView::keyPressEvent(QKeyEvent* event) {
    const bool commandPeriod = event->key() == Qt::Key_Period && event->modifiers().testFlag(Qt::ControlModifier);
    if (event->key() == Qt::Key_Escape || commandPeriod) {
        if (actions_.dismiss) {
            actions_.dismiss();
        }
        return;
    }
    MenuPanelBackground::keyPressEvent(event);
}

}  // namespace orv
