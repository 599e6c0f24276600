#include "Platform/Qt/SessionBusFileManager.hpp"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QTimer>

namespace orv {

void SessionBusFileManager::showItems(const std::vector<std::string>& uris, std::function<void()> unanswered) {
    // A call on a connection that never reached a bus is never answered, not even with an error.
    if (!bus_.isConnected()) {
        QTimer::singleShot(0, &replies_, std::move(unanswered));
        return;
    }
    QStringList items;
    for (const std::string& uri : uris) {
        items.append(QString::fromStdString(uri));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The second argument is a startup notification identifier, which the program has none of to hand over.
    call << items << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), &replies_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &replies_,
                     [unanswered = std::move(unanswered)](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         if (finished->isError()) {
                             unanswered();
                         }
                     });
}

}  // namespace orv
