#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Errors.h"
#include "battle/flow/NpcCreate.h"
#include "engine/Routine.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"

namespace game::protocol {
class Room;
class RoomUser;
class RoomTank;
class Item;
class RoomOverBroadcast;
class RoomBullet;
}  // namespace game::protocol

namespace game {

struct SceneInfo;

// A local room that cannot start: a row it needs is missing or malformed.
class LocalRoomRefused : public GameError {
public:
    using GameError::GameError;
};

// The client playing the room server for rooms that run without one: it answers the battle requests
// that offline mode hands it, owns the room record and builds the room server's messages, which it
// injects into the client's own dispatch.
//
// Every time of the room (room time, end time, buff, cooldown and pick-up ends) is on one clock: the
// client's milliseconds (`now()`), which the room service also uses to run the room time on.
class LocalRoomBase {
public:
    struct LocalRoomBuff {
        std::int64_t guid = 0;
        std::string buffid;
        std::int64_t endtime = 0;
        float oldValue = 0;
    };
    struct LocalBattleStatistics {
        std::int32_t fireCount = 0;
        std::int32_t hitCount = 0;
        std::map<std::string, std::int32_t> bulletsHits;
    };
    using Tank = std::shared_ptr<protocol::RoomTank>;
    using User = std::shared_ptr<protocol::RoomUser>;

    LocalRoomBase();
    virtual ~LocalRoomBase();
    LocalRoomBase(const LocalRoomBase&) = delete;
    LocalRoomBase& operator=(const LocalRoomBase&) = delete;

    virtual std::string getRoomType() const = 0;
    virtual void onKill(std::int64_t killer, std::int64_t killed) = 0;
    // Puts the player's saved items back (once per room).
    virtual void onResult();
    // Set-up; raises LocalRoomRefused before anything is changed when a row it needs is missing.
    virtual void onInit();
    virtual void onFini();
    // False ends the room.
    virtual bool onUpdate();
    virtual void offlineOtherTankCreated(const Tank& tank) {}
    virtual void offlineRoomInCreator();
    virtual void offlineRoomGotTrigger(std::int64_t guid) {}
    virtual void offlineUseTmpEquip(const std::string& itemno, std::int64_t guid);
    virtual std::int32_t calcLeftHealthDamage(const protocol::RoomTank& targetTank, std::int32_t srcAttack);
    virtual void offlineTankFire(std::int64_t guid,
                                 const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets);
    virtual void offlineResetTankProperty(protocol::RoomTank& rmTank);

    Tank getRoomTank(std::int64_t id) const;
    User getRoomUser(std::int64_t id) const;
    User offineCreateRoomUser(bool isPlayer);
    std::int64_t offlineOtherTankEnterWorld(const std::string& pveNpcId, std::int64_t teamId,
                                            const glm::vec3& position, const glm::vec3& rotation,
                                            const std::function<void(std::int64_t)>& callback,
                                            bool autoSearchPostion);
    void offlineRoomMove(const Tank& tank);
    void offlineRoomOverRequest(const protocol::RoomOverBroadcast& ror);
    void offlineRoomBornNowRequest(const std::shared_ptr<protocol::Message>& request);
    void offlineRoomBornRequest(std::int64_t id);
    void offlineRoomCreateTriggerRequest(const std::string& itemno, const glm::vec3& position);
    engine::Routine offlineRoomCreateTriggerBroadcast(std::string itemno, glm::vec3 position,
                                                      float delayTime);
    // The fight-item text "<prefix>_<JSON array>" as items; a malformed text raises LocalRoomRefused.
    static std::vector<std::shared_ptr<protocol::Item>> offlineItemInit(const std::string& dazItemStr);
    void offlineUseItem(const std::string& itemNo, std::int64_t tankId);
    bool offlineGetBuff(const std::string& buffId, std::int64_t userId, LocalRoomBuff*& localRoomBuff);
    // Gives the item service the player's own items again; only the first call acts.
    void restoreOnlineItems();

    // The handlers of the battle requests.
    void offlineRoomInRequest(const std::shared_ptr<protocol::Message>& request);
    void offlineRoomHitRequest(const std::shared_ptr<protocol::Message>& request);
    void offlineRoomUseItemRequest(const std::shared_ptr<protocol::Message>& request);
    void offlineRoomTriggerRequest(const std::shared_ptr<protocol::Message>& request);
    void offlineRoomFireRequest(const std::shared_ptr<protocol::Message>& request);

    // Serialises `message` and hands it to the client's dispatch as a message received for `cmd`.
    static void inject(protocol::Commands cmd, const protocol::Message& message);
    // The room clock, in milliseconds.
    static std::int64_t now();
    static std::int64_t playerId();

    std::shared_ptr<protocol::Room> room;
    std::string sceneName;
    std::int32_t maxPeopleCount = 0;
    std::int64_t offlineId = 0;
    std::vector<std::shared_ptr<protocol::Item>> onlineItems;
    std::list<LocalRoomBuff> allBuffs;
    std::map<std::int64_t, NpcCreate::SimpleEquipInfo> replaceEquipBackUp;
    std::map<std::int64_t, LocalBattleStatistics> battleStatisticsMap;
    static inline std::vector<std::string> killDropMap;
    static inline std::int64_t roomGobalId = 0;

protected:
    std::string battleType() const;
    // The scene's spawn points: blue (never empty once set up) and red.
    const SceneInfo& sceneRow() const;
    void placeTank(protocol::RoomTank& tank, const glm::vec3& position, float chassisAngle);
    // Rebuilds the tank with its stored turret, as before its temporary turret.
    void restoreOwnTurret(protocol::RoomTank& tank, const NpcCreate::SimpleEquipInfo& stored);
    // Takes the stats the tank's running buffs raised back to their values before, and ends the buffs.
    void endBuffsOf(protocol::RoomTank& tank);

private:
    void checkRows(const std::string& roomType, const std::string& scene) const;
    void swapInFightItems();

    std::optional<std::string> pveRowLogged_;
    bool spawnShortLogged_ = false;
    bool itemsSwapped_ = false;
    std::vector<engine::RoutineHandle> routines_;
};

}  // namespace game
