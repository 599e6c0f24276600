#include "UI/Statistics/AchievementsPage.hpp"

#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/Statistics/AchievementWidgets.hpp"
#include "UI/Statistics/StatisticsLocale.hpp"
#include "UI/Statistics/StatisticsWidgets.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kAppearRise = 8;
constexpr int kAppearMilliseconds = 240;

}  // namespace

AchievementsScreenView::AchievementsScreenView(const LocalizedBundle& texts, StatisticsPageServices services,
                                               QWidget* parent)
    : QWidget(parent), texts_(texts), services_(std::move(services)), page_(columnIn(this, 0)) {
    subscription_ =
        services_.snapshot.subscribe([this](const CorrectionImpactSnapshot& snapshot) { showSnapshot(snapshot); });
    showSnapshot(services_.snapshot.get());
}

void AchievementsScreenView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!appeared_) {
        appeared_ = true;
        playAppearTransition(this, kAppearRise, kAppearMilliseconds);
    }
}

void AchievementsScreenView::showSnapshot(const CorrectionImpactSnapshot& snapshot) {
    delete content_;
    content_ = new QWidget;
    auto* column = columnIn(content_, 0);
    const AchievementTextContext context{texts_, services_.clock.now().timeIntervalSince1970(),
                                         StatisticsLocale{texts_, services_.interfaceLocale()}.isRussian()};
    column->addWidget(new OVPageHeader(
        texts_, "Achievements", "Local badges for correction milestones, speed, streaks, and setup choices.",
        badgeRow({new OVBadge(texts_, {"Local only", OVBadgeTone::green, true, false}),
                  new OVBadge(texts_, {countOfTotalText(static_cast<std::int64_t>(snapshot.allAchievements.size()),
                                                        kAchievementBadgeTotal),
                                       OVBadgeTone::amber, false, true})})));
    column->addWidget(
        new AchievementsSummaryCard(snapshot.allAchievements.size(), snapshot.recentAchievements, context));
    column->addSpacing(14);
    std::vector<QWidget*> sections;
    for (const AchievementSectionModel& section : achievementSections(snapshot.allAchievements)) {
        sections.push_back(new AchievementsCategorySection(section, context));
    }
    column->addWidget(new AdaptiveColumns(std::move(sections), {}));
    page_->addWidget(content_);
}

void registerAchievementsPage(SettingsPageRegistry& pages, StatisticsPageServices services) {
    pages.registerPage(OVScreen::achievements, [services](const LocalizedBundle& texts) -> QWidget* {
        return new AchievementsScreenView(texts, services);
    });
}

}  // namespace orv
