#pragma once

#include "Stats/CorrectionStatsRecords.hpp"
#include "Support/Date.hpp"
#include "UI/Statistics/AchievementsPageRules.hpp"

#include <QWidget>

#include <vector>

namespace orv {

class LocalizedBundle;

// What the Achievements page's parts need besides their own data: the texts, the current time (seconds since
// 1970) the ages are measured from, and whether count nouns take the Russian forms.
struct AchievementTextContext {
    const LocalizedBundle& texts;
    TimeInterval now = 0;
    bool russianUI = false;
};

// One achievement: its symbol, title, criterion and whether (and how long ago) it was unlocked.
class AchievementCell : public QWidget {
public:
    AchievementCell(const AchievementCellModel& model, const AchievementTextContext& context,
                    QWidget* parent = nullptr);

    bool isUnlocked() const { return unlocked_; }

private:
    bool unlocked_;
};

// One category: its title and unlocked count over a column of its cells.
class AchievementsCategorySection : public QWidget {
public:
    AchievementsCategorySection(const AchievementSectionModel& model, const AchievementTextContext& context,
                                QWidget* parent = nullptr);
};

// How many badges are unlocked, and the latest unlock or why there is none to show.
class AchievementsSummaryCard : public QWidget {
public:
    AchievementsSummaryCard(std::size_t unlockedCount, const std::vector<AchievementUnlock>& recentUnlocks,
                            const AchievementTextContext& context, QWidget* parent = nullptr);
};

}  // namespace orv
