#pragma once

#include "Permissions/Permission.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace orv {

class LocalizedBundle;
class StatusPill;

// A permission's symbol tile, name and reason, a pill with its status and a button: "Grant access" while it
// is missing, "Open settings" once granted. No button without an action: where nothing can ask for the permission,
// a button would do nothing. The name and reason come in already translated.
class OnboardingPermissionRow : public QWidget {
public:
    OnboardingPermissionRow(const LocalizedBundle& texts, const std::string& icon, const QString& name,
                            const QString& why, std::function<void()> action, QWidget* parent = nullptr);

    void showStatus(PermissionStatus status);

    QString pillText() const;
    // Null when the row offers none.
    QWidget* button() const { return button_; }

private:
    const LocalizedBundle& texts_;
    std::function<void()> action_;
    std::optional<PermissionStatus> shown_;
    StatusPill* pill_;
    QWidget* button_ = nullptr;
};

// A row that only tells something, laid out as a permission row is: its symbol tile, name and explanation, already
// translated.
class OnboardingNoteRow : public QWidget {
public:
    OnboardingNoteRow(const std::string& icon, const QString& name, const QString& explanation,
                      QWidget* parent = nullptr);
};

// Shown when both permissions read granted but the tap still did not come up: a relaunch is what helps.
class OnboardingPermissionStuckRow : public QWidget {
public:
    OnboardingPermissionStuckRow(const LocalizedBundle& texts, std::function<void()> relaunch,
                                 QWidget* parent = nullptr);

    QWidget* relaunchButton() const { return relaunch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* relaunch_;
};

}  // namespace orv
