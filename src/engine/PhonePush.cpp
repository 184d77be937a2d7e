#include "engine/PhonePush.h"

#include <algorithm>

namespace engine {

void PhonePush::init(std::string receiverObject, std::string extra) {
    receiver_ = std::move(receiverObject);
}

void PhonePush::setPushTime(std::string days, int startHour, int endHour) {}

void PhonePush::addLocalNotification(LocalNotification notification) {
    scheduled_.push_back(std::move(notification));
}

void PhonePush::removeLocalNotification(int notificationId) {
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.notificationId == notificationId; });
}

bool PhonePush::raise(const std::string& event, const EventArgs& args) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // the handler may unregister itself
    handler(args);
    return true;
}

}  // namespace engine
