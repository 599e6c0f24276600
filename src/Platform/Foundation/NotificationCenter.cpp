#include "Platform/Foundation/NotificationCenter.hpp"

#include <utility>

namespace orv {

Subscription NotificationCenter::addObserver(std::string name, const void* object, Callback callback) {
    return posted_.connect(
        [name = std::move(name), object, callback = std::move(callback)](const Notification& notification) {
            if ((name.empty() || name == notification.name) && (object == nullptr || object == notification.object)) {
                callback(notification);
            }
        });
}

void NotificationCenter::post(std::string name, const void* object, NotificationUserInfo userInfo) {
    posted_.send(Notification{std::move(name), object, std::move(userInfo)});
}

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter& NotificationCenter::distributedCenter() {
    static NotificationCenter center;
    return center;
}

}  // namespace orv
