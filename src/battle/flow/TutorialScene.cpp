/*
 * Runs the tutorial battle by turning events into spawned enemies, player locks and further
 * tutorial events. Start pairs seven placed objects with their FSM texts, and spawnSlot later uses
 * such a pair to bring a computer tank into the local room. The first enemy comes when the player
 * reaches the way point, the others come in two waves through the attack event. One-time flags and
 * counters keep repeated events from repeating a step.
 */
#include "battle/flow/TutorialScene.h"

#include "base/Services.h"
#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/BattleEntities.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/LocalRoomBase.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "net/Player.h"

namespace game {
namespace {

BattleEntities& entities() {
    return Services::current().get<BattleEntities>();
}

void announce(GameEvents event, bool toScripts) {
    Messenger::Broadcast(gameEventKey(event), toScripts);
}

}  // namespace

// The first four callbacks need no state of this scene and are plain lambdas; the others are bound
// to methods that read or change its progress.
TutorialScene::TutorialScene()
    : lock_([] { entities().lockPlayer(true); }),
      unlock_([] { entities().lockPlayer(false); }),
      op2_([] { announce(GameEvents::EVT_TUTORIAL_SHOWRESULT, false); }),
      trigger_([] {}),
      damage_(decltype(damage_)::bind(this, &TutorialScene::msgDamage)),
      buff_(decltype(buff_)::bind(this, &TutorialScene::msgBuffAdd)),
      bigAttack_(decltype(bigAttack_)::bind(this, &TutorialScene::takeBigAttackItem)),
      attackOther_(decltype(attackOther_)::bind(this, &TutorialScene::msgAttackOther)) {}

void TutorialScene::describe(engine::TypeBuilder<TutorialScene>& t) {
    t.field("supperWeaponPoint", &TutorialScene::supperWeaponPoint)
        .field("pointWayObj", &TutorialScene::pointWayObj)
        .field("pointWayObj2", &TutorialScene::pointWayObj2)
        .field("tank1", &TutorialScene::tank1)
        .field("tank2", &TutorialScene::tank2)
        .field("tank3", &TutorialScene::tank3)
        .field("tank4", &TutorialScene::tank4)
        .field("tank5", &TutorialScene::tank5)
        .field("tank6", &TutorialScene::tank6)
        .field("tank7", &TutorialScene::tank7)
        .field("tank1Fsm", &TutorialScene::tank1Fsm)
        .field("tank2Fsm", &TutorialScene::tank2Fsm)
        .field("tank3Fsm", &TutorialScene::tank3Fsm)
        .field("tank4Fsm", &TutorialScene::tank4Fsm)
        .field("tank5Fsm", &TutorialScene::tank5Fsm)
        .field("tank6Fsm", &TutorialScene::tank6Fsm)
        .field("tank7Fsm", &TutorialScene::tank7Fsm);
}

// A call that would not change the state returns early, which keeps each callback registered at
// most once.
void TutorialScene::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_TUTORIAL_LOCK_PLAYER, lock_);
    listenGameEvent(on, GameEvents::EVT_TUTORIAL_UNLOCK_PLAYER, unlock_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_DAMAGE_UPDATE, damage_);
    listenGameEvent(on, GameEvents::EVT_ROOM_BUFF_ADD, buff_);
    listenGameEvent(on, GameEvents::EVT_TAKE_BIG_ATTACK_NOTICE, bigAttack_);
    listenGameEvent(on, GameEvents::EVT_TUTORIAL_ATTACK_OTHER, attackOther_);
    listenGameEvent(on, GameEvents::EVT_TUTORIAL_OP2, op2_);
    listenGameEvent(on, GameEvents::EVT_TUTORIAL_TRIGGER, trigger_);
}

