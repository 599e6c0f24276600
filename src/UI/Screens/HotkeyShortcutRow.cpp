#include "UI/Screens/HotkeyShortcutRow.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Screens/HotkeyEditor.hpp"
#include "UI/Screens/SymbolLabel.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kTextWidth = 460;

using HotkeysScreenContent::RegistrationIssue;

QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    label->setMaximumWidth(kTextWidth);
    return label;
}

// The warning under a row's detail: what failed, why, what to do, and for a failure its status.
QWidget* issueInline(const LocalizedBundle& texts, const RegistrationIssue& issue) {
    auto* widget = new QWidget;
    widget->setMaximumWidth(kTextWidth);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* icon = symbolLabel("exclamationmark.triangle.fill", 11, OVColor::red);
    icon->setFixedSize(14, 14);
    icon->setContentsMargins(0, 1, 0, 0);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(kitLabel(kitText(texts, issue.titleKey), kitFont(11.5, KitWeight::semibold), OVColor::red));
    title->addWidget(
        new OVBadge(texts, {issue.badgeKey, issue.isConflict ? OVBadgeTone::red : OVBadgeTone::amber, false, true}));
    title->addStretch(1);
    column->addLayout(title);
    column->addWidget(
        wrapped(kitLabel(kitText(texts, issue.messageKey), kitFont(11, KitWeight::regular), OVColor::ink3)));
    column->addWidget(
        wrapped(kitLabel(kitText(texts, issue.recoveryKey), kitFont(11, KitWeight::regular), OVColor::ink3)));
    if (issue.statusText) {
        // The X session's status is a sentence of its own, translated and as long as its language makes it.
        const std::string status = formatText(texts.localizedString("hotkeys.registration.status_format"),
                                              {texts.localizedString(*issue.statusText)});
        column->addWidget(wrapped(
            kitLabel(QString::fromStdString(status), kitFont(10.5, KitWeight::regular, true), OVColor::ink4)));
    }
    row->addLayout(column, 1);
    return widget;
}

}  // namespace

HotkeyShortcutRow::HotkeyShortcutRow(const LocalizedBundle& texts, const HotkeysScreenContent::Shortcut& shortcut,
                                     Binding<Hotkey> hotkey, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      text_(new QVBoxLayout),
      editor_(new HotkeyEditor(texts, std::move(hotkey), HotkeysScreenContent::defaultHotkey(shortcut.action))) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(24);
    text_->setSpacing(3);
    text_->addWidget(kitLabel(kitText(texts, shortcut.title), kitFont(12.5, KitWeight::medium), OVColor::ink));
    text_->addWidget(
        wrapped(kitLabel(kitText(texts, shortcut.detail), kitFont(11.5, KitWeight::regular), OVColor::ink3)));
    row->addLayout(text_, 1);
    row->addSpacing(12);
    row->addWidget(editor_, 0, Qt::AlignTop);
    showShortcut(shortcut);
}

void HotkeyShortcutRow::showShortcut(const HotkeysScreenContent::Shortcut& shortcut) {
    editor_->showChord(shortcut.keys, shortcut.registrationIssue.has_value());
    delete issue_;
    issue_ = nullptr;
    if (shortcut.registrationIssue) {
        issue_ = issueInline(texts_, *shortcut.registrationIssue);
        // 6 points under the detail, with the column's own 3.
        issue_->setContentsMargins(0, 3, 0, 0);
        text_->addWidget(issue_);
    }
}

}  // namespace orv
