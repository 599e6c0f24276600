#include "ClipboardPageGallery.hpp"

#include "UI/ClipboardPanel/ClipboardQuickMenuPresenter.hpp"
#include "UI/Screens/ClipboardPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QMenu>

#include <memory>
#include <string>

namespace orv {
namespace {

constexpr QSize kPageSize{760, 1100};

struct SampleItem {
    ClipboardHistoryKind kind;
    const char* title;
    const char* subtitle;
    bool pinned;
};

ClipboardPageServices pageServices(ClipboardPageSamples& samples) {
    // Nothing is picked in a render.
    return {samples.settings(), samples.history(), [](QWidget*, const LocalizedBundle&) { return std::nullopt; }};
}

}  // namespace

ClipboardPageSamples::ClipboardPageSamples(bool inUse, const LocalizedBundle& texts)
    : history_({
          .settings = settings_,
          .excludedBundleIDs = [this] { return settings_.clipboardExcludedBundleIDs(); },
          .capture = {pasteboard_, images_, {texts, false}},
          .persistence = std::nullopt,
          .recognizer = nullptr,
          .deliverPaste = [](const auto&, const auto&, const auto&, const auto&, auto) {},
          .beep = [] {},
          .shouldSkipContext = [] { return false; },
          .frontmostBundleID = [this] { return desktop_.applications.frontmostBundleIdentifier; },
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
    const SampleItem items[] = {
        {ClipboardHistoryKind::text, "ssh deploy@build-01.example.org", "31 characters", true},
        {ClipboardHistoryKind::text, "Meeting notes — Q1 roadmap & hiring", "35 characters", true},
        {ClipboardHistoryKind::file, "report-2026.pdf", "~/Documents", false},
        {ClipboardHistoryKind::text, "https://example.org/orders/4821", "31 characters", false},
        {ClipboardHistoryKind::image, "Image", "640 × 480 · 84 KB", false},
        {ClipboardHistoryKind::text, "привет, мир", "11 characters", false},
        {ClipboardHistoryKind::other, "Clipboard item", "", false},
    };
    for (const SampleItem& sample : items) {
        time_.advance(60);
        ClipboardHistoryItem item;
        item.id = Uuid::random();
        item.payloadID = Uuid::random();
        item.kind = sample.kind;
        item.title = sample.title;
        item.subtitle = sample.subtitle;
        item.createdAt = time_.clock().now();
        item.isPinned = sample.pinned;
        item.fingerprint = sample.title;
        history_.insertCapturedItem(std::move(item));
    }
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
        entries.push_back({std::string("clipboard-page-") + state, kPageSize, [&texts, &chosen] {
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
