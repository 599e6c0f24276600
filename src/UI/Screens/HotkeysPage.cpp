#include "UI/Screens/HotkeysPage.hpp"

#include "Settings/SettingsStore.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVKbd.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Screens/HotkeyShortcutRow.hpp"
#include "UI/Screens/ModifierTapGesturePanel.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace orv {
namespace {

using namespace HotkeysScreenContent;

constexpr int kGap = 10;
constexpr int kTipGap = 22;

OVBadge::Content badgeContent(LayoutSwitchTrigger trigger, const LocalizedBundle& texts) {
    const TapFlowBadge badge = tapFlowBadge(trigger, texts);
    return {badge.text, badge.tone, false, true};
}

QFont tipFont() {
    return kitFont(11, KitWeight::regular, true);
}

QWidget* tipLine(const Tip& tip) {
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(kitLabel(QString::fromStdString(tip.lead), tipFont(), OVColor::ink4));
    if (tip.keyCap) {
        layout->addWidget(new OVKbd(*tip.keyCap, 22.0));
        layout->addWidget(kitLabel(QString::fromStdString(tip.rest), tipFont(), OVColor::ink4));
    }
    layout->addStretch(1);
    return line;
}

// The label of a shortcut group: a click opens or closes the group's content.
class GroupLabel : public QWidget {
public:
    GroupLabel(const LocalizedBundle& texts, const std::string& title, const std::string& subtitle, QWidget* content)
        : content_(content) {
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        chevron_ = new QLabel;
        row->addWidget(chevron_, 0, Qt::AlignTop);
        auto* words = new QVBoxLayout;
        words->setSpacing(2);
        words->addWidget(
            kitLabel(kitText(texts, title).toUpper(), kitFont(10.5, KitWeight::semibold, true, 0.7), OVColor::ink4));
        QLabel* caption = kitLabel(kitText(texts, subtitle), kitFont(11.5, KitWeight::regular), OVColor::ink3);
        caption->setWordWrap(true);
        words->addWidget(caption);
        row->addLayout(words, 1);
        row->addSpacing(12);
        row->addWidget(new OVBadge(texts, {"editable", OVBadgeTone::blue, false, true}), 0, Qt::AlignTop);
        setOpen(false);
    }

    void setOpen(bool open) {
        content_->setVisible(open);
        showOpen(open);
    }

private:
    void showOpen(bool open) {
        const double ratio = devicePixelRatioF();
        QImage chevron = symbolImage("chevron.down", 9, qColor(OVColor::ink3), ratio);
        if (!open) {
            chevron = chevron.transformed(QTransform().rotate(-90));
        }
        QPixmap pixmap = QPixmap::fromImage(chevron);
        pixmap.setDevicePixelRatio(ratio);
        chevron_->setPixmap(pixmap);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            setOpen(content_->isHidden());
        }
    }

private:
    QWidget* content_;
    QLabel* chevron_;
};

}  // namespace

HotkeysScreenView::HotkeysScreenView(const LocalizedBundle& texts, HotkeysPageServices services, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      services_(services),
      badge_(new OVBadge(texts, badgeContent(services.settings.layoutSwitchTrigger(), texts))),
      panel_(new QVBoxLayout),
      tip_(new QVBoxLayout),
      failures_(new QVBoxLayout) {
    SettingsStore& settings = services_.settings;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new OVPageHeader(
        texts_, "Hotkeys", "One modifier key is the main workflow. Extra shortcuts stay available as fallback tools.",
        badge_));
    page->addWidget(new OVSectionTitle(
        texts_, "Modifier tap flow",
        "2 taps fixes and remembers. 3 taps undoes and blocks. A single tap stays a plain modifier."));
    std::vector<OVOption<LayoutSwitchTrigger>> triggers;
    for (const LayoutSwitchTrigger trigger : kAllLayoutSwitchTriggers) {
        triggers.push_back({trigger, std::string(displayName(trigger, texts_))});
    }
    // A stored name of no key reads as Left Shift and is left as it is.
    auto* select = new OVSelect<LayoutSwitchTrigger>(
        texts_,
        {[&settings] { return settings.layoutSwitchTrigger(); },
         [&settings](const LayoutSwitchTrigger& trigger) { settings.setLayoutSwitchTrigger(trigger); }},
        triggers);
    trigger_ = select;
    page->addWidget(new OVRows({new OVSettingsRow(
        texts_, "Tap key", "Solo taps start the flow; combos with other keys still behave normally.", {select})}));
    page->addSpacing(kGap);
    for (QVBoxLayout* holder : {panel_, tip_, failures_}) {
        holder->setContentsMargins(0, 0, 0, 0);
        holder->setSpacing(0);
    }
    page->addLayout(panel_);
    page->addSpacing(kGap);
    page->addLayout(tip_);
    page->addSpacing(kTipGap);
    const std::vector<Shortcut> all = shortcuts();
    page->addWidget(shortcutGroup("Global shortcuts", "Available in every app. Click a shortcut to change it.",
                                  {all.begin(), all.begin() + 4}));
    page->addSpacing(kGap);
    page->addWidget(
        shortcutGroup("System shortcuts", std::string(kSystemShortcutsSubtitle), {all.begin() + 4, all.end()}));
    page->addLayout(failures_);
    page->addStretch(1);

    subscriptions_.push_back(settings.subscribe([this] { refreshLater(); }));
    subscriptions_.push_back(services_.registrationErrors.subscribe([this](const RegistrationErrors&) { refresh(); }));
    refresh();
}

