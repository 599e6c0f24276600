#pragma once

#include "Support/Signal.hpp"
#include "UI/Statistics/StatisticsPageServices.hpp"

#include <QWidget>

namespace orv {

class LocalizedBundle;
class OVBadge;
class SettingsPageRegistry;
class TypingSpeedCard;

// The Typing speed page: whether the speed is measured or assumed and what it is, over the typing-speed card.
// It only reads the statistics, and follows each publication of them.
class TypingSpeedScreenView : public QWidget {
public:
    TypingSpeedScreenView(const LocalizedBundle& texts, StatisticsPageServices services, QWidget* parent = nullptr);

    TypingSpeedCard* card() const { return card_; }

private:
    void showSnapshot(const CorrectionImpactSnapshot& snapshot);

    const LocalizedBundle& texts_;
    StatisticsPageServices services_;
    OVBadge* kind_;
    OVBadge* speed_;
    TypingSpeedCard* card_;
    Subscription subscription_;
};

void registerTypingSpeedPage(SettingsPageRegistry& pages, StatisticsPageServices services);

}  // namespace orv
