#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include "UI/SettingsWindow/EmptyCard.hpp"

#include <string>

namespace orv {

void SettingsPageRegistry::registerPage(OVScreen screen, Factory factory) {
    if (factory) {
        factories_[screen] = std::move(factory);
    } else {
        factories_.erase(screen);
    }
}

bool SettingsPageRegistry::contains(OVScreen screen) const { return factories_.contains(screen); }

QWidget* SettingsPageRegistry::makePage(OVScreen screen, const LocalizedBundle& texts) const {
    const auto found = factories_.find(screen);
    if (found != factories_.end()) {
        if (QWidget* page = found->second(texts)) {
            return page;
        }
    }
    return new EmptyCard(std::string(systemImage(screen, texts.vocabulary())), std::string(englishTitle(screen)),
                         "This page is not available in this build.", texts);
}

}  // namespace orv
