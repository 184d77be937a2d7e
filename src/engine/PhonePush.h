#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A local notification as the push plug-in schedules it.
struct LocalNotification {
    int builderId = 0;
    std::string content;
    std::string title;
    int notificationId = 0;
    std::int32_t delayMilliseconds = 0;
    std::string extras;
};

// The push-notification plug-in of the phone. On the desktop it keeps the labels and the scheduled
// notifications a desktop client has, and delivers the events that the host raises to the handlers
// registered under their names.
class PhonePush {
public:
    using EventArgs = std::map<std::string, std::string>;
    using EventHandler = std::function<void(const EventArgs&)>;

    void init(std::string receiverObject, std::string extra);
    const std::string& receiverObject() const { return receiver_; }
    // The desktop has no push registration.
    std::string registrationId() const { return {}; }

    void setTags(std::string tags) { tags_ = std::move(tags); }
    void setAlias(std::string alias) { alias_ = std::move(alias); }
    const std::string& tags() const { return tags_; }
    const std::string& alias() const { return alias_; }

    void requestPermission() { ++permissionRequests_; }
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }
    void setPushTime(std::string days, int startHour, int endHour);

    void addLocalNotification(LocalNotification notification);
    void removeLocalNotification(int notificationId);
    void clearNotifications() { ++clearedShown_; }
    void clearLocalNotifications() { scheduled_.clear(); }
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    void quit() { ++quits_; }
    int quits() const { return quits_; }

    // Event handlers by name; registering a name again replaces its handler.
    void on(std::string event, EventHandler handler) { handlers_[std::move(event)] = std::move(handler); }
    void off(const std::string& event) { handlers_.erase(event); }
    bool has(const std::string& event) const { return handlers_.count(event) != 0; }
    // Delivers an event of the plug-in; false when nobody handles it.
    bool raise(const std::string& event, const EventArgs& args = {});

    void reset() { *this = PhonePush(); }

private:
    std::string receiver_, tags_, alias_;
    bool stopped_ = false;
    int permissionRequests_ = 0, clearedShown_ = 0, quits_ = 0;
    std::vector<LocalNotification> scheduled_;
    std::map<std::string, EventHandler> handlers_;
};

}  // namespace engine
