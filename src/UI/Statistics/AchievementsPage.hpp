#pragma once

#include "Support/Signal.hpp"
#include "UI/Statistics/StatisticsPageServices.hpp"

#include <QWidget>

class QVBoxLayout;

namespace orv {

class LocalizedBundle;
class SettingsPageRegistry;

// The Achievements page: how many of the badges are unlocked, the latest unlock, and every category with its
// unlocked and locked cells. It only reads the statistics, and draws itself again whenever they are
// published.
class AchievementsScreenView : public QWidget {
public:
    AchievementsScreenView(const LocalizedBundle& texts, StatisticsPageServices services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSnapshot(const CorrectionImpactSnapshot& snapshot);

    const LocalizedBundle& texts_;
    StatisticsPageServices services_;
    QVBoxLayout* page_;
    QWidget* content_ = nullptr;
    bool appeared_ = false;
    Subscription subscription_;
};

void registerAchievementsPage(SettingsPageRegistry& pages, StatisticsPageServices services);

}  // namespace orv
