/*
 * Runs the rules of the tutorial battle on top of LocalRoomBase: it changes tank strength, caps
 * what the player can lose and turns the player's kills and pick-ups into tutorial events. onInit
 * reads the number of enemies to defeat and starts listening for the result request. That request
 * reaches onResult, which starts a one-second timer, and the timer runs _onResult to fill in the
 * rewards and send the room-over record. The listener and the timer both refer to this object, so
 * onFini and the destructor release them.
 */
#include "battle/flow/TutorialTrainningRoom.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataRoom.h"
#include "data/RoomInfo.h"
#include "net/GameNet.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"

namespace game {

TutorialTrainningRoom::TutorialTrainningRoom()
    : showResult_(Callback<>::bind(this, &TutorialTrainningRoom::onResult)) {}

TutorialTrainningRoom::~TutorialTrainningRoom() {
    stopListening();
    // The timer's callback captures this object, so a timer still pending has to be removed before
    // the object is gone.
    if (resultTimer_) TimerManager::tmmPopTimer(resultTimer_);
}

void TutorialTrainningRoom::stopListening() {
    // The flag lets onResult, onFini and the destructor all call this in any order; only the first
    // call after onInit removes the listener.
    if (!listening_) return;
    listening_ = false;
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_SHOWRESULT), showResult_);
}

void TutorialTrainningRoom::onInit() {
    LocalRoomBase::onInit();
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_SHOWRESULT), showResult_);
    listening_ = true;
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto row = rooms ? rooms->GetRoomInfo(room->type()) : nullptr;
    // A missing room row or a row without an over condition gives 0, which replaces the header's
    // default of 4.
    leftEnemyCount = row && row->overCondition ? HelperConversions::hlpObjectToInt(*row->overCondition) : 0;
    isStart = true;
}

void TutorialTrainningRoom::onFini() {
    stopListening();
    if (resultTimer_) TimerManager::tmmPopTimer(resultTimer_);
    resultTimer_.reset();
    LocalRoomBase::onFini();
}

bool TutorialTrainningRoom::onUpdate() {
    LocalRoomBase::onUpdate();
    return true;
}

void TutorialTrainningRoom::offlineOtherTankCreated(const Tank& tank) {
    // Tank 1 turns its turret ten times as fast and drives at double speed, while ids from 2 up
    // drive at half speed. An id of 0 or below keeps its values.
    if (tank->id() == 1) {
        tank->set_turretrotation(tank->turretrotation() * 10);
        tank->set_speed(tank->speed() * 2);
    } else if (tank->id() >= 2) {
        tank->set_speed(tank->speed() * 0.5f);
    }
}

void TutorialTrainningRoom::offlineResetTankProperty(protocol::RoomTank& rmTank) {
    // The attack is changed before the base class handles the record, so the base already works
    // with the raised value. Turret 2601 gets a flat 6666 in place of the doubling, and the other
    // tanks keep their attack.
    if (rmTank.id() == playerId())
        rmTank.set_attack(rmTank.turretEquipno() == "2601" ? 6666.0f : rmTank.attack() * 2);
    LocalRoomBase::offlineResetTankProperty(rmTank);
}

std::int32_t TutorialTrainningRoom::calcLeftHealthDamage(const protocol::RoomTank& target,
                                                         std::int32_t attack) {
    if (target.id() != playerId()) return LocalRoomBase::calcLeftHealthDamage(target, attack);
    // The first hit ignores the attack value and sets the player to 60 percent of the maximum:
    // with 1000 points, 600 are left. The same hit broadcasts the stop event that
    // AITankPlayer::msgAIStop handles, so the computer tanks halt. The next hit leaves 599.
    if (isPlayerBeFirstHit) {
        isPlayerBeFirstHit = false;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AI_STOP), true, false);
        return static_cast<std::int32_t>(std::max(0.0f, 0.6f * target.healthpoint()));
    }
    // After the first hit the player loses one point a hit and never drops below 19.
    return target.curHealthpoint() > 19 ? target.curHealthpoint() - 1 : target.curHealthpoint();
}

