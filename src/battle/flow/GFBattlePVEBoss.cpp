/*
 * Keeps a running damage total for each player of a boss battle, fed by Messenger events while the
 * frame is loaded. Single damage events and the list that comes with an entering building both end
 * in add, which filters by the room's users; a kill event sets deadBoss. The listeners are
 * registered before the battle load and removed on unload or destruction.
 */
#include "battle/flow/GFBattlePVEBoss.h"

#include "base/Services.h"
#include "battle/flow/BattleGameFrame.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

GFBattlePVEBoss::GFBattlePVEBoss()
    : damage_(Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool>::bind(
          this, &GFBattlePVEBoss::recordDPS)),
      bossEnter_(Callback<std::shared_ptr<protocol::RoomBuilding>, std::vector<std::string>>::bind(
          this, &GFBattlePVEBoss::msgBossEnterBattle)),
      kill_(Callback<RMKillMsg>::bind(this, &GFBattlePVEBoss::chkBossIsDead)) {}

GFBattlePVEBoss::~GFBattlePVEBoss() {
    listen(false);
}

// Asking for the state already in force does nothing, so a repeated gfLoad does not register the
// handlers twice, and the destructor after gfUnload has nothing left to remove.
void GFBattlePVEBoss::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    const auto damage = gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE);
    const auto enter = gameEventKey(GameEvents::EVT_BATTLE_BUILDING_ENTER);
    const auto kill = gameEventKey(GameEvents::EVT_BATTLE_KILL);
    if (on) {
        Messenger::AddListener(damage, damage_);
        Messenger::AddListener(enter, bossEnter_);
        Messenger::AddListener(kill, kill_);
    } else {
        Messenger::RemoveListener(damage, damage_);
        Messenger::RemoveListener(enter, bossEnter_);
        Messenger::RemoveListener(kill, kill_);
    }
}

void GFBattlePVEBoss::gfLoad() {
    listen(true);
    BattleGameFrame::battleLoad();
}

void GFBattlePVEBoss::gfUnload() {
    listen(false);
    _dpsDic.clear();
}

void GFBattlePVEBoss::OnLevelWasLoaded(const std::string& levelName) {
    BattleGameFrame::battleSceneStart(levelName);
}

engine::Routine GFBattlePVEBoss::gfPreload(Callback<float> loadProcess) {
    return BattleGameFrame::preloadThenClimb(std::move(loadProcess), false, 0.01f);
}

void GFBattlePVEBoss::add(std::int64_t userId, std::int32_t damage) {
    if (!RoomCaster::instance) return;
    // Damage counts only for an id found among these users; from any other source it is dropped.
    // The first hit of a player creates the entry at 0 before adding.
    for (const auto& user : RoomCaster::instance->RumGetPopUser(0, true)) {
        if (!user || user->id() != userId) continue;
        _dpsDic[userId] += damage;
        return;
    }
}

void GFBattlePVEBoss::recordDPS(std::int64_t, std::int64_t sourceId, std::int32_t damage, std::int32_t,
                                bool) {
    add(sourceId, damage);
}

void GFBattlePVEBoss::msgBossEnterBattle(std::shared_ptr<protocol::RoomBuilding>,
                                         std::vector<std::string> damages) {
    // Each entry reads "id_damage": "1001_250" adds 250 to player 1001. An entry without an
    // underscore, or with a half that does not parse, is skipped and the rest still count.
    for (const auto& entry : damages) {
        const auto split = entry.find('_');
        if (split == std::string::npos) continue;
        const auto id = HelperConversions::parseLong(entry.substr(0, split));
        const auto damage = HelperConversions::parseInt(entry.substr(split + 1));
        if (id && damage) add(*id, *damage);
    }
}

void GFBattlePVEBoss::chkBossIsDead(RMKillMsg kill) {
    // Every kill overwrites the flag, so a player's death after the boss's sets it back to false.
    deadBoss = Services::current().get<RoomEntities>().entityType(kill.killedId) == "npc";
}

}  // namespace game
