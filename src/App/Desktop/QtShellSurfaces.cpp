#include "App/Desktop/QtShellSurfaces.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"
#include "UI/MenuPanel/MenuPanelPlacement.hpp"
#include "UI/SettingsWindow/SettingsNavigation.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace orv {

namespace {

constexpr int kStatusItemCheckMilliseconds = 1000;

}  // namespace

namespace {

// The program's symbol, two arrows one each way, stroked with `pen` on an 18-point square.
void drawArrows(QPainter& painter, const QPen& pen) {
    painter.setPen(pen);
    // Drawn with y growing downwards; the strokes are given with y growing upwards.
    const auto point = [](double x, double y) { return QPointF(x, 18 - y); };
    QPainterPath path;
    path.moveTo(point(3, 12));
    path.lineTo(point(14, 12));
    path.lineTo(point(11, 15));
    path.moveTo(point(14, 12));
    path.lineTo(point(11, 9));
    path.moveTo(point(15, 6));
    path.lineTo(point(4, 6));
    path.lineTo(point(7, 9));
    path.moveTo(point(4, 6));
    path.lineTo(point(7, 3));
    painter.drawPath(path);
}

QPen roundPen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Each layer a stroke of the arrows, the first underneath.
QIcon arrowsIcon(std::initializer_list<QPen> layers) {
    constexpr int kScale = 2;
    QPixmap pixmap(18 * kScale, 18 * kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    for (const QPen& layer : layers) {
        drawArrows(painter, layer);
    }
    painter.end();
    pixmap.setDevicePixelRatio(kScale);
    return QIcon(pixmap);
}

}  // namespace

// The tray's panel may be dark or light, and the program cannot tell which: dark arrows on a light halo stand
// out on both, the arrows on a light panel and the halo on a dark one.
QIcon QtShellSurfaces::statusItemImage() {
    return arrowsIcon({roundPen(QColor(0xFA, 0xFA, 0xFA), 4.5), roundPen(QColor(0x1C, 0x1C, 0x1E), 2)});
}

// The stand-in panels tint the symbol's shape themselves, on a face of their own.
QIcon QtShellSurfaces::statusItemTemplate() {
    return arrowsIcon({roundPen(Qt::black, 2)});
}

namespace {

Rect rect(const QRect& rect) {
    return {static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
}

}  // namespace

QtShellSurfaces::QtShellSurfaces(Parts parts)
    : parts_(std::move(parts)),
      fallbackPanels_({
          .statusItemVisible = [this] { return statusItemVisible(); },
          .image = statusItemTemplate(),
          .clicked =
              [this](StatusFallbackPanel& panel, bool wantsMenu) {
                  clickedStatusItem_ = panel.frameGeometry();
                  if (delegate_) {
                      delegate_->handleStatusButtonClick(wantsMenu ? AppDelegate::StatusClick::right
                                                                   : AppDelegate::StatusClick::left);
                  }
              },
      }),
      // Only once the status item exists: until then nothing stands in for it.
      trayWatcher_("_NET_SYSTEM_TRAY_S", [this] {
          if (tray_) {
              fallbackPanels_.check();
          }
      }) {}

QtShellSurfaces::~QtShellSurfaces() = default;

// Made also where the desktop has no tray: the visibility check then finds it hidden and the fallback
// panels stand in for it.
bool QtShellSurfaces::createStatusItem() {
    if (tray_) {
        return true;
    }
    tray_ = std::make_unique<QSystemTrayIcon>(statusItemImage());
    tray_->setToolTip("Orvelandis");
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        if (!delegate_) {
            return;
        }
        // Some trays give no place for their icons: the panel then opens at the pointer.
        const QRect place = tray_->geometry();
        clickedStatusItem_ = place.isValid() ? std::optional(place) : std::nullopt;
        delegate_->handleStatusButtonClick(reason == QSystemTrayIcon::Context ? AppDelegate::StatusClick::right
                                                                              : AppDelegate::StatusClick::left);
    });
    tray_->show();
    return true;
}

void QtShellSurfaces::removeStatusItem() {
    tray_.reset();
}

bool QtShellSurfaces::statusItemVisible() const {
    // A tray may give up its selection before its window goes, and Qt takes it for there until the window has gone,
    // which tells nobody here: the owner the server told of last is the one to trust.
    return tray_ && tray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable() &&
           trayWatcher_.ownedAtLastChange() != false;
}

