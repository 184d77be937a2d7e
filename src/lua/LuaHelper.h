#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace game {
class IJoyStick;
}

namespace engine {
class AudioClip;
class GameObject;
class Object;
class Transform;
namespace ui {
class Canvas;
class GraphicRaycaster;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class RoomUser;
class QueueUser;
}  // namespace game::protocol

namespace game::protocol {
class User;
class Legion;
class LegionMember;
}  // namespace game::protocol

namespace game {

struct IapInfo;
class LuaFunction;
class ObjectCache;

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
    // Plays through the helper families' interface sound (the clip of `path`, or the key's own).
    static void playUISound2(const std::string& soundKey, const std::optional<std::string>& path);
    static void playAudioClip(const std::string& soundKey, std::shared_ptr<engine::AudioClip> clip);
    static void AudioManagerAdmStop(const std::string& soundName);
    // Null for a null object.
    static engine::ui::Canvas* AddCanvasToGMobj(engine::GameObject* go);
    static engine::ui::GraphicRaycaster* AddGraphicRaycasterToGMobj(engine::GameObject* go);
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
    // The novice-task overlay tool, as the scripts draw with it; null without one.
    static engine::Object* GetSysNoviceTool();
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

    // ---- asset loads (LuaHelperAssets.cpp). The script function gets the loaded asset, or nil when
    // the load failed, and is released then; a null or released one is skipped. A non-empty bundle
    // name is lower-cased. Templates arrive as scene objects, sprites and textures as their names.
    using Callback = std::shared_ptr<LuaFunction>;
    static void LoadUIPrefab(const std::string& bundle, const std::string& asset, Callback function);
    // The same load for the core's own script-side callers (a template, or null when the load failed).
    static void LoadUIPrefab(const std::string& bundle, const std::string& asset,
                             std::function<void(engine::GameObject*)> done);
    static void LoadPrefab(const std::string& bundle, const std::string& asset, Callback function);
    static void LoadUISprite(const std::string& bundle, const std::string& asset, Callback function);
    static void LoadMixUISprite(const std::string& spriteName, Callback function);
    static void LoadTexture(const std::string& bundle, const std::string& asset, Callback function);
    static void LoadAudioClip(const std::string& bundle, const std::string& asset, Callback function);
    static void LoadFlag(const std::optional<std::string>& country, Callback function);
    // The shipped text asset at the path (".txt", ".bytes" or ".json"); empty when there is none or the
    // path leaves the shipped folder.
    static std::string LoadTextFromResources(const std::string& path);
    static std::optional<std::string> GetVipSmallIconSprite(int vip);

    // ---- pooled objects
    static ObjectCache* ObjectCacheNew(const std::string& key, engine::GameObject* templateObj,
                                       engine::Transform* parent, glm::vec3 localPosition);
    static void ObjectCacheStore(ObjectCache* object);

    // ---- request senders of the logged-in player's services (LuaHelperRequests.cpp)
    static void eqphWareEquipRequest(const std::string& equipId, bool replace);
    static void BuyEquipRequest(const std::string& shopno, int count, int price, bool isDD);
    static void EquipPartLvSpeedRequest(const std::string& equipId, const std::string& partId,
                                        const std::string& itemno, int itemCount);
    static void sevTacticsLvupRequest(const std::string& itemId, const std::string& buffno, int type);
    static void RefreshLimitItem();
    static void BuyLimitItemRequest(const std::string& limitno);
    // With `money` the price is the amount needed: the request goes out once the balance check passes.
    static void BuyItemRequest(const std::string& shopno, int count, int price, bool isDD, bool money);
    static void exitRequest();
    static void rmMemberLeave();
    // The script function runs (and is released) once the balance is enough.
    static void AttemptCostDD(std::int64_t need, Callback function);
    static void AttemptCostCoin(std::int64_t need, Callback function);

