#pragma once
#include <cstdint>
#include <string>

namespace game {

// Labels the device for targeted pushes after entering the game, schedules local reminders while the
// application is in the background and clears the labels at quit, through the phone's push plug-in.
class NotifyManager {
public:
    // Name of the component's scene object: the receiver of the plug-in's messages.
    static constexpr const char* ReceiverName = "NotifyManager";

    static NotifyManager* instance;

    int noticeId = 1;

    ~NotifyManager();

    // The component's start: initialises the plug-in and registers the handlers of its events.
    void Start();
    // Unregisters the handlers.
    void OnDestroy();
    void OnApplicationPause(bool paused);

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
    bool started_ = false;
};

}  // namespace game