QWidget* HotkeysScreenView::shortcutGroup(const std::string& title, const std::string& subtitle,
                                          const std::vector<Shortcut>& shortcuts) {
    SettingsStore& settings = services_.settings;
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 12, 0, 0);
    rows->setSpacing(0);
    for (const Shortcut& shortcut : shortcuts) {
        rows->addWidget(new OVHairline(OVColor::line));
        const HotkeyAction action = shortcut.action;
        // Every chord is stored encoded, the default one too; the page never writes the empty text.
        auto* row =
            new HotkeyShortcutRow(texts_, shortcut,
                                  {[&settings, action] { return settings.hotkey(action); },
                                   [&settings, action](const Hotkey& hotkey) { settings.setHotkey(action, hotkey); }});
        rows_.push_back(row);
        rows->addWidget(row);
    }
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(0);
    // Closed whenever the page is made.
    auto* label = new GroupLabel(texts_, title, subtitle, content);
    groupOpeners_.push_back([label](bool open) { label->setOpen(open); });
    column->addWidget(label);
    column->addWidget(content);
    return cardStyle(inner);
}

std::vector<Shortcut> HotkeysScreenView::shortcuts() const {
    const RegistrationErrors& errors = services_.registrationErrors.get();
    std::vector<Shortcut> all = globalShortcuts(services_.settings, errors, texts_.vocabulary());
    for (Shortcut& system :
         systemShortcuts(services_.settings.hotkey(HotkeyAction::systemCopy),
                         services_.settings.hotkey(HotkeyAction::systemPaste), errors, texts_.vocabulary())) {
        all.push_back(std::move(system));
    }
    return all;
}

void HotkeysScreenView::refresh() {
    const LayoutSwitchTrigger trigger = services_.settings.layoutSwitchTrigger();
    badge_->setContent(badgeContent(trigger, texts_));
    trigger_->refresh();
    replace(panel_, new ModifierTapGesturePanel(texts_, trigger));
    replace(tip_, tipLine(tip(trigger, texts_)));
    const std::vector<Shortcut> all = shortcuts();
    for (std::size_t index = 0; index < rows_.size() && index < all.size(); ++index) {
        rows_[index]->showShortcut(all[index]);
    }
    const std::vector<std::string> lines = failureLines(services_.registrationErrors.get(), texts_);
    QWidget* failures = nullptr;
    if (!lines.empty()) {
        failures = new QWidget;
        auto* column = new QVBoxLayout(failures);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const std::string& line : lines) {
            column->addSpacing(kGap);
            QLabel* label = kitLabel(QString::fromStdString(line), kitFont(11.5, KitWeight::regular), OVColor::red);
            label->setWordWrap(true);
            column->addWidget(label);
        }
    }
    replace(failures_, failures);
}

void HotkeysScreenView::setGroupsOpen(bool open) {
    for (const auto& setOpen : groupOpeners_) {
        setOpen(open);
    }
}

void HotkeysScreenView::refreshLater() {
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void HotkeysScreenView::replace(QVBoxLayout* holder, QWidget* widget) {
    while (QLayoutItem* item = holder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (widget != nullptr) {
        holder->addWidget(widget);
    }
}

void registerHotkeysPage(SettingsPageRegistry& pages, HotkeysPageServices services) {
    pages.registerPage(OVScreen::hotkeys, [services](const LocalizedBundle& texts) -> QWidget* {
        return new HotkeysScreenView(texts, services);
    });
}

}  // namespace orv
