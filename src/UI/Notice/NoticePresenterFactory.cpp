#include "UI/Notice/NoticePresenterFactory.hpp"

#include "UI/Notice/NoticeWindow.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace orv {
namespace {

// The area without menu bar and dock of the primary screen, else of the first one.
std::optional<Rect> mainScreenVisibleFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr && !QGuiApplication::screens().isEmpty()) {
        screen = QGuiApplication::screens().first();
    }
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect area = screen->availableGeometry();
    return Rect{static_cast<double>(area.x()), static_cast<double>(area.y()), static_cast<double>(area.width()),
                static_cast<double>(area.height())};
}

}  // namespace

std::unique_ptr<MicroFeedbackPresenter> makeNoticePresenter(MainQueue& mainQueue, const SettingsStore& settings,
                                                            const LocalizedBundle& texts) {
    return std::make_unique<MicroFeedbackPresenter>(MicroFeedbackPresenter::Environment{
        .mainQueue = mainQueue,
        .settings = [&settings] { return noticeSettings(settings); },
        .visibleFrame = mainScreenVisibleFrame,
        .makePanel = [&texts] { return std::make_unique<NoticeWindow>(texts); },
    });
}

}  // namespace orv
