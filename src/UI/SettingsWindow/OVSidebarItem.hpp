#pragma once

#include "UI/Kit/HoverFade.hpp"
#include "UI/SettingsWindow/OVScreen.hpp"

#include <QAbstractButton>

#include <string_view>

namespace orv {

class LocalizedBundle;

// One page's row in the sidebar: its symbol, title and shortcut label. The active row is drawn dark; an
// inactive row under the pointer gets a light fill. The whole row is the click target.
class OVSidebarItem : public QAbstractButton {
public:
    OVSidebarItem(OVScreen item, bool isActive, const LocalizedBundle& texts, QWidget* parent = nullptr);

    OVScreen item() const { return item_; }
    bool isActive() const { return isChecked(); }
    void setActive(bool active) { setChecked(active); }
    bool isHovered() const { return hover_.isHovered(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The shell decides which row is active; a click only reports the row.
    void nextCheckState() override {}

private:
    OVScreen item_;
    std::string_view symbol_;
    QString title_;
    QString shortcut_;
    HoverFade hover_;
};

}  // namespace orv
