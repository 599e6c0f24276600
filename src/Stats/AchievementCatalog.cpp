#include "Stats/AchievementCatalog.hpp"

#include <algorithm>
#include <iterator>

namespace orv {

std::string_view toString(AchievementCategory category) {
    switch (category) {
        case AchievementCategory::volume: return "volume";
        case AchievementCategory::time: return "time";
        case AchievementCategory::streaks: return "streaks";
        case AchievementCategory::speed: return "speed";
        case AchievementCategory::mastery: return "mastery";
        case AchievementCategory::quirky: return "quirky";
        case AchievementCategory::anniversary: return "anniversary";
    }
    return "volume";
}

template <>
std::optional<AchievementCategory> fromString<AchievementCategory>(std::string_view text) {
    return caseNamed(text, kAllAchievementCategories);
}

namespace {

AchievementDescriptor make(std::string_view id, AchievementCategory category, std::string_view icon) {
    const std::string prefix = "achievement." + std::string(id);
    return {std::string(id), prefix + ".title", prefix + ".criterion", category, std::string(icon)};
}

std::vector<AchievementDescriptor> makeCatalog() {
    using C = AchievementCategory;
    return {
        make("first_fix", C::volume, "sparkles"),
        make("corrections_100", C::volume, "100.circle"),
        make("corrections_1k", C::volume, "circle.grid.3x3"),
        make("corrections_10k", C::volume, "square.grid.3x3.square"),
        make("corrections_50k", C::volume, "infinity"),

        make("keystrokes_1k", C::time, "keyboard"),
        make("keystrokes_10k", C::time, "hand.raised"),
        make("keystrokes_100k", C::time, "hands.and.sparkles"),
        make("time_30m", C::time, "clock"),
        make("time_1h", C::time, "clock.fill"),
        make("time_5h", C::time, "hourglass"),
        make("time_10h", C::time, "calendar.badge.clock"),
        make("time_1d", C::time, "calendar"),

        make("streak_7d", C::streaks, "flame"),
        make("streak_30d", C::streaks, "calendar.badge.checkmark"),
        make("streak_100d", C::streaks, "checkmark.seal"),
        make("streak_365d", C::streaks, "rosette"),
        make("weekly_streak_4", C::streaks, "calendar"),

        make("wpm_60", C::speed, "speedometer"),
        make("wpm_80", C::speed, "gauge.medium"),
        make("wpm_100", C::speed, "bolt.fill"),
        make("wpm_personal_best", C::speed, "chart.line.uptrend.xyaxis"),

        make("my_terms_10", C::mastery, "text.book.closed"),
        make("my_terms_100", C::mastery, "books.vertical"),
        make("learned_pairs_50", C::mastery, "brain.head.profile"),
        make("app_rule_first", C::mastery, "slider.horizontal.3"),
        make("app_rule_5", C::mastery, "rectangle.3.group"),
        make("mode_explorer", C::mastery, "wand.and.stars"),
        make("aggressive_first", C::mastery, "flame.fill"),
        make("undo_first", C::mastery, "arrow.uturn.backward.circle"),
        make("negative_pair_10", C::mastery, "checklist.checked"),

        make("polyglot", C::quirky, "globe"),
        make("night_owl", C::quirky, "moon.stars"),
        make("early_bird", C::quirky, "sunrise"),
        make("coffee_break", C::quirky, "cup.and.saucer"),
        make("slack_tamer", C::quirky, "bubble.left.and.bubble.right"),
        make("editor_immune", C::quirky, "chevron.left.slash.chevron.right"),
        make("weekend_warrior", C::quirky, "figure.walk"),
        make("marathon", C::quirky, "figure.run"),

        make("anniversary_1y", C::anniversary, "gift"),
        make("wrapped_year", C::anniversary, "star.circle"),
    };
}

}  // namespace

const std::vector<AchievementDescriptor>& AchievementCatalog::all() {
    static const std::vector<AchievementDescriptor> catalog = makeCatalog();
    return catalog;
}

std::optional<AchievementDescriptor> AchievementCatalog::descriptor(std::string_view id) {
    const auto& catalog = all();
    const auto found =
        std::find_if(catalog.begin(), catalog.end(), [id](const AchievementDescriptor& item) { return item.id == id; });
    return found == catalog.end() ? std::nullopt : std::optional<AchievementDescriptor>(*found);
}

bool AchievementCatalog::contains(std::string_view id) {
    return std::ranges::any_of(all(), [id](const AchievementDescriptor& item) { return item.id == id; });
}

std::vector<AchievementDescriptor> AchievementCatalog::descriptors(AchievementCategory category) {
    std::vector<AchievementDescriptor> listed;
    std::copy_if(all().begin(), all().end(), std::back_inserter(listed),
                 [category](const AchievementDescriptor& item) { return item.category == category; });
    return listed;
}

}  // namespace orv
