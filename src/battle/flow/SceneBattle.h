#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/RMKillMsg.h"

namespace game::protocol {
class RoomTank;
class RoomBuilding;
class RoomTrigger;
class RoomBullet;
}  // namespace game::protocol

namespace game {

class Timer;

// The controller of one battle level: it enters the room (through the room server, or the local
// room offline), makes an entity for every tank, building and pick-up the room announces, passes fire
// on to the entities this client does not drive, opens the battle screen and, when no room over
// comes, asks for the result and finally goes back to the garage.
class SceneBattle : public engine::Component {
public:
    static inline SceneBattle* instance = nullptr;

    bool isInit = false;
    double curAttemptFinishedTime = 0;  // game-clock seconds
    std::string m_WaitWeaponCDBulletId;

    SceneBattle();
    ~SceneBattle() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void msgTankEnterBattle(std::shared_ptr<protocol::RoomTank> tank, std::int64_t controlBy);
    void msgBuildingEnterBattle(std::shared_ptr<protocol::RoomBuilding> building,
                                std::vector<std::string> damages);
    void msgTriggerAdd(std::shared_ptr<protocol::RoomTrigger> trigger);
    void msgTankFire(std::int64_t sourceId, std::vector<std::shared_ptr<protocol::RoomBullet>> bullets,
                     std::string spellId);
    void msgWaitWeaponCD(std::string bulletId);
    void msgPlayerPdFinished();
    void msgBattleOver(std::int64_t mvp);
    void msgBattleClean();
    // The finish fallback: the result request every 5 s, then the garage once the deadline passed.
    void onBattleFinishedRequest();

    static void describe(engine::TypeBuilder<SceneBattle>& t) {
        t.method("onBattleFinishedRequest", &SceneBattle::onBattleFinishedRequest);
    }

private:
    engine::Routine connectRoutine();
    void listen(bool on);

    Callback<std::shared_ptr<protocol::RoomTank>, std::int64_t> tankEnter_;
    Callback<std::shared_ptr<protocol::RoomBuilding>, std::vector<std::string>> buildingEnter_;
    Callback<std::shared_ptr<protocol::RoomTrigger>> triggerAdd_;
    Callback<std::int64_t, std::vector<std::shared_ptr<protocol::RoomBullet>>, std::string> fire_;
    Callback<std::string> waitCD_;
    Callback<> pdFinished_;
    Callback<std::int64_t> battleOver_;
    Callback<> battleClean_;
    bool listening_ = false;
    std::shared_ptr<Timer> enterTimer_;
};

}  // namespace game
