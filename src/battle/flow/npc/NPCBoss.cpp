/*
 * Places a boss from its room record, loads the model named by its NPC row, and answers the room's
 * health, kill and fire events. onInit keeps the record in rmBoss, and both event handlers compare
 * incoming ids with it, so messages that arrive before initialisation are ignored. Awake and
 * OnDestroy switch the event subscriptions on and off through listen(). Firing runs as a
 * coroutine: it waits for the spell cast, then either spawns the spell's effect at its hard points
 * or launches the bullets the room sent, and finally releases what the cast took.
 */
#include "battle/flow/npc/NPCBoss.h"

#include <fmt/format.h>

#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankFireData.h"
#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "data/DataNpc.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "helpers/TankUtils.h"
#include "resources/AudioTrigger.h"
#include "resources/ParticleTrigger.h"

namespace game {

void NPCBoss::Awake() {
    npcAwake();
    listen(true);
}

void NPCBoss::OnDestroy() {
    listen(false);
    chmOnDestroy();
}

void NPCBoss::listen(bool on) {
    // Repeated calls with the same state do nothing, so a handler is not registered twice or
    // removed twice. The callbacks are bound only when switching on; switching off passes the same
    // stored objects, which must therefore stay unchanged in between.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        health_ = Callback<std::int64_t, std::int32_t, float>::bind(this, &NPCBoss::msgHealthUpdate);
        kill_ = Callback<RMKillMsg>::bind(this, &NPCBoss::msgBattleKill);
    }
    listenGameEvent(on, GameEvents::EVT_BATTLE_BLOOD_UPDATE, health_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
}

void NPCBoss::onInit(const std::shared_ptr<protocol::RoomBuilding>& record) {
    if (!record) return;
    rmBoss = record;
    entityId_ = record->id();
    gameAvatarCtrl_.setOwner(mTrans);
    Logger::Log(fmt::format("NPCBoss::onInit -> id = {0}", record->id()), "white");
    const glm::vec3 position(record->x(), record->y(), record->z());
    gameAvatarCtrl_.destDirection = glm::vec3(0, record->angle(), 0);
    gameAvatarCtrl_.destPosition = position;
    Logger::Log(fmt::format("NPCBoss::onInit -> position = ({:.1f}, {:.1f}, {:.1f})", position.x, position.y,
                            position.z),
                "white");
    gameAvatarCtrl_.gacReset();
    const std::string buildingno = record->buildingno();
    if (buildingno.empty()) return;
    const auto row = findNpcRow(buildingno);
    // The record, id and position are already stored here, so a boss without a usable row still
    // matches kill messages; it only gets no model from this call.
    if (!row || row->assets.empty()) {
        Logger::LogError(fmt::format("boss {0}: no NPC row or model for '{1}'", record->id(), buildingno),
                         "red");
        return;
    }
    npcLoadAsset({row->assets});
}

LockData NPCBoss::getLockBody() const {
    if (!lockPoints.empty()) return getLockData("body");
    return LockData(entityId(), nullptr, "");
}

void NPCBoss::msgBattleKill(RMKillMsg killMsg) {
    if (!rmBoss || killMsg.killedId != rmBoss->id()) return;
    if (animation) animation->SetTrigger("die");
    if (particleTrigger) particleTrigger->Play("die");
    if (audioTrigger) audioTrigger->atrPlay("die");
}

void NPCBoss::msgHealthUpdate(std::int64_t id, std::int32_t curHealth, float maxHealth) {
    // Without an audio trigger the method leaves before any step is marked, so a threshold crossed
    // meanwhile can still sound on a later update.
    if (!audioTrigger || !rmBoss || id != rmBoss->id()) return;
    const float h = static_cast<float>(curHealth);
    // One sound an update, the lowest threshold first, each once.
    static constexpr std::array<std::pair<float, const char*>, 3> kSteps{
        {{0.25f, "hit25"}, {0.5f, "hit50"}, {0.8f, "hit80"}}};
    // With maxHealth 1000 and health 450, 450 < 250 fails and 450 < 500 holds, so "hit50" plays.
    // The next update at 440 finds that step used, and 440 < 800 then plays "hit80".
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (h < kSteps[i].first * maxHealth && !hitSteps[i]) {
            hitSteps[i] = true;
            audioTrigger->atrPlay(kSteps[i].second);
            return;
        }
    }
}

void NPCBoss::iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                          const std::string& spellId, bool isPlayerFire) {
    StartCoroutine(fireTask(bullets, spellId, isPlayerFire));
}

// The bullets and the spell id are taken by value because the coroutine goes on after iFireTarget
// has returned, when the caller's references may be gone.
engine::Routine NPCBoss::fireTask(std::vector<std::shared_ptr<protocol::RoomBullet>> bullets,
                                  std::string spellId, bool isPlayerFire) {
    if (spellId.empty()) {
        Logger::LogError("boss spell id is empty.", "red");
        co_return;
    }
    const auto spell = readSpell(spellId);
    if (!spell) co_return;
    auto take = std::make_shared<SpellTake>();
    co_await spellCast(spellId, *spell, take);
    engine::GameObject* prefab = take->templ.get();
    // A spell without bullets is effect only: the prefab is spawned from the pool once for each
    // hard point.
    if (bullets.empty()) {
        ObjectCachePool* pool = ObjectCachePool::instance();
        for (const auto& point : spell->hardPoints)
            if (prefab && pool)
                pool->ocpNew(prefab->name(), prefab, getLockData(point).target.get(), glm::vec3(0.0f));
    } else {
        Logger::Log(fmt::format("boss fire cout : {0}", bullets.size()), "white");
        EntityManager* registry = EntityManager::instance();
        for (const auto& bullet : bullets) {
            // A null bullet is skipped alone, while a missing prefab skips all of them; the
            // release below still runs in both cases.
            if (!bullet || !prefab) continue;
            TankFireData fire;
            fire.bulletId = bullet->id();
            fire.isPlayer = isPlayerFire;
            // A target that is not registered, or is no Avatar, leaves fire.target at its default,
            // and the bullet is still launched.
            if (auto* target =
                    registry ? dynamic_cast<Avatar*>(registry->getEntity(bullet->targetid())) : nullptr)
                fire.target = target->getLockData(bullet->targetpart()).target;
            if (bullet->direction()) fire.direction = HelperGeneral::hlpRoomV3ToV3(*bullet->direction());
            // The bullet starts from the part the room names, or from the boss's own transform
            // when that part has no target.
            engine::Transform* fireTag = getLockData(bullet->firepart()).target.get();
            engine::GameObject* shot =
                TankUtils::tkuLoadBullet(fireTag ? fireTag : mTrans, prefab->name(), prefab);
            auto* base = shot ? shot->GetComponent<BulletBase>() : nullptr;
            if (!base) continue;
            base->bulletId = fire.bulletId;
            base->destroyTime = kSpellBulletLife;
            base->speed = kSpellBulletSpeed;
            base->bulletMaxDistance = kSpellBulletRange;
            base->attackradius = 0;
            base->attackangle = 0;
            base->isPlayer = fire.isPlayer;
            BulletTargetInfo target;
            // The shooter's ray source is the boss's own position, even when the bullet leaves
            // from another part.
            target.shooterRaySrcPosition = mTrans->position();
            target.targetTrans = fire.target;
            base->Fire(entityId(), target, fire.direction, "", spell->duration);
        }
    }
    // Release comes after the last use of the prefab, which is a plain pointer obtained from the
    // take.
    spellRelease(*spell, *take);
    co_await engine::WaitForSeconds{2.0};
    co_await engine::NextFrame{};
}

}  // namespace game
