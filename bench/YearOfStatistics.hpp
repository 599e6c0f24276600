#pragma once

#include "Stats/CorrectionStatsState.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Support/Date.hpp"

#include <set>
#include <string>

namespace orv::bench {

// A statistics document at every bound, as of `now`: 90 days, 20 examples, 200 words in each list, 50
// applications, 41 achievements unlocked; each application was active on `activeDays` days. Recording a word it
// already counts, in "com.example.app", keeps it that size.
inline CorrectionStatsState fullStatisticsDocument(const CorrectionStatsStore& store, Date now, int activeDays) {
    CorrectionStatsState state;
    state.periodIdentifier = store.monthIdentifier(now);
    state.installDate = now.timeIntervalSince1970() - (activeDays + 140) * 86400.0;
    state.manualCorrections = 4000;
    state.automaticCorrections = 12000;
    state.monthlyAutoCorrections = 900;
    state.savedKeystrokes = 150000;
    state.typingCharacters = 3000000;
    state.activeTypingSeconds = 600000;
    std::set<std::string> days;
    for (int day = activeDays - 1; day >= 0; --day) {
        const std::string id = store.dayIdentifier(now - day * 86400.0);
        days.insert(id);
        if (day < 90) {
            state.dailyBuckets.emplace_back(id, 40, 130, 1900, 33000, 6600);
        }
    }
    for (int i = 0; i < 20; ++i) {
        state.recentExamples.push_back(CorrectionExample{"1741789800000-0F8E2C1A-7B3D-4E5F-9A6B-1C2D3E4F5A6B",
                                                         "ghbdtn rfr ltkf", "привет как дела",
                                                         CorrectionKind::automatic, now.timeIntervalSince1970()});
    }
    for (int i = 0; i < 200; ++i) {
        const WordStat stat{i + 1, now.timeIntervalSince1970() - i, "ghbdtn" + std::to_string(i)};
        state.monthlyMostCorrectedWords["привет" + std::to_string(i)] = stat;
        state.lifetimeMostCorrectedWords["привет" + std::to_string(i)] = stat;
    }
    state.monthlyMostCorrectedWords["привет"] = WordStat{500, 0, "ghbdtn"};
    state.lifetimeMostCorrectedWords["привет"] = WordStat{500, 0, "ghbdtn"};
    for (int i = 0; i < 49; ++i) {
        const std::string id = "com.example.application" + std::to_string(i);
        state.appCorrectionStats[id] = AppCorrectionStat(id, "Application " + std::to_string(i), 300, 40, 0,
                                                         now.timeIntervalSince1970(), days);
    }
    state.appCorrectionStats["com.example.app"] =
        AppCorrectionStat("com.example.app", "Example", 300, 40, 0, now.timeIntervalSince1970(), days);
    for (int i = 0; i < 41; ++i) {
        const std::string id = "achievement_" + std::to_string(i);
        state.unlockedAchievements[id] = AchievementUnlock{id, 1.0, std::nullopt};
    }
    state.usedAutoModes = {"normal", "aggressive"};
    return state;
}

}  // namespace orv::bench
