#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/MenuPanel/MenuPanelKit.hpp"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QHBoxLayout;

namespace orv {

// The frame every row of the panel shares: 33 high, 12 in on both sides, the hover colour behind the whole
// row while it is highlighted; the whole rectangle takes the pointer.
class MPRowFrame : public QWidget {
public:
    static constexpr int kHeight = 33;

    explicit MPRowFrame(QWidget* parent = nullptr);

    bool isHovered() const { return hover_; }
    virtual bool isHighlighted() const { return hover_; }

protected:
    QHBoxLayout* line() const { return line_; }
    // Whether entering the row counts as hovering it.
    virtual bool takesHover() const { return true; }
    // A click on the row, or Space or Return while it has the keyboard focus.
    virtual void activate() {}

    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* line_;
    bool hover_ = false;
};

// An icon, a title and something at the trailing end; with a tap action it is a button, which a disabled row
// neither highlights nor runs.
class MPRow : public MPRowFrame {
public:
    MPRow(std::string_view icon, const std::string& title, bool enabled, std::function<void()> onTap,
          QWidget* trailing = nullptr, QWidget* parent = nullptr);

    void setTitle(const std::string& title);
    void setRowEnabled(bool enabled);
    bool isRowEnabled() const { return enabled_; }
    QString title() const { return label_.title(); }
    bool isHighlighted() const override;

protected:
    bool takesHover() const override;
    void activate() override;

private:
    MPRowLabel label_;
    bool enabled_;
    std::function<void()> onTap_;
};

// The panel's switch: small, orange while on.
class MPSwitch : public QAbstractButton {
public:
    explicit MPSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An icon and a title with a switch at the trailing end, bound to a value its owner keeps.
class MPToggleRow : public MPRowFrame {
public:
    MPToggleRow(std::string_view icon, const std::string& title, Binding<bool> isOn, QWidget* parent = nullptr);

    void setTitle(const std::string& title);
    // Reads the bound value again.
    void refresh();
    QString title() const { return label_.title(); }
    MPSwitch* toggle() const { return switch_; }

private:
    MPRowLabel label_;
    Binding<bool> isOn_;
    MPSwitch* switch_;
};

}  // namespace orv
