#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::protocol {
class User;
}

namespace game {

// The core operations that scripts call under one name. Only the members whose services exist in
// the client are here; the rest join with their services.
class LuaHelper {
public:
    // Events on the bus, never forwarded back to the scripts.
    static void LuaBrocast(std::string_view key);
    static void LuaBrocastInt(std::string_view key, int value);
    static void LuaBrocastString(std::string_view key, const std::string& value);
    static void playUISound(const std::string& soundKey);
    static void SendPopMsg(const std::string& message);
    // Asks the scripts' own feature switch ("LuaConfig.GetConfigStatus").
    static bool IsOpenCstoLua(std::string_view key);
    // Empty text for a null style or one not in the table.
    static std::string GetCountDownTimeString(int seconds, const std::optional<std::string>& style);
    static std::string GetCountDownTimeStringEx(const std::optional<std::string>& style, int seconds,
                                                std::string_view format, bool useOriginal, bool zeroValid,
                                                int maxCount);
    static std::string hlpGetCountDownTimeStringMS(int seconds, bool useOriginal);
    static void LuaDebug(std::string_view text);
    static int longtoint(std::int64_t count, int divisor);
    static float longtofloat(std::int64_t count, int divisor);
    // The logged-in player's state (Player).
    static std::int64_t GetCurSeverTime();
    static std::optional<std::string> GetCurTryEquipNo();
    static void SetCurTryEquipNo(const std::optional<std::string>& equipNo);
    static bool GetCanShowSignIn();
    static void SetCanShowSignIn(bool canShow);
    static bool GetLastRoomIsPk();
    // 0 without a user record.
    static int getPlayerVip();
    // The user record's tutorial progress; -1 without a user record or when the server states none.
    static int getPlayerGuide();
    // Opens only http and https addresses; anything else is refused with an error log.
    static bool OpenWeb(const std::string& link);
    static float GetScreenRatio();

    // The team service of the logged-in player, as the scripts read and drive it (false, empty or
    // nothing without one).
    static void CreateTeamRequest(const std::string& type, const std::string& bigtype);
    static bool GetIsInQueue(std::int64_t guid);
    static bool Getqueueisprepare(std::int64_t guid);
    static bool isPrepare(std::int64_t guid);
    static bool IsQueueAllPrepare();
    static bool GetTeamSuccessList(std::int64_t guid);
    static std::string GetCurRoomId();
    static void StopWaitDistributeInfo();
    static void SetIsGoGar(int value);
    static void SetinitiativeHost(bool value);

    // The social and chat services of the logged-in player (nothing, or none, without one).
    static void setChatIsInvited(bool invited);
    static void opencurvipreward(std::int32_t level);
    static std::shared_ptr<protocol::User> GetWatchUser();
};

}  // namespace game
