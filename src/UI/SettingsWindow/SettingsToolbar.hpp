#pragma once

#include "Support/Signal.hpp"
#include "UI/Kit/Binding.hpp"
#include "UI/SettingsWindow/ToolbarState.hpp"

#include <QWidget>

#include <string>

class QMenu;
class QVariantAnimation;

namespace orv {

class LocalizedBundle;
class SettingsStore;
class SettingsWindowModel;

// The Typing switch: shows whether correction runs, waits for permissions or is off, and writes the
// negated setting on a click, Space or Return.
class ToolbarServiceToggle : public QWidget {
public:
    ToolbarServiceToggle(Binding<bool> isOn, bool isMonitorRunning, const LocalizedBundle& texts,
                         QWidget* parent = nullptr);

    // Reads the setting again and takes the monitor state; a changed setting slides the knob.
    void refresh(bool isMonitorRunning);

    ServiceToggleState state() const { return serviceToggleState(shownOn_, isMonitorRunning_); }
    // 0 at the off end, 1 at the on end, in between while the knob slides.
    double knobPosition() const { return position_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void flip();
    void applyTexts();

    Binding<bool> isOn_;
    const LocalizedBundle& texts_;
    bool isMonitorRunning_;
    bool shownOn_;
    double position_;
    QVariantAnimation* animation_;
};

// The interface-language button: shows the current language and opens a menu of the languages.
class ToolbarInterfaceLanguagePicker : public QWidget {
public:
    // `selection` is the language code; the empty code follows the system's language.
    ToolbarInterfaceLanguagePicker(Binding<std::string> selection, const LocalizedBundle& texts,
                                   QWidget* parent = nullptr);

    // Opens the menu below the button with the current choice under the pointer and returns it; the
    // menu deletes itself once closed. Choosing an item writes its code, even the current one.
    QMenu* showMenu();

    // Takes a changed selection or interface language.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString shownName() const;

    Binding<std::string> selection_;
    const LocalizedBundle& texts_;
};

// The 36-point bar above the settings page: the language picker and the Typing switch at its trailing end.
// The store, the model and the texts must outlive the bar.
class OVToolbar : public QWidget {
public:
    OVToolbar(SettingsStore& settings, SettingsWindowModel& model, const LocalizedBundle& texts,
              QWidget* parent = nullptr);

    ToolbarServiceToggle* serviceToggle() const { return toggle_; }
    ToolbarInterfaceLanguagePicker* languagePicker() const { return picker_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    bool isMonitorRunning();

    SettingsStore& settings_;
    SettingsWindowModel& model_;
    ToolbarInterfaceLanguagePicker* picker_;
    ToolbarServiceToggle* toggle_;
    Subscription settingsChanged_;
    Subscription monitorChanged_;
};

}  // namespace orv
