// Renders every window, page and kit component this program can draw to PNG files, in English and in
// Russian, so that a person can look at them without a desktop:
//   render-views FOLDER
// Files go to FOLDER/<language>/<name>.png.

#include "AppGallery.hpp"
#include "ClipboardPanelGallery.hpp"
#include "ClipboardPageGallery.hpp"
#include "DisplaysGallery.hpp"
#include "KitGallery.hpp"
#include "NoticeGallery.hpp"
#include "OnboardingGallery.hpp"
#include "PowerGallery.hpp"
#include "ScreensGallery.hpp"
#include "StatusMenuGallery.hpp"
#include "tools/common/CommandLine.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimProcessLauncher.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/SettingsWindow/PermissionsPage.hpp"
#include "UI/SettingsWindow/SettingsToolbar.hpp"
#include "UI/SettingsWindow/SettingsWindow.hpp"
#include "UI/SettingsWindow/SettingsWindowModel.hpp"

#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace orv {
namespace {

constexpr const char* kLanguages[] = {"en", "ru"};

// Nothing is needed and nothing is missing: every window shows the page it is asked for.
class StillModel final : public SettingsWindowModel {
public:
    explicit StillModel(const UserDefaults& defaults) : defaults_(defaults) {}
    bool keyboardEventTapRequired() const override { return false; }
    std::string uiLanguageRaw() const override { return defaults_.string(kUILanguageKey).value_or(""); }
    Subscription observeUiLanguage(std::function<void()>) override { return {}; }
    Observable<PermissionStatus>& accessibilityStatus() override { return granted_; }
    Observable<PermissionStatus>& inputMonitoringStatus() override { return granted_; }
    Observable<bool>& permissionsNeeded() override { return no_; }
    Observable<bool>& isMonitorRunning() override { return running_; }
    void setEnabled(bool, bool) override {}

private:
    const UserDefaults& defaults_;
    Observable<PermissionStatus> granted_{PermissionStatus::granted};
    Observable<bool> no_{false};
    Observable<bool> running_{true};
};

// Shows the widget at a fixed size on the offscreen screen and saves what it draws.
bool render(QWidget& widget, const QSize& size, const std::filesystem::path& file) {
    widget.resize(size);
    widget.show();
    // A page that fills itself in as it appears asks for a second layout pass once the first one ran.
    QApplication::processEvents();
    QApplication::processEvents();
    const bool saved = widget.grab().save(QString::fromStdString(file.string()), "PNG");
    widget.hide();
    if (!saved) {
        std::cerr << "render-views: cannot write " << file << "\n";
    }
    return saved;
}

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

bool renderLanguage(const std::string& language, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "render-views: cannot create " << folder << ": " << error.message() << "\n";
        return false;
    }
    InMemoryUserDefaults defaults;
    defaults.set(kUILanguageKey, language);
    const LocalizedBundle texts(Bundle::main(), defaults, [] { return systemLanguages(); });
    StillModel model(defaults);
    SettingsStore settings(defaults);
    // The pages this build has, over the simulated desktop.
    SimPrivacyPermissions permissions;
    SimWorkspace workspace;
    SimProcessLauncher launcher;
    SimApplicationProcess process;
    SettingsPageRegistry pages;
    PowerSamples power;
    registerPowerPage(pages, power);
    TypingSamples freshInstall(false, language == "ru");
    TypingSamples inUse(true, language == "ru");
    registerTypingPages(pages, inUse);
    DisplaysSamples displays;
    registerBrightnessPage(pages, displays);
    ClipboardPageSamples emptyClipboard(false, texts);
    ClipboardPageSamples clipboardInUse(true, texts);
    registerClipboardSamplePage(pages, clipboardInUse);
    pages.registerPage(OVScreen::permissions, [&](const LocalizedBundle& pageTexts) -> QWidget* {
        return new PermissionsScreenView(
            model, PermissionsPageServices{permissions, workspace, launcher, process, std::nullopt, std::nullopt},
            pageTexts);
    });

