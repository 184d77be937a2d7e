#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Calls of the platform bridges into subsystems that their owners wire up at start-up. Each hook
// names the operation it stands for; an unset hook has the fallback written beside it.
struct PlatformHooks {
    struct LoggedInUser {
        std::int64_t id = 0;
        int level = 0;
    };
    using TimeMap = std::vector<std::pair<std::string, std::int64_t>>;

    // GameFrameManager::gfmGetCurFrameKey. Unset: no frame is loaded (empty text).
    static inline std::function<std::string()> currentFrameName;
    // GameManager::gmmRestartGame. Unset: there is no game to restart.
    static inline std::function<void()> restartGame;
    // HelperUtils::hlpGetUILanguage. Unset: the device's language (DeviceInterface::DevGetLanguage).
    static inline std::function<std::string()> uiLanguage;
    // Localization::Get (key, from the built-in login texts). Unset: the key itself.
    static inline std::function<std::string(const std::string&, bool)> localize;
    // Player.instance's held User (id and level). Unset or nullopt: no player is logged in.
    static inline std::function<std::optional<LoggedInUser>()> loggedInUser;
    // GameNet::getPingRange. Unset: "-1" (no ping measured).
    static inline std::function<std::string()> pingRange;
    // FPS::getFPSRange. Unset or nullopt: there is no frame-rate meter.
    static inline std::function<std::optional<std::string>()> fpsRange;
    // SocialCaster::sevPlatFormInviteRequest of the player's social service. Unset: no social service.
    static inline std::function<void()> platformInviteRequest;
    // SocialCaster::sevGetPlayformFriendIdsRequest (platform). Unset: no social service.
    static inline std::function<void(const std::string&)> platformFriendIdsRequest;
    // InitGame::ExternalStorageSuccess of the start-up object. Unset: the start-up object is gone.
    static inline std::function<void()> externalStorageSuccess;
    // A text asset shipped with the application ("Lang/lang_sdk"). Unset or nullopt: not shipped.
    static inline std::function<std::optional<std::string>(const std::string&)> shippedText;
    // ActiveCaster::actGetActiveNextStartTimeMaps / actGetActiveNextFinishTimeMaps. Unset: no activities.
    static inline std::function<TimeMap()> activityStartTimes;
    static inline std::function<TimeMap()> activityFinishTimes;
    // ClientConfig::GetAd and ClientConfig::ShowAd. Unset: no remote configuration ("iad", allowed).
    static inline std::function<std::string()> adProvider;
    static inline std::function<bool()> adsAllowed;

    // Unsets every hook (tests).
    static void reset();

    // Helpers that apply the fallbacks.
    static std::string frameName() { return currentFrameName ? currentFrameName() : std::string(); }
    static std::string text(const std::string& key, bool loginText = false) {
        return localize ? localize(key, loginText) : key;
    }
    static std::optional<LoggedInUser> user() { return loggedInUser ? loggedInUser() : std::nullopt; }
};

}  // namespace game
