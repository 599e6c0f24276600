#pragma once

#include "App/Simulated/SimulatedScene.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <QTimer>
#include <QWidget>

#include <array>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace orv {

// A window onto the simulated desktop that a person can type into: the keys pressed here enter the
// simulated session as physical keys, pass the program's event tap, and land in the focused simulated field,
// so the corrections, the input-source switch, the hotkeys and the undo show as the program would act on a
// real desktop. It also holds the two privacy switches the user would turn in the system's settings.
class SimulatedDesktopWindow : public QWidget {
public:
    // Everything given outlives the window.
    SimulatedDesktopWindow(SimDesktop& desktop, SimulatedScene& scene, SimPrivacyPermissions& permissions,
                           const LocalizedBundle& texts, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab belongs to the simulated field, not to moving between this window's controls.
    bool focusNextPrevChild(bool next) override;

private:
    void refresh();

    SimDesktop& desktop_;
    SimulatedScene& scene_;
    SimPrivacyPermissions& permissions_;
    const LocalizedBundle& texts_;
    std::array<QRadioButton*, SimulatedScene::kPlaces.size()> placeButtons_{};
    std::array<QPlainTextEdit*, SimulatedScene::kPlaces.size()> fieldViews_{};
    QLabel* inputSource_ = nullptr;
    QCheckBox* accessibility_ = nullptr;
    QCheckBox* inputMonitoring_ = nullptr;
    // Replacements land a moment after the key that caused them; the view follows the desktop on its own.
    QTimer refreshTimer_;
};

}  // namespace orv
