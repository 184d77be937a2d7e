#pragma once
#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace game {

// Labels the device for targeted pushes after entering the game, schedules local reminders while the
// application is in the background and clears the labels at quit, through the phone's push plug-in.
class NotifyManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NotifyManager>& t);

    static NotifyManager* instance;

    int noticeId = 1;

    // Initialises the plug-in with this object as the receiver of its messages and registers the
    // handlers of its events.
    void Start() override;
    // Unregisters the handlers.
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Pushes received by the plug-in; only logged.
    void recvMessage(const std::string& json);
    void recvNotification(const std::string& json);
    void openNotification(const std::string& json);

    // Sets the push tag, then the push alias for the user; `clear` has no effect.
    void resetTag(std::int64_t userId, bool clear);
    static void SetAlias(const std::string& alias);
    static void beforeQuit();
    static void ClearAllNotifications();
    void RegistAllGameNotification();

    // "{platform}_{channel key}_Android_{version with _}_{UI language with _}"
    static std::string pushTag();
    // "user_{publishing environment}_{user id}"
    static std::string pushAlias(std::int64_t userId);

private:
    void addLocalNotification(const std::string& content, const std::string& title, std::int64_t delayMs);
};

}  // namespace game
