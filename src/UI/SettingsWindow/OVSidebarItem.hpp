#pragma once

#include "UI/SettingsWindow/OVScreen.hpp"

#include <QAbstractButton>

class QVariantAnimation;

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
    bool isHovered() const { return hovered_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The shell decides which row is active; a click only reports the row.
    void nextCheckState() override {}

private:
    void setHovered(bool hovered);

    OVScreen item_;
    QString title_;
    QString shortcut_;
    bool hovered_ = false;
    // 0 without hover, 1 with: the light fill fades between the two.
    double hoverAmount_ = 0.0;
    QVariantAnimation* hoverAnimation_;
};

}  // namespace orv
