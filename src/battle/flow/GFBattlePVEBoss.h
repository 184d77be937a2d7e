/*
 * Ties the listeners of a boss battle to the life of its frame: one private switch registers or
 * removes them together, and the handlers fill a damage map and a flag that others read through
 * the getters.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/IGameFrame.h"
#include "services/room_team/RMKillMsg.h"

namespace game::protocol {
class RoomBuilding;
}

namespace game {

// The boss battle frame: the common battle load, and the damage each player of the room dealt, with
// whether the last kill was the boss's.
class GFBattlePVEBoss : public IGameFrame {
public:
    // Only binds the handlers to this object; nothing is registered until gfLoad.
    GFBattlePVEBoss();
    ~GFBattlePVEBoss() override;
    void gfLoad() override;
    void gfUnload() override;
    void OnLevelWasLoaded(const std::string& levelName) override;
    void gfReady() override {}
    engine::Routine gfPreload(Callback<float> loadProcess) override;

    void recordDPS(std::int64_t targetId, std::int64_t sourceId, std::int32_t damage, std::int32_t targetHp,
                   bool critical);
    void msgBossEnterBattle(std::shared_ptr<protocol::RoomBuilding> boss, std::vector<std::string> damages);
    void chkBossIsDead(RMKillMsg kill);
    const std::map<std::int64_t, std::int32_t>& getDPSDic() const { return _dpsDic; }
    bool BossIsDead() const { return deadBoss; }

    // Summed damage by user id. gfUnload empties it, and getDPSDic returns a reference to it, so
    // results must be read or copied before the unload.
    std::map<std::int64_t, std::int32_t> _dpsDic;
    bool deadBoss = false;

private:
    void add(std::int64_t userId, std::int32_t damage);
    void listen(bool on);

    // Kept as members so that removal passes the same callbacks as registration did.
    Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> damage_;
    Callback<std::shared_ptr<protocol::RoomBuilding>, std::vector<std::string>> bossEnter_;
    Callback<RMKillMsg> kill_;
    bool listening_ = false;
};

}  // namespace game
