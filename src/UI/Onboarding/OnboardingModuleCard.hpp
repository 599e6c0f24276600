#pragma once

#include "App/Onboarding/OnboardingModule.hpp"
#include "UI/Onboarding/OnboardingContent.hpp"

#include <QAbstractButton>

class QLabel;
class QVariantAnimation;

namespace orv {

class LocalizedBundle;

// One tool of the chooser: its number and symbol, title, description and selection mark on a rounded
// card that deepens under the pointer and turns accent when selected. A click picks it.
class OnboardingModuleCard : public QAbstractButton {
public:
    OnboardingModuleCard(const LocalizedBundle& texts, OnboardingModule module, bool configuresStartingModule,
                         QWidget* parent = nullptr);

    OnboardingModule module() const { return module_; }
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    bool isHovered() const { return hovered_; }
    // The look the card settles on; a hover change blends into it.
    OnboardingCardLook look() const { return cardLook(isSelected(), hovered_); }
    QString markText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void nextCheckState() override;

private:
    void setHovered(bool hovered);
    void showLook();

    const LocalizedBundle& texts_;
    OnboardingModule module_;
    bool hovered_ = false;
    // 0 without hover, 1 with.
    double hoverAmount_ = 0.0;
    QVariantAnimation* hoverAnimation_;
    QLabel* number_;
    QLabel* symbol_;
    QWidget* mark_;
    QLabel* markLabel_;
};

}  // namespace orv
