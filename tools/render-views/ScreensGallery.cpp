#include "ScreensGallery.hpp"

#include "Support/Date.hpp"
#include "UI/Screens/AppsPage.hpp"
#include "UI/Screens/GeneralPage.hpp"
#include "UI/Screens/HotkeysPage.hpp"
#include "UI/Screens/TermsPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <string>

namespace orv {
namespace {

constexpr QSize kPageSize{760, 1500};

Date sampleDate(int minutes) {
    return Date::fromTimeIntervalSince1970(1767225600.0 + 60.0 * minutes);
}

GeneralPageServices generalServices(TypingSamples& samples) {
    return {samples.settings,
            samples.learned,
            samples.monitorRunning,
            samples.updates,
            samples.workspace,
            "/home/user/.config/orvelandis/com.orvelandis.menubar.json",
            [] {}};
}

AppsPageServices appsServices(TypingSamples& samples) {
    // Nothing is picked in a render.
    return {samples.settings, samples.profiles, samples.layouts,
            [](QWidget*, const LocalizedBundle&) { return std::nullopt; },
            [&samples] { return samples.russianInterface; }};
}

TermsPageServices termsServices(TypingSamples& samples) {
    return {samples.settings, samples.learned, samples.blocked, samples.clock,
            [&samples] { return samples.russianInterface; }};
}

HotkeysPageServices hotkeysServices(TypingSamples& samples) {
    return {samples.settings, samples.registrationErrors};
}

}  // namespace

TypingSamples::TypingSamples(bool filled, bool russian) : russianInterface(russian) {
    if (!filled) {
        return;
    }
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"ghbdtn", "привет"}, {"vbh", "мир"}, {"cgfcb,j", "спасибо"}, {"ntcn", "тест"}, {"hfp", "раз"}};
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        for (std::size_t count = 0; count <= index % 3; ++count) {
            learned.record(pairs[index].first, pairs[index].second, sampleDate(static_cast<int>(index)), true);
        }
    }
    blocked.record("ntcn", "тест", NegativeCorrectionMode::pairOnly, sampleDate(10));
    blocked.record("rjl", "код", NegativeCorrectionMode::sourceWide, sampleDate(11));
    profiles.saveProfiles({{"com.apple.dt.Xcode", AutoMode::aggressive}, {"org.gnome.gedit", AutoMode::normal}});
    profiles.saveRemovedDefaultProfiles({"com.apple.Notes"});
    settings.addToBlacklist("org.keepassxc.KeePassXC");
    layouts.save(
        {{"ru.keepcoder.Telegram", SuggestedLayout::russian}, {"org.gnome.Terminal", SuggestedLayout::english}});
    settings.setHotkey(HotkeyAction::fixSelection, {40, Hotkey::kCommand | Hotkey::kShift});
    settings.setLayoutSwitchTrigger(LayoutSwitchTrigger::rightOption);
    settings.setLearnFromManualHotkey(true);
    registrationErrors.set({{HotkeyAction::fixLastWord, -9878}, {HotkeyAction::systemPaste, -50}});
}

void registerTypingPages(SettingsPageRegistry& pages, TypingSamples& samples) {
    pages.registerPage(OVScreen::general, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new GeneralScreenView(texts, generalServices(samples));
    });
    pages.registerPage(OVScreen::apps, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new AppsScreenView(texts, appsServices(samples));
    });
    pages.registerPage(OVScreen::terms, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new TermsScreenView(texts, termsServices(samples));
    });
    pages.registerPage(OVScreen::hotkeys, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new HotkeysScreenView(texts, hotkeysServices(samples));
    });
}

GalleryEntry hotkeysPageEntry(std::string name, const LocalizedBundle& texts, TypingSamples& samples) {
    return {std::move(name), kPageSize, [&texts, &samples] {
                auto* page = new HotkeysScreenView(texts, hotkeysServices(samples));
                page->setGroupsOpen(true);
                return static_cast<QWidget*>(page);
            }};
}

std::vector<GalleryEntry> typingScreensGallery(const LocalizedBundle& texts, TypingSamples& empty,
                                               TypingSamples& filled) {
    std::vector<GalleryEntry> entries;
    for (auto [samples, state] : {std::pair{&empty, "empty"}, std::pair{&filled, "filled"}}) {
        TypingSamples& chosen = *samples;
        entries.push_back({std::string("general-page-") + state, kPageSize, [&texts, &chosen] {
                               return static_cast<QWidget*>(new GeneralScreenView(texts, generalServices(chosen)));
                           }});
        entries.push_back(hotkeysPageEntry(std::string("hotkeys-page-") + state, texts, chosen));
        entries.push_back({std::string("terms-page-") + state, kPageSize, [&texts, &chosen] {
                               return static_cast<QWidget*>(new TermsScreenView(texts, termsServices(chosen)));
                           }});
        entries.push_back({std::string("apps-page-") + state, QSize(760, 2300), [&texts, &chosen] {
                               return static_cast<QWidget*>(new AppsScreenView(texts, appsServices(chosen)));
                           }});
    }
    return entries;
}

}  // namespace orv