    // ---- state of the room, the data and the helpers (LuaHelperState.cpp); false, 0, empty or none
    // without a room service.
    static bool roomIsStart();
    static std::optional<std::string> GetRoomId();
    static std::optional<std::string> GetSceneId();
    static std::int64_t GetRoomCurSevRmTime();
    // Whole seconds from the room server's time to the room's end.
    static int GetRoomLeftTime();
    static bool IsRoomState(int state);
    // True while no user is logged in, else the room service's answer.
    static bool isValidRoomState();
    static std::optional<std::vector<std::shared_ptr<protocol::RoomUser>>> RumGetPopUser(std::int64_t team);
    static std::vector<std::shared_ptr<protocol::QueueUser>> getQueueUsers();
    static bool isvipopen();
    static std::string getPlayerUserMilitaryRankID();
    static std::string MilitaryIdSelect(std::int64_t rank);
    static std::string getPlayerUserTermScoreID();
    static std::string getPlayerUserTermScoreMaxID();
    static std::string scoreIdGetBylv(int level);
    static bool IsTurProfect();
    static int dtcGetNeedKillCount();
    static int dtcGetBattleWinningNum(int players);
    static std::optional<std::vector<std::string>> dtcGetWeatherParticleSupport();
    static std::vector<std::string> getTurImageList(int index);
    static double GetExpression(const std::optional<std::string>& formula,
                                const std::vector<std::pair<std::string, std::string>>& params);
    static std::string actGetItemType(const std::string& itemId);
    static std::string GetTypeName(const std::string& type);
    static std::vector<std::string> GetEquipNoByOrder(const std::optional<std::string>& equipno);
    static void HelperUtilshlpIsTempEquip(int equipno);
    // The recharge product of that id in the current product table, or null.
    static std::shared_ptr<IapInfo> getiapinfo(const std::string& iapId);
    static void CallActiveGoTo(const std::string& activeno, int adtype);
    static void GoToQuest(const std::string& questno);
    static void MessageNoticeisOpen(bool isOpen);
    // The stick the movement axes fall back to; none clears it.
    static void InputUtilsJoystick(IJoyStick* joystick);
    static void PlatformShareMthod(const std::string& platform, const std::string& link,
                                   const std::string& imagePath);

    // ---- the game manager, the channel, the loader and the settings
    static std::string GetCurContry();
    static std::string getCurPublicType();
    // The share link of the loader's platform configuration; none before the version check.
    static std::optional<std::string> ShareGetURL();
    static void GameRecord(const std::string& key, const std::string& ext, bool saveNow);
    // The three arguments are not used: the request always asks for unloading and collection.
    static void gmmGC(bool unload, bool collect, float delay);
    static bool SettingUtilisSimpleOperate();
    static void SettingUtilsetSimpleOperate(bool simple);
    static bool SettingUtilisScopeLeftHand();

    // The social and chat services of the logged-in player (nothing, or none, without one).
    static void setChatIsInvited(bool invited);
    static void opencurvipreward(std::int32_t level);
    static std::shared_ptr<protocol::User> GetWatchUser();
    static std::shared_ptr<protocol::Legion> GetWatchLegion();
    static bool isFocusedFriend(std::int64_t guid);
    // Whether a friend application to the player is already out.
    static bool ApplyFriendListContains(std::int64_t guid);
    static void sevFriendApplyRequest(std::int64_t guid);
    // The legion service of the logged-in player (no legion, none and no members without one).
    static bool IsHaveLegion();
    static std::shared_ptr<protocol::Legion> GetCurLegion();
    static std::vector<std::shared_ptr<protocol::LegionMember>> GetLegionMemberList();

    // The activity and quest services of the logged-in player (nothing, or the fallback, without one).
    static void GetCardReward(const std::string& activeid);
    static void actGetCommonActiveRewardRequest(const std::string& id, const std::string& info);
    static void actGetContinueRewardRequest();
    static void actActiveCfgListRequest();
    // The sign extra claim of that day with `isExtra`, else the sign-in of that day.
    static void actSignRequest(std::int32_t day, bool isExtra);
    static void actGetGoldFactoryRewardRequest();
    static void actGetTermRewardRequest(std::int32_t lv);
    static void actGetTotalCostRewardRequest(const std::string& activeId, std::int32_t idx,
                                             const std::optional<std::string>& ext, std::int32_t num);
    static void GetDayOnLineReward();
    static void qstGetQuestRewardRequest(const std::string& questno);
    static void FinishQuest(const std::string& questno) { qstGetQuestRewardRequest(questno); }
    static void qstGetQuestTimeRequest();
    static std::int32_t getNoticeActiveCostIdx(const std::string& activeno, const std::string& type);
    static bool questCanFinish(const std::string& questno);
    static bool questIsFinish(const std::string& questno);
};

}  // namespace game
