#pragma once

#include "Permissions/Permission.hpp"
#include "Support/Signal.hpp"
#include "UI/SettingsWindow/PermissionsPageModel.hpp"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QPushButton;

namespace orv {

class ApplicationProcess;
class FoldOutSection;
class LocalizedBundle;
class OVBadge;
class PrivacyPermissions;
class ProcessLauncher;
class SettingsWindowModel;
class Workspace;

// What the page's buttons act on, and the bundle facts its footer shows. All must outlive the page.
struct PermissionsPageServices {
    PrivacyPermissions& privacy;
    Workspace& workspace;
    ProcessLauncher& launcher;
    ApplicationProcess& application;
    std::optional<std::string> shortVersion;
    std::optional<std::string> buildNumber;
};

// Help for a permission the system still refuses although its switch shows on: the steps, and buttons to
// reset the program's privacy entries, relaunch it (Ctrl+R) and show its bundle.
class PermissionsTroubleshootingNote : public QWidget {
public:
    PermissionsTroubleshootingNote(PermissionsPageServices& services, const LocalizedBundle& texts,
                                   QWidget* parent = nullptr);

    QPushButton* relaunchButton() const { return relaunch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* relaunch_;
};

// The Permissions page: both permissions with their state and a button each, the privacy promises, and
// while a permission is missing the troubleshooting help. It follows the model's published statuses and
// starts no check of its own. Both fold-outs start closed each time the page is built. On the X session,
// which has no such permissions, the page says so and what the program relies on there, and offers no button.
// One permission: its symbol, name and explanation, a badge with its status and a button that asks for it
// and opens its settings pane.
class PermissionRow : public QWidget {
public:
    // Without actions, the row shows its status only.
    PermissionRow(const PermissionRowContent& content, PermissionsPageServices& services, const LocalizedBundle& texts,
                  bool withAction, QWidget* parent = nullptr);

    Permission permission() const { return content_.permission; }
    void showStatus(PermissionStatus status);

    OVBadge* badge() const { return badge_; }
    // None without actions.
    QWidget* button() const { return button_; }

private:
    PermissionRowContent content_;
    PermissionsPageServices& services_;
    const LocalizedBundle& texts_;
    std::optional<PermissionStatus> shown_;
    OVBadge* badge_;
    bool withAction_;
    QWidget* button_ = nullptr;
};

class PermissionsScreenView : public QWidget {
public:
    // Texts are looked up in `texts`, which must outlive the page.
    PermissionsScreenView(SettingsWindowModel& model, PermissionsPageServices services, const LocalizedBundle& texts,
                          QWidget* parent = nullptr);

    OVBadge* summaryBadge() const { return summary_; }
    // Accessibility, then Input Monitoring; none on the X session.
    const std::vector<PermissionRow*>& rows() const { return rows_; }
    // Nothing on the X session.
    FoldOutSection* troubleshooting() const { return troubleshooting_; }
    // The last of the notes, on password fields; none where there are none.
    QWidget* passwordFieldsNote() const { return passwordFieldsNote_; }

private:
    void refresh();
    void showPasswordFieldsNote(PasswordFieldRecognition recognition);

    SettingsWindowModel& model_;
    PermissionsPageServices services_;
    bool troubleshootingExpanded_ = false;
    bool privacyExpanded_ = false;
    OVBadge* summary_ = nullptr;
    std::vector<PermissionRow*> rows_;
    FoldOutSection* troubleshooting_ = nullptr;
    const LocalizedBundle& texts_;
    QWidget* passwordFieldsNote_ = nullptr;
    std::optional<PasswordFieldRecognition> shownRecognition_;
    // The troubleshooting section with the space above it; shown only while a permission is missing.
    QWidget* troubleshootingArea_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

}  // namespace orv
