#include "UI/Statistics/TypingSpeedPage.hpp"

#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/Statistics/StatisticsWidgets.hpp"
#include "UI/Statistics/TypingSpeedCard.hpp"
#include "UI/Statistics/StatisticsLayouts.hpp"

#include <QLocale>
#include <QVBoxLayout>

namespace orv {
namespace {

OVBadge::Content charactersPerMinuteBadge(const LocalizedBundle& texts, double wordsPerMinute) {
    return {std::to_string(charactersPerMinute(wordsPerMinute)) + " " + texts.localizedString("cpm"), OVBadgeTone::blue,
            false, true};
}

// Decimals follow the user's region.
std::string decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

}  // namespace

TypingSpeedScreenView::TypingSpeedScreenView(const LocalizedBundle& texts, StatisticsPageServices services,
                                             QWidget* parent)
    : QWidget(parent), texts_(texts), services_(std::move(services)) {
    const CorrectionImpactSnapshot& snapshot = services_.snapshot.get();
    kind_ = new OVBadge(texts_, typingSpeedKindBadge(snapshot.isUsingEstimatedTypingSpeed));
    speed_ = new OVBadge(texts_, charactersPerMinuteBadge(texts_, snapshot.typingWordsPerMinute));
    card_ = new TypingSpeedCard(StatisticsLocale{texts_, services_.interfaceLocale(), decimalSeparator()}, snapshot,
                                services_.today());
    auto* page = columnIn(this, 0);
    page->addWidget(new OVPageHeader(
        texts_, "Typing speed", std::nullopt,
        badgeRow({new OVBadge(texts_, {"Local only", OVBadgeTone::green, true, false}), kind_, speed_})));
    page->addWidget(card_);
    subscription_ =
        services_.snapshot.subscribe([this](const CorrectionImpactSnapshot& snapshot) { showSnapshot(snapshot); });
}

void TypingSpeedScreenView::showSnapshot(const CorrectionImpactSnapshot& snapshot) {
    kind_->setContent(typingSpeedKindBadge(snapshot.isUsingEstimatedTypingSpeed));
    speed_->setContent(charactersPerMinuteBadge(texts_, snapshot.typingWordsPerMinute));
    card_->setSnapshot(snapshot, services_.today());
}

void registerTypingSpeedPage(SettingsPageRegistry& pages, StatisticsPageServices services) {
    pages.registerPage(OVScreen::typingSpeed, [services](const LocalizedBundle& texts) -> QWidget* {
        return new TypingSpeedScreenView(texts, services);
    });
}

}  // namespace orv
