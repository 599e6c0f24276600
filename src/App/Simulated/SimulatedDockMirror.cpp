#include "App/Simulated/SimulatedDockMirror.hpp"

namespace orv {

SimulatedDockMirror::SimulatedDockMirror(SimDesktop& desktop, Services services)
    : screens_(desktop.displays),
      pointer_(desktop.pointer),
      pointerMovements_(desktop.pointer),
      dockDomain_(desktop.dock),
      applications_(desktop),
      files_(desktop, services.mainQueue),
      windows_(desktop.windows),
      tileActions_({dockDomain_, applications_, files_, files_, services.workspace, services.alerts, services.texts}),
      controller_({
          .screens = screens_,
          .pointer = pointer_,
          .pointerMovements = pointerMovements_,
          .texts = services.texts,
          .machine = std::move(services.machine),
          .notifications = services.notifications,
          .workspaceNotifications = services.workspaceNotifications,
          .distributedNotifications = services.distributedNotifications,
          .mainQueue = services.mainQueue,
          .dockDomain = dockDomain_,
          .applications = applications_,
          .applicationBundles = files_,
          .files = files_,
          .views = services.views,
          .tileActions = tileActions_,
          .reserver = {windows_, screens_, services.defaults, services.scheduler, services.ownPID},
      }),
      // Told on a later turn, as the desktop tells its applications of a change of its screens.
      screenChanges_(desktop.displays.reconfigured().connect(
          [&mainQueue = services.mainQueue, &notifications = services.notifications](DisplayId, std::uint32_t) {
              mainQueue.async([&notifications] { notifications.post(kScreenParametersChangedNotification); });
          })) {}

}  // namespace orv
