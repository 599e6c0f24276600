#include "LanguageGallery.hpp"

#include "NoticeGallery.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Screens/FileLocationDialog.hpp"
#include "UI/SettingsWindow/PermissionsPage.hpp"
#include "UI/SettingsWindow/SettingsToolbar.hpp"
#include "UI/SettingsWindow/SettingsWindow.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace orv {
namespace {

// A component on the settings window's paper, with room around it.
std::unique_ptr<QWidget> onPaper(QWidget* component) {
    auto canvas = std::make_unique<QWidget>();
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Window, qColor(OVColor::paper));
    canvas->setPalette(palette);
    canvas->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(canvas.get());
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(component);
    layout->addStretch(1);
    return canvas;
}

// Names the interface language in the defaults; true when it is Russian.
bool chooseLanguage(UserDefaults& defaults, const std::string& language) {
    defaults.set(kUILanguageKey, language);
    return language == "ru";
}

void append(std::vector<GalleryEntry>& entries, std::vector<GalleryEntry> more) {
    for (GalleryEntry& entry : more) {
        entries.push_back(std::move(entry));
    }
}

}  // namespace

std::string StillModel::uiLanguageRaw() const {
    return defaults_.string(kUILanguageKey).value_or("");
}

LanguageGallery::LanguageGallery(const std::string& language)
    : russian_(chooseLanguage(defaults_, language)),
      texts_(Bundle::main(), defaults_, [] { return systemLanguages(); }),
      x11Texts_(Bundle::main(), defaults_, [] { return systemLanguages(); }, DesktopVocabulary::x11),
      standInTexts_(Bundle::main(), defaults_, [] { return systemLanguages(); }, DesktopVocabulary::standIn),
      freshInstall_(false, russian_),
      inUse_(true, russian_),
      statistics_(language) {
    // The pages this build has, over the simulated desktop.
    registerPowerPage(pages_, power_);
    registerTypingPages(pages_, inUse_);
    registerBrightnessPage(pages_, displays_);
    registerClipboardSamplePage(pages_, clipboardInUse_);
    registerImpactSamplePage(pages_, statistics_);
    registerTypingSpeedAndAchievementsSamplePages(pages_, statistics_);
    registerDockMirrorSamplePage(pages_, dockThreeScreens_);
    pages_.registerPage(OVScreen::permissions, [this](const LocalizedBundle& pageTexts) -> QWidget* {
        return new PermissionsScreenView(
            model_, PermissionsPageServices{permissions_, workspace_, launcher_, process_, std::nullopt, std::nullopt},
            pageTexts);
    });
}

GalleryEntry LanguageGallery::settingsWindowEntry(std::string name, OVScreen screen, const LocalizedBundle& texts) {
    return {std::move(name), QSize(), [this, screen, &texts] {
                return static_cast<QWidget*>(new SettingsWindow(
                    SettingsView::Parts{model_, pages_, texts,
                                        [this](const LocalizedBundle& barTexts) {
                                            return new OVToolbar(settings_, model_, barTexts);
                                        }},
                    screen));
            }};
}

std::vector<GalleryEntry> LanguageGallery::entries() {
    std::vector<GalleryEntry> entries;
    for (const OVScreen screen : allScreens()) {
        entries.push_back(settingsWindowEntry("settings-" + std::string(toString(screen)), screen, texts_));
    }
    append(entries, kitGallery(texts_));
    append(entries, noticeGallery(texts_));
    append(entries, powerGallery(texts_, power_));
    append(entries, typingScreensGallery(texts_, freshInstall_, inUse_));
    append(entries, displaysGallery(texts_, displays_));
    append(entries, clipboardPageGallery(texts_, emptyClipboard_, clipboardInUse_));
    append(entries, dockMirrorPageGallery(texts_, dockOneScreen_, dockThreeScreens_));
    append(entries, statusMenuGallery(texts_, statusMenu_));
    append(entries, x11DisplaysGallery(x11Texts_, xvfbDisplays_, laptopDisplays_));
    append(entries, appGallery(defaults_, app_));
    append(entries, onboardingGallery(texts_, standInTexts_, onboarding_));
    append(entries, clipboardPanelGallery(texts_, clipboardPanel_));
    // What the X session shows in place of the original platform's permissions and names.
    entries.push_back(settingsWindowEntry("settings-permissions-x11", OVScreen::permissions, x11Texts_));
    entries.push_back(settingsWindowEntry("settings-hotkeys-x11", OVScreen::hotkeys, x11Texts_));
    entries.push_back(hotkeysPageEntry("hotkeys-page-filled-x11", x11Texts_, inUse_));
    // What the General page's Show in File Manager says where no file manager could show the settings file.
    entries.push_back({"file-location-dialog-x11", QSize(), [this] {
                           return static_cast<QWidget*>(tellWhereFileIs(
                               x11Texts_, "/home/ann/.config/orvelandis/com.orvelandis.menubar.json"));
                       }});
    append(entries, statisticsGallery(texts_, x11Texts_, statistics_));
    append(entries, menuPanelGallery(texts_, power_));
    append(entries, dockMirrorGallery(dockMirror_));
    return entries;
}

std::unique_ptr<QWidget> shownEntry(const GalleryEntry& entry) {
    std::unique_ptr<QWidget> widget;
    if (entry.size.isValid()) {
        widget = onPaper(entry.make());
        widget->resize(entry.size);
    } else {
        widget.reset(entry.make());
        widget->resize(widget->minimumSize());
    }
    widget->show();
    // A page that fills itself in as it appears asks for a second layout pass once the first one ran. No timer
    // fires meanwhile (every Unix event dispatcher, the offscreen one's too, honours the flag), so nothing that
    // runs on the clock, a spinner, a breathing bolt or a blinking caret, is drawn where the machine's load
    // happened to leave it.
    QApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QApplication::processEvents(QEventLoop::X11ExcludeTimers);
    return widget;
}

}  // namespace orv
