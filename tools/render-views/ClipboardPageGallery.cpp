#include "ClipboardPageGallery.hpp"

#include "ClipboardSampleCopies.hpp"

#include "UI/ClipboardPanel/ClipboardQuickMenuPresenter.hpp"
#include "UI/Screens/ClipboardPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QMenu>

#include <memory>
#include <string>

namespace orv {
namespace {

constexpr QSize kClipboardPageSize{760, 1100};

struct SampleCopy {
    PasteboardItem copy;
    bool pinned;
};

ClipboardPageServices pageServices(ClipboardPageSamples& samples) {
    // Nothing is picked in a render.
    return {samples.settings(), samples.history(), [](QWidget*, const LocalizedBundle&) { return std::nullopt; }};
}

}  // namespace

ClipboardPageSamples::ClipboardPageSamples(bool inUse, HistoryCaptureTexts texts)
    : history_({
          .settings = settings_,
          .excludedBundleIDs = [this] { return settings_.clipboardExcludedBundleIDs(); },
          .capture = {pasteboard_, images_, texts},
          .persistence = std::nullopt,
          .recognizer = nullptr,
          .deliverPaste = [](const auto&, const auto&, const auto&, const auto&, auto) {},
          .beep = [] {},
          .shouldSkipContext = [] { return false; },
          .frontmostBundleID = [this] { return desktop_.applications.frontmostBundleIdentifier(); },
          .clock = time_.clock(),
          .scheduler = time_.scheduler(),
          .mainQueue = time_.mainQueue(),
          .activations = activations_,
      }) {
    if (!inUse) {
        return;
    }
    settings_.setClipboardHistoryEnabled(true);
    settings_.setClipboardExcludedBundleIDs({"org.keepassxc.KeePassXC", "org.mozilla.firefox", "com.1password.app"});
    // Oldest first: each later one is newer and listed above it.
    const SampleCopy copies[] = {
        {copiedText("ssh deploy@build-01.example.org"), true},
        {copiedText("Meeting notes — Q1 roadmap & hiring"), true},
        {copiedFile("/home/anna/Documents/report-2026.pdf"), false},
        {copiedText("https://example.org/orders/4821"), false},
        {copiedPicture(), false},
        {copiedText("привет, мир"), false},
        {copiedDocument(), false},
    };
    for (const SampleCopy& sample : copies) {
        time_.advance(60);
        putOn(pasteboard_, sample.copy);
        const std::optional<Uuid> id = history_.captureCurrentPasteboard(std::nullopt);
        if (sample.pinned && id) {
            history_.togglePin(*id);
        }
    }
    // The picture's preview is made on a thread of its own; a render must not depend on whether it was ready.
    history_.waitForBackgroundWork();
    time_.settle();
}

void registerClipboardSamplePage(SettingsPageRegistry& pages, ClipboardPageSamples& samples) {
    pages.registerPage(OVScreen::clipboard, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new ClipboardHistoryScreenView(texts, pageServices(samples));
    });
}

std::vector<GalleryEntry> clipboardPageGallery(const LocalizedBundle& texts, ClipboardPageSamples& empty,
                                               ClipboardPageSamples& inUse) {
    std::vector<GalleryEntry> entries;
    for (auto [samples, state] : {std::pair{&empty, "empty"}, std::pair{&inUse, "in-use"}}) {
        ClipboardPageSamples& chosen = *samples;
        entries.push_back({std::string("clipboard-page-") + state, kClipboardPageSize, [&texts, &chosen] {
                               return static_cast<QWidget*>(
                                   new ClipboardHistoryScreenView(texts, pageServices(chosen)));
                           }});
        entries.push_back({std::string("clipboard-quick-menu-") + state, QSize(420, 300), [&texts, &chosen] {
                               ClipboardQuickMenuPresenter presenter(chosen.history(), chosen.targets(), texts);
                               QMenu* menu = presenter.makeMenu().release();
                               // Drawn in place on the canvas rather than as a pop-up of its own.
                               menu->setWindowFlags(Qt::Widget);
                               menu->setFixedSize(menu->sizeHint());
                               return static_cast<QWidget*>(menu);
                           }});
    }
    return entries;
}

}  // namespace orv