    bool allSaved = true;
    for (const OVScreen screen : allScreens()) {
        SettingsWindow window(SettingsView::Parts{model, pages, texts,
                                                  [&](const LocalizedBundle& barTexts) {
                                                      return new OVToolbar(settings, model, barTexts);
                                                  }},
                              screen);
        const std::string name = "settings-" + std::string(toString(screen)) + ".png";
        allSaved = render(window, window.minimumSize(), folder / name) && allSaved;
    }
    std::vector<GalleryEntry> gallery = kitGallery(texts);
    for (GalleryEntry& notice : noticeGallery(texts)) {
        gallery.push_back(std::move(notice));
    }
    for (GalleryEntry& drawing : powerGallery(texts, power)) {
        gallery.push_back(std::move(drawing));
    }
    for (GalleryEntry& page : typingScreensGallery(texts, freshInstall, inUse)) {
        gallery.push_back(std::move(page));
    }
    for (GalleryEntry& view : displaysGallery(texts, displays)) {
        gallery.push_back(std::move(view));
    }
    for (GalleryEntry& view : clipboardPageGallery(texts, emptyClipboard, clipboardInUse)) {
        gallery.push_back(std::move(view));
    }
    StatusMenuSamples statusMenu;
    for (GalleryEntry& menu : statusMenuGallery(texts, statusMenu)) {
        gallery.push_back(std::move(menu));
    }
    AppSamples app(defaults);
    for (GalleryEntry& window : appGallery(app)) {
        gallery.push_back(std::move(window));
    }
    OnboardingSamples onboarding;
    for (GalleryEntry& step : onboardingGallery(texts, onboarding)) {
        gallery.push_back(std::move(step));
    }
    ClipboardPanelSamples clipboardPanel;
    for (GalleryEntry& panel : clipboardPanelGallery(texts, clipboardPanel)) {
        gallery.push_back(std::move(panel));
    }
    for (const GalleryEntry& entry : gallery) {
        const std::unique_ptr<QWidget> canvas = onPaper(entry.make());
        allSaved = render(*canvas, entry.size, folder / (entry.name + ".png")) && allSaved;
    }
    return allSaved;
}

}  // namespace
}  // namespace orv

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// The offscreen platform has no window manager: it says so each time a window is shown, which tells the
// person running the tool nothing. Every other message goes on as before.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    previousMessageHandler(type, context, message);
}

constexpr std::string_view kUsage =
    "usage: render-views FOLDER\n"
    "\n"
    "Draws every window, page and kit component to PNG files, in English and in Russian, without a display:\n"
    "FOLDER/en/<name>.png and FOLDER/ru/<name>.png. The folders are made as needed.\n"
    "  -h, --help   show this help\n";

}  // namespace

int main(int argc, char** argv) {
    const orv::tools::CommandLine commandLine =
        orv::tools::readCommandLine(std::vector<std::string>(argv + 1, argv + argc), {}, "FOLDER");
    if (const auto status = orv::tools::answerEarly(commandLine, "render-views", kUsage, std::cout, std::cerr)) {
        return *status;
    }
    const std::filesystem::path output = commandLine.operand;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private, empty defaults folder: the renders never depend on, or touch, the user's own settings.
    QTemporaryDir config;
    if (!config.isValid()) {
        std::cerr << "render-views: cannot create a temporary folder\n";
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Qt's runtime folder too, which it would otherwise warn about and make under /tmp.
    qputenv("XDG_RUNTIME_DIR", config.path().toLocal8Bit());
    previousMessageHandler = qInstallMessageHandler(dropOffscreenNotices);
    QApplication application(argc, argv);

    bool allSaved = true;
    for (const char* language : orv::kLanguages) {
        allSaved = orv::renderLanguage(language, output / language) && allSaved;
    }
    if (allSaved) {
        std::cout << "render-views: wrote the views to " << output << "\n";
    }
    return allSaved ? EXIT_SUCCESS : EXIT_FAILURE;
}
