#include "UI/Notice/NoticePresenterFactory.hpp"

#include "UI/Notice/NoticeWindow.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace orv {

std::optional<NoticeRect> mainScreenVisibleFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr && !QGuiApplication::screens().isEmpty()) {
        screen = QGuiApplication::screens().first();
    }
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect area = screen->availableGeometry();
    return NoticeRect{static_cast<double>(area.x()), static_cast<double>(area.y()), static_cast<double>(area.width()),
                      static_cast<double>(area.height())};
}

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
