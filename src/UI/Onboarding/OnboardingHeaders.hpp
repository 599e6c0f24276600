#pragma once

#include <QWidget>

#include <string_view>

class QLabel;

namespace orv {

class LocalizedBundle;

// The top of the onboarding window: the program's icon, name and tagline, and the local-only badge.
class OnboardingSuiteHeader : public QWidget {
public:
    explicit OnboardingSuiteHeader(const LocalizedBundle& texts, QWidget* parent = nullptr);
};

// A step's small accent label, in capitals whatever case its translation uses.
QLabel* onboardingStepLabel(const LocalizedBundle& texts, std::string_view key);

// A step's title and wrapping subtitle under its step label.
QWidget* onboardingStepHeading(const LocalizedBundle& texts, std::string_view stepKey, std::string_view title,
                               std::string_view subtitle);

}  // namespace orv
