#pragma once

#include "UI/Kit/HoverFade.hpp"
#include "UI/Onboarding/OnboardingContent.hpp"
#include "UI/Onboarding/OnboardingModule.hpp"

#include <QAbstractButton>

class QLabel;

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
    bool isHovered() const { return hover_.isHovered(); }
    // The look the card settles on; a hover change blends into it.
    OnboardingCardLook look() const { return cardLook(isSelected(), hover_.isHovered()); }
    QString markText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void nextCheckState() override;

private:
    void showLook();

    const LocalizedBundle& texts_;
    OnboardingModule module_;
    HoverFade hover_;
    QLabel* number_;
    QLabel* symbol_;
    QWidget* mark_;
    QLabel* markLabel_;
};

}  // namespace orv
