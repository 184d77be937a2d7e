#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Services.h"
#include "engine/Routine.h"

namespace game::protocol {
class RoomTank;
class User;
}  // namespace game::protocol

namespace game {

// What the room and team services need of the subsystems above them or not built yet, one small
// interface each. The composition root provides them; an absent one carries the fallback named here.

// The game manager: frames, its memory release and the routines that survive level loads.
// Absent: no frame loads, nothing is released, no routine runs.
class RoomFlow {
public:
    static constexpr const char* kServiceName = "room flow";
    virtual ~RoomFlow() = default;
    virtual void loadFrame(const std::string& frameName) = 0;
    virtual void gc(bool unloadUnusedAssets, bool gc, float delayTime) = 0;
    // Starts a routine on the game manager's object; false when it could not start.
    virtual bool startRoutine(engine::Routine routine, engine::RoutineHandle& handle) = 0;
    virtual void stopRoutine(engine::RoutineHandle& handle) = 0;
    // The player's simple-operation setting and the version check's slow-connection ping (ms).
    virtual bool isSimpleOperate() = 0;
    virtual int netAlert() = 0;
};

// The inventory's part in a battle. Without a player holding module services: no fight items and no
// equipment.
class RoomInventory {
public:
    static constexpr const char* kServiceName = "room inventory";
    virtual ~RoomInventory() = default;
    virtual void itmBattleEnter() = 0;
    virtual void itmBattleOutLeave() = 0;
    virtual std::vector<std::string> itmGetFightItemForServer() = 0;
    // The equipment numbers of the current tank (chassis, turret, paint, ...).
    virtual std::vector<std::string> eqcGetCurTankEquips() = 0;
};

// The chat service's team flags. Absent: nothing is kept.
class RoomChat {
public:
    static constexpr const char* kServiceName = "room chat";
    virtual ~RoomChat() = default;
    virtual void setInvited(bool invited) = 0;
    virtual bool isInvited() = 0;
    virtual void ClearChatTeamData() = 0;
};

// The social service and its friend cache. Absent: no friend cache exists.
class RoomSocial {
public:
    static constexpr const char* kServiceName = "room social";
    virtual ~RoomSocial() = default;
    virtual void ClearAllRankUpdateState() = 0;
    virtual bool hasFriendCache() = 0;
    virtual void setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>& users, int state) = 0;
    virtual void updateUserOnlineState(const std::string& userId, int state) = 0;
};

// The battle's entities as the room service reaches them: look-up, set-up from the room records,
// movement, models and computer control. Absent: no entity exists (every entity step is skipped).
class RoomEntities {
public:
    static constexpr const char* kServiceName = "room entities";
    virtual ~RoomEntities() = default;
    virtual bool hasEntity(std::int64_t id) = 0;
    virtual std::string entityType(std::int64_t id) = 0;  // "aitank", "npc", ...
    virtual bool hasAvatar() = 0;
    virtual void disableAI(std::int64_t id) = 0;
    virtual void activeAI(std::int64_t id) = 0;
    virtual void onInit(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) = 0;
    virtual void onUpdateTank(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) = 0;
    // Hands the move points of a received tank record to the entity's movement (appended, earliest first
    // as the record orders them).
    virtual void addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received) = 0;
    // The tank's models follow the equipment numbers that changed (an empty one is unchanged).
    virtual void tnkUpdateTankPD(std::int64_t id, const std::string& chassisEquipno,
                                 const std::string& turretEquipno, const std::string& paintEquipno,
                                 bool turretFocus) = 0;
    virtual void destroyEntity(std::int64_t id) = 0;
    virtual void setDirectionY(std::int64_t id, float angle) = 0;
    virtual void setPosition(std::int64_t id, float x, float y, float z) = 0;
};

// The weapons of the battle's tanks as the room service reaches them by entity id. A call for an id
// without a tank or a weapon changes nothing.
class RoomFireControl {
public:
    static constexpr const char* kServiceName = "room fire control";
    virtual ~RoomFireControl() = default;
    // Starts the charge effect of a weapon another client fires.
    virtual void clientFirePrepare(std::int64_t id) = 0;
    // Raises the weapon's shot count to `bullets` (never lowers it) and loads; `turretdrop`, when
    // given, is stored first. Nothing changes when `equipno` is not the weapon's.
    virtual void resetBulletCount(std::int64_t id, const std::string& equipno, std::int32_t bullets,
                                  std::optional<float> turretdrop) = 0;
};

// The battle's message notice and sounds. Absent: no sound loads.
class RoomBattle {
public:
    static constexpr const char* kServiceName = "room battle";
    virtual ~RoomBattle() = default;
    virtual void closeMessageNotice() = 0;
    // Plays a sound of the battle holder ("room_battle_over", ...) through EVT_AUDIO_PLAY once loaded;
    // false when it cannot load.
    virtual bool playBattleSound(const std::string& name) = 0;
};

// The battle follow camera's scope view, switched off when the own tank dies and at room over.
class RoomCameraScope {
public:
    static constexpr const char* kServiceName = "room camera scope";
    virtual ~RoomCameraScope() = default;
    // Nothing when no follow camera exists.
    virtual void switchScopeOff() = 0;
};

// The battle statistics recorder: per member scores, kills, deaths, assists, damage per second and
// harm; the local player's hits come with the hit broadcast's EVT_BATTLE_DAMAGE_UPDATE_INFO. Records
// nothing while its switch is off.
class RoomBattleRecorder {
public:
    static constexpr const char* kServiceName = "room battle recorder";
    virtual ~RoomBattleRecorder() = default;
    virtual void Start() = 0;
    // The hit zone of one of the local player's own bullets.
    virtual void pushBulletInfo(const std::string& bulletId, std::int32_t harmIndex) = 0;
    virtual void RecordBeforeBattleScore(std::int64_t uId, std::int32_t value) = 0;
    // -1 leaves a value as it is.
    virtual void RecordKDANow(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a) = 0;
    virtual void RecordDPSNow(std::int64_t uId, std::int32_t value) = 0;
    virtual void RecordHarmNow(std::int64_t uId, std::int32_t value) = 0;
    virtual void RecordAfterBattleScore(std::int64_t uId, std::int32_t value) = 0;
    virtual void RecordKDA(std::int64_t uId, std::int32_t k, std::int32_t d, std::int32_t a) = 0;
    virtual void RecordDPS(std::int64_t uId, std::int32_t value) = 0;
    virtual void RecordHarm(std::int64_t uId, std::int32_t value) = 0;
    virtual void Finished() = 0;
};

// The screens: panels and windows the team and room services open and read.
// Absent: no panel is current, the garage is not ready, windows open nowhere.
class RoomScreens {
public:
    static constexpr const char* kServiceName = "room screens";
    virtual ~RoomScreens() = default;
    virtual std::string currentPanelName() = 0;
    virtual std::string topWindowName() = 0;  // empty when none
    virtual bool garageWindowReady() = 0;
    virtual void openFormTeamWindow(bool isHost) = 0;
    // An empty name closes every window.
    virtual void closeWindow(const std::string& name, bool animated) = 0;
    // A question with one button; the close button gives up.
    virtual void askQuestion(const std::string& text, const std::string& button,
                             std::function<void()> onConfirm, std::function<void()> onClose) = 0;
};

}  // namespace game
