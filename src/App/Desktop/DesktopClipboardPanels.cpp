#include "App/Desktop/DesktopClipboardPanels.hpp"

#include "UI/ClipboardPanel/ClipboardHistoryKeyPanel.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orv {
namespace {

// Long enough for the program's own start to be over.
constexpr TimeInterval kPreparationDelay = 1;

Rect panelRect(const QRect& rect) {
    return {static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
}

}  // namespace

// The pointer and screens as Qt reports them; activations of other applications as the desktop reports them.
class DesktopClipboardPanels::Desktop final : public ClipboardPanelDesktop {
public:
    Desktop(ApplicationActivations& activations, const PasteTargetApplications& applications)
        : activations_(activations), applications_(applications) {}

    Point mouseLocation() const override {
        const QPoint point = QCursor::pos();
        return {static_cast<double>(point.x()), static_cast<double>(point.y())};
    }

    std::vector<ClipboardPanelScreen> screens() const override {
        std::vector<ClipboardPanelScreen> screens;
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary) {
            screens.push_back({panelRect(primary->geometry()), panelRect(primary->availableGeometry())});
        }
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen != primary) {
                screens.push_back({panelRect(screen->geometry()), panelRect(screen->availableGeometry())});
            }
        }
        return screens;
    }

    Subscription observeActivations(std::function<void(const RunningApplication&)> onActivate) override {
        // The desktop names the application that came forward; the one in front is that application.
        return activations_.observeActivations([this, onActivate = std::move(onActivate)](const std::string& bundleID) {
            const std::optional<RunningApplication> frontmost = applications_.frontmostApplication();
            if (frontmost && frontmost->bundleIdentifier == bundleID) {
                onActivate(*frontmost);
            }
        });
    }

    Subscription observeResignActive(std::function<void()> onResign) override {
        auto context = std::make_shared<QObject>();
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, context.get(),
                         [onResign = std::move(onResign)](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive) {
                                 onResign();
                             }
                         });
        return Subscription([context] {});
    }

private:
    ApplicationActivations& activations_;
    const PasteTargetApplications& applications_;
};

DesktopClipboardPanels::DesktopClipboardPanels(Parts parts)
    : history_(parts.store),
      texts_(parts.texts),
      desktop_(std::make_unique<Desktop>(parts.platform.activations, parts.platform.pasteTargets)),
      presenter_({
          .history = history_,
          .shouldSuppressPresentation = [mayShow = std::move(parts.mayShow)] { return !mayShow(); },
          .onExcludeApp = [&settings = parts.settings](
                              const std::string& bundleID) { settings.addClipboardExcludedBundleID(bundleID); },
          .applications = parts.platform.pasteTargets,
          .ownProcess = parts.ownProcess,
          .desktop = *desktop_,
          .makeWindow =
              [this](ClipboardPanelWindow::Events events) {
                  return std::make_unique<ClipboardHistoryKeyPanel>(history_, presenter_.selection(), texts_,
                                                                    std::move(events));
              },
          .uptime = parts.platform.monotonicClock,
          .scheduler = parts.platform.scheduler,
          .alert = parts.platform.alert,
          .holdUsersKeys = [&keyEvents = parts.platform.keyEvents] { return keyEvents.holdUsersKeys(); },
      }),
      quickMenu_(parts.store, presenter_.targetResolver(), parts.texts) {
    // A history turned off has no panel to open.
    preparation_ = parts.platform.scheduler.schedule(kPreparationDelay, [this, &settings = parts.settings] {
        if (settings.clipboardHistoryEnabled()) {
            presenter_.prepare();
        }
    });
}

DesktopClipboardPanels::~DesktopClipboardPanels() {
    preparation_->cancel();
}

}  // namespace orv