void TutorialTrainningRoom::onKill(std::int64_t killer, std::int64_t) {
    if (killer != playerId()) return;
    // Only the player's own kills count down. Starting from 4, the fourth kill reaches 0 and
    // announces the next tutorial step; the clamp keeps the count from going negative.
    leftEnemyCount = std::max(0, leftEnemyCount - 1);
    if (leftEnemyCount == 0) Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_OP2), false);
}

void TutorialTrainningRoom::offlineRoomGotTrigger(std::int64_t guid) {
    LocalRoomBase::offlineRoomGotTrigger(guid);
    if (guid == playerId()) isFirstGotTrigger = false;
}

void TutorialTrainningRoom::offlineUseTmpEquip(const std::string& itemno, std::int64_t guid) {
    LocalRoomBase::offlineUseTmpEquip(itemno, guid);
    // Attack wave 1 is announced for the player's first temporary equipment only; the flag goes
    // down before the broadcast, so a repeated use inside it would not announce the wave twice.
    if (guid != playerId() || !isFirstGotSupperWeapon) return;
    isFirstGotSupperWeapon = false;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_ATTACK_OTHER), std::int32_t{1}, false);
}

void TutorialTrainningRoom::onResult() {
    // Once: the listener goes before the timer starts.
    stopListening();
    // onResult can also be called directly, without the event, so a pending timer is checked as
    // well.
    if (resultTimer_) return;
    resultTimer_ = Timer::create(1000, CallbackRetBool([this] { return _onResult(); }), 1);
}

bool TutorialTrainningRoom::_onResult() {
    // The timer has fired, so the handle is dropped first; otherwise onFini would try to remove a
    // finished timer.
    resultTimer_.reset();
    const auto config = DataAccessor::instance().configGetData();
    const std::int64_t me = playerId();
    for (const auto& user : room->user()) {
        auto reward = std::make_shared<protocol::RoomReward>();
        reward->set_guid(user->id());
        for (auto setter : {&protocol::RoomReward::set_kexp, &protocol::RoomReward::set_tdollar,
                            &protocol::RoomReward::set_tcrystal, &protocol::RoomReward::set_tpower,
                            &protocol::RoomReward::set_tscore, &protocol::RoomReward::set_hexp})
            (reward.get()->*setter)(0);
        user->set_exp(0);
        std::int32_t hitrate = 0;
        // The hit rate is in thousandths: 7 hits from 20 shots give 350, and 3 hits from 2 shots
        // are cut from 1500 to 1000. Users without shots or hits stay at 0, which also avoids a
        // division by zero, and the 64-bit product cannot overflow.
        if (const auto stats = battleStatisticsMap.find(user->id());
            stats != battleStatisticsMap.end() && stats->second.hitCount > 0 && stats->second.fireCount > 0)
            hitrate = std::min<std::int64_t>(
                1000, static_cast<std::int64_t>(stats->second.hitCount) * 1000 / stats->second.fireCount);
        user->set_hitrate(hitrate);
        user->set_criticaling(0);
        user->set_termscore(0);
        user->set_lv(1);
        if (user->id() == me) {
            const std::int32_t texp = config ? config->dtcGetNewFinishExp() : 0;
            reward->set_texp(texp);
            // The player's experience is the reward less the cost of level 1: a reward of 150 and
            // a cost of 100 leave 50. Without the configuration both parts are 0.
            user->set_exp(texp - (config ? config->dtcGetUserLevelUpExp(1) : 0));
            user->set_maxkilling(1);
        } else {
            reward->set_texp(0);
            user->set_exp(0);
        }
        user->set_reward(reward);
    }
    protocol::RoomOverBroadcast over;
    over.set_roomid(room->id());
    // The user list is taken after the loop, when rewards, hit rates and experience are filled in.
    over.users() = room->user();
    over.set_mvp(me);
    // The victory is stored before the room-over request, so whatever that request sets off
    // already finds it.
    if (RoomCaster::instance) RoomCaster::instance->curTmpVictory = RoomCaster::VictoryState::VS_VICTORY;
    offlineRoomOverRequest(over);
    // The call names the base class because this class's own onResult would only start another
    // timer.
    LocalRoomBase::onResult();
    if (GameNet* net = GameNet::instance()) net->userOfflineSend = false;
    return true;
}

}  // namespace game