void QtShellSurfaces::scheduleStatusItemCheck() {
    QTimer::singleShot(kStatusItemCheckMilliseconds, [this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock()) {
            fallbackPanels_.check();
        }
    });
}

void QtShellSurfaces::tearDownFallbackPanels() {
    fallbackPanels_.tearDown();
}

bool QtShellSurfaces::isPopoverShown() const {
    return popover_ && popover_->isVisible();
}

void QtShellSurfaces::showPopover() {
    if (popoverOutdated_ && popover_ && !popover_->isVisible()) {
        popover_.reset();
        popoverOutdated_ = false;
    }
    if (!popover_) {
        popover_ = std::make_unique<MenuPanelPopover>(MenuPanelPopover::Parts{
            .panel = parts_.makeMenuPanel ? parts_.makeMenuPanel() : nullptr,
            .frameFor = [this](QSize size) { return popoverFrame(size); },
            .closed =
                [this] {
                    fallbackPanels_.clearHighlights();
                    if (delegate_) {
                        delegate_->popoverDidClose();
                    }
                },
        });
    }
    openedAtPointer_ = QCursor::pos();
    popover_->fit();
    // Not activated: the input focus stays with the application typed in, which its rows' fixes go to. A popup
    // has the keys while it shows all the same, so Escape still closes it.
    popover_->show();
}

QRect QtShellSurfaces::popoverFrame(const QSize& size) const {
    const QPoint near = clickedStatusItem_ ? clickedStatusItem_->center() : openedAtPointer_;
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    const std::optional<Rect> item = clickedStatusItem_ ? std::optional(rect(*clickedStatusItem_)) : std::nullopt;
    const Rect frame = MenuPanelPlacement::frame(
        item, {static_cast<double>(openedAtPointer_.x()), static_cast<double>(openedAtPointer_.y())}, size.width(),
        size.height(), rect(area));
    return {static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.width),
            static_cast<int>(frame.height)};
}

void QtShellSurfaces::closePopover() {
    if (popover_) {
        popover_->hide();
    }
}

void QtShellSurfaces::popUpStatusMenu() {
    statusMenu_ = std::make_unique<QMenu>();
    if (parts_.fillStatusMenu) {
        parts_.fillStatusMenu(*statusMenu_);
    }
    QObject::connect(statusMenu_.get(), &QMenu::aboutToHide, [this] { fallbackPanels_.clearHighlights(); });
    statusMenu_->popup(QCursor::pos());
}

void QtShellSurfaces::showSettingsWindow(const std::optional<std::string>& page) {
    const std::optional<OVScreen> screen = page ? fromString(*page) : std::nullopt;
    if (settingsWindow_) {
        present(*settingsWindow_);
        if (screen) {
            // The window switches on the next turn, once it is in front.
            parts_.mainQueue.async([rawValue = std::string(toString(*screen))] {
                NotificationCenter::defaultCenter().post(std::string(kOpenSettingsScreenNotification), nullptr,
                                                         {{std::string(kScreenUserInfoKey), rawValue}});
            });
        }
        return;
    }
    settingsWindow_ = std::make_unique<SettingsWindow>(parts_.settingsWindow, screen);
    present(*settingsWindow_);
}

void QtShellSurfaces::showOnboardingWindow() {
    if (!onboardingWindow_ && parts_.makeOnboardingWindow) {
        onboardingWindow_ = parts_.makeOnboardingWindow();
    }
    if (onboardingWindow_) {
        present(*onboardingWindow_);
    }
}

void QtShellSurfaces::discardOnboardingWindow() {
    if (onboardingWindow_) {
        onboardingWindow_->close();
        onboardingWindow_.reset();
    }
}

// The settings window retitles itself as the interface language changes; the onboarding window is told. The
// panel's titles are set as it is built, so it is built anew in the new language.
void QtShellSurfaces::interfaceLanguageChanged() {
    popoverOutdated_ = true;
    if (onboardingWindow_) {
        onboardingWindow_->setWindowTitle(QString::fromStdString(parts_.texts.localizedString(kOnboardingTitle)));
    }
}

void QtShellSurfaces::present(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace orv
