#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace orv {

// The file manager the session bus reaches through the org.freedesktop.FileManager1 service, which the file
// managers of the common desktops offer and the bus starts on demand. Main thread only, under a Qt application.
class SessionBusFileManager {
public:
    explicit SessionBusFileManager(QDBusConnection bus) : bus_(std::move(bus)) {}

    // Asks it to show the items (URIs) selected, without waiting for it. `unanswered` runs on a later turn of
    // the event loop when none took the request: no session bus, no file manager offering the service, or an
    // error in reply; never once this object has gone.
    void showItems(const std::vector<std::string>& uris, std::function<void()> unanswered);

private:
    QDBusConnection bus_;
    // The context of the waits for replies, which end with it.
    QObject replies_;
};

}  // namespace orv