void TutorialScene::Start() {
    instance = this;
    const std::array<const engine::Ref<engine::GameObject>*, 7> objects{&tank1, &tank2, &tank3, &tank4,
                                                                        &tank5, &tank6, &tank7};
    const std::array<const std::string*, 7> nodes{&tank1Fsm, &tank2Fsm, &tank3Fsm, &tank4Fsm,
                                                  &tank5Fsm, &tank6Fsm, &tank7Fsm};
    for (std::size_t i = 0; i < tanks.size(); ++i) {
        // The object is stored before the text is parsed, so a slot whose FSM text fails still has
        // its place and can spawn.
        tanks[i].trans = *objects[i];
        try {
            tanks[i].fsmNode = CFSM::fsmNodesFromText(*nodes[i]);
        } catch (const GameError& e) {
            // A GameError costs only this slot its FSM nodes; the remaining slots are still read.
            engine::Debug::LogWarning("tutorial slot " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    // Comes last, so that no event can spawn from a slot that is not filled yet.
    listen(true);
}

void TutorialScene::OnDestroy() {
    listen(false);
    if (instance == this) instance = nullptr;
}

// Slots count from 1 and the array from 0: k = 2 uses tanks[1], filled from tank2 and tank2Fsm.
// The position and angles are read from the slot object at the time of the call.
void TutorialScene::spawnSlot(int k, const std::string& npcId, std::int64_t team) {
    LocalRoomBase* room = GameRoom::instance().roombase.get();
    TankSpawnInfo& slot = tanks[static_cast<std::size_t>(k - 1)];
    engine::GameObject* at = slot.trans.get();
    if (!room || !at) {
        engine::Debug::LogWarning("tutorial slot " + std::to_string(k) + ": no local room or no slot object");
        return;
    }
    room->offlineOtherTankEnterWorld(
        npcId, team, at->transform()->position(), at->transform()->eulerAngles(),
        [&slot](std::int64_t id) {
            // The tank's id is known only when the room calls back, so the FSM nodes are handed
            // over here and not right after the request.
            slot.tankId = id;
            AvatarSpawn::sSetFSMNode(id, slot.fsmNode);
        },
        false);
}

// Waves only move forward: a wave number at or below the last one is ignored. Wave 1 fills slots 2
// and 3, a higher one slots 4 to 7, and each slot's team number equals its slot number.
void TutorialScene::msgAttackOther(std::int32_t wave) {
    if (wave <= curAttackOtherId) return;
    curAttackOtherId = wave;
    if (wave == 1) {
        spawnSlot(2, "pve_tank_2", 2);
        spawnSlot(3, "pve_tank_2", 3);
        return;
    }
    spawnSlot(4, "pve_tank_2", 4);
    spawnSlot(5, "pve_tank_3", 5);
    spawnSlot(6, "pve_tank_3", 6);
    spawnSlot(7, "pve_tank_4", 7);
}

void TutorialScene::msgDamage(std::int64_t target, std::int64_t, std::int32_t, std::int32_t, bool) {
    // Reacts to a hit on the player while the flag is set, then clears it, so further hits do not
    // announce the health item again.
    if (target != LocalRoomBase::playerId() || !isPlayerFireBeHit) return;
    isPlayerFireBeHit = false;
    announce(GameEvents::EVT_TUTORIAL_USE_ITEM_HEALTH, true);
}

// The first buff_item_4001 on the player moves the tutorial on to the first attack and releases
// the player; other buffs and other tanks leave the flag untouched.
void TutorialScene::msgBuffAdd(BuffData buff, bool) {
    if (buff.tankid != LocalRoomBase::playerId() || !isFirstUpBlood || buff.buffid != "buff_item_4001")
        return;
    isFirstUpBlood = false;
    announce(GameEvents::EVT_TUTORIAL_ATTACK_FIRST, true);
    entities().lockPlayer(false);
}

void TutorialScene::takeBigAttackItem(std::string, std::int64_t userId, bool) {
    if (userId == LocalRoomBase::playerId()) isFirstTakeSupperWeapon = true;
}

// Runs the way-point step once. The collider must belong to the player's own tank and curTriggerOp
// must be 1; setting it to 2 turns away later contacts, including those from further colliders of
// the same tank.
void TutorialScene::msgPointWayOnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const auto tank = entities().tankEntityOf(*other->gameObject());
    const Player* player = Player::current();
    if (!tank || !player || *tank != player->getPlayerEntityId() || curTriggerOp != 1) return;
    curTriggerOp = 2;
    if (auto* marker = pointWayObj.get()) marker->SetActive(false);
    // The player stays locked until an unlock event or the awaited buff in msgBuffAdd releases the
    // tank.
    entities().lockPlayer(true);
    ScriptBridge::call("SysNoviceTask.trigger");
    ScriptBridge::call("SysNoviceTask.MoveTotNextStep");
    announce(GameEvents::EVT_TUTORIAL_ONE_TANK, true);
    // Turning the slot object must come before spawnSlot, which reads its angles: the enemy then
    // enters facing the player's last known position. Without such a position it keeps the placed
    // direction.
    if (auto* slot = tanks[0].trans.get())
        if (const auto at = entities().lastPosition(LocalRoomBase::playerId()))
            slot->transform()->LookAt(*at);
    spawnSlot(1, "pve_tank_2", 1);
}

}  // namespace game
