// Renders every window, page and kit component this program can draw to PNG files, in English and in
// Russian, so that a person can look at them without a desktop:
//   render-views FOLDER
// Files go to FOLDER/<language>/<name>.png.

#include "LanguageGallery.hpp"
#include "Support/CommandLine.hpp"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orv {
namespace {

constexpr const char* kLanguages[] = {"en", "ru"};

bool renderLanguage(const std::string& language, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "render-views: cannot create " << folder << ": " << error.message() << "\n";
        return false;
    }
    LanguageGallery gallery(language);
    bool allSaved = true;
    for (const GalleryEntry& entry : gallery.entries()) {
        const std::filesystem::path file = folder / (entry.name + ".png");
        if (!shownEntry(entry)->grab().save(QString::fromStdString(file.string()), "PNG")) {
            std::cerr << "render-views: cannot write " << file << "\n";
            allSaved = false;
        }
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
    const orv::CommandLine commandLine =
        orv::readCommandLine(std::vector<std::string>(argv + 1, argv + argc), {}, "FOLDER");
    if (const auto status = orv::answerEarly(commandLine, "render-views", kUsage, std::cout, std::cerr)) {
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
    // Views that play an animation as they appear show its end, as with the desktop's animations turned off.
    QApplication::setEffectEnabled(Qt::UI_General, false);

    bool allSaved = true;
    for (const char* language : orv::kLanguages) {
        allSaved = orv::renderLanguage(language, output / language) && allSaved;
    }
    if (allSaved) {
        std::cout << "render-views: wrote the views to " << output << "\n";
    }
    return allSaved ? EXIT_SUCCESS : EXIT_FAILURE;
}
