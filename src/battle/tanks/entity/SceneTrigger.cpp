/*
 * Runs a pick-up from its placement to its return to the pool. triggerInit shows it, opens its
 * collider and subscribes it to events; a contact with a tank that passes isValidTrigger hides it
 * and sends a request to the room. That path and the room's removal event both end in impHide,
 * where isHide_ makes the later one do nothing. The object is reused, so objEnable and objDisable
 * wipe the marker id and item number between uses.
 */
#include "battle/tanks/entity/SceneTrigger.h"

#include "base/Services.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/GameEventListeners.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "helpers/HelperItems.h"
#include "net/Player.h"
#include "protocol/room/room_user.h"
#include "resources/AudioManager.h"
#include "resources/SceneAudioCache.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

bool isTempEquip(const std::string& number) {
    return HelperItems::hlpIsTempEquip(HelperConversions::hlpObjectToInt(number));
}

}  // namespace

SceneTrigger::SceneTrigger()
    : triggerRemove_(decltype(triggerRemove_)::bind(this, &SceneTrigger::msgTriggerRemove)),
      battleOver_(decltype(battleOver_)::bind(this, &SceneTrigger::msgBattleOver)) {}

void SceneTrigger::describe(engine::TypeBuilder<SceneTrigger>& t) {
    t.field("aniamtor", &SceneTrigger::aniamtor)
        .field("mCollider", &SceneTrigger::mCollider)
        .method("msgOnTriggerEnter", &SceneTrigger::msgOnTriggerEnter)
        .method("msgOnTriggerStay", &SceneTrigger::msgOnTriggerStay)
        .method("hideAnimationFinished", &SceneTrigger::hideAnimationFinished)
        .method("showAnimationFinished", &SceneTrigger::showAnimationFinished)
        .method("onTest", &SceneTrigger::onTest);
}

// Hands out the value before the decrement: -90000 first, then -90001. Being negative, an id
// cannot be mistaken for 0, which means no marker.
std::int64_t SceneTrigger::getNewTriggerId() {
    return sLocalSceneTrigger--;
}

void SceneTrigger::listen(bool on) {
    // Keeps registration and removal paired when a call repeats the current state.
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_BATTLE_TRIGGER_REMOVE, triggerRemove_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_OVER, battleOver_);
}

void SceneTrigger::triggerInit(bool attachToMinimap, const std::string& triggerId,
                               const std::string& itemno) {
    gameObject()->SetActive(true);
    triggerId_ = triggerId;
    _itemno = itemno;
    isHide_ = false;
    listen(true);
    if (mCollider) mCollider->setEnabled(true);
    if (aniamtor) aniamtor->Play("Show");
    if (MiniMap* map = MiniMap::instance(); map && attachToMinimap) {
        curTriggerId = getNewTriggerId();
        map->msgSceneTriggerEnter(curTriggerId, transform()->position());
    }
}

void SceneTrigger::msgOnTriggerEnter(engine::Collider* other) {
    if (isHide_ || !other) return;
    const engine::Transform* parent = other->transform()->parent();
    if (!parent) return;
    const auto* tank = parent->gameObject()->GetComponent<TankAvatar>();
    // An empty id would give the room nothing to identify, so such a pick-up stays up and sends no
    // request.
    if (!tank || !isValidTrigger(tank) || triggerId_.empty()) return;
    if (AudioManager* audio = AudioManager::instance()) {
        const std::string key = gameObject()->name() + "_fire";
        const glm::vec3 at = transform()->position();
        // The callback captures the key and position by value, not the pick-up, which may be
        // hidden or pooled before the clip arrives.
        audio->loadClipFor("sound_battle", "room_trigger", [key, at](AudioClipPtr clip) {
            if (!clip) return;
            const float length = clip->length();
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), key, at, clip,
                                 static_cast<engine::Transform*>(nullptr),
                                 Callback<SceneAudioCache*>([length](SceneAudioCache* cache) {
                                     if (cache) cache->play(length);
                                 }),
                                 false);
        });
    }
    const std::int64_t guid = tank->entityId();
    const std::string id = triggerId_;
    // Hiding sets isHide_ before the request goes out, so further enter or stay contacts cannot
    // ask a second time.
    impHide();
    if (RoomCaster* room = RoomCaster::instance) room->sevRoomTriggerRequest(guid, id);
}

void SceneTrigger::msgOnTriggerStay(engine::Collider* other) {
    // A tank that could not take it on entering takes it once it may.
    if (!isHide_) msgOnTriggerEnter(other);
}

bool SceneTrigger::isValidTrigger(const TankAvatar* tank) const {
    if (!tank || tank->isDead) return false;
    const Player* player = Player::current();
    const std::int64_t me = player ? player->getPlayerEntityId() : 0;
    if (me == 0) return false;
    // Only the player's own tank, or a computer tank that this client drives, asks for a pick-up.
    if (tank->entityId() != me) {
        const RoomCaster* room = RoomCaster::instance;
        const auto member = room ? room->rmGetMember(tank->entityId()) : nullptr;
        if (!member || member->controlby() != me) return false;
    }
    // Refusal needs both sides to be temporary: a temporary item is turned down only while the
    // mounted weapon is temporary too. With no item number, no fire control or no mounted number
    // the tank may take it.
    if (_itemno.empty() || !isTempEquip(_itemno)) return true;
    const FireControlEx* fire = tank->fireHandle.get();
    if (!fire || fire->m_fireData.equipno.empty()) return true;
    return !isTempEquip(fire->m_fireData.equipno);
}

void SceneTrigger::impHide() {
    if (isHide_) return;
    if (mCollider) mCollider->setEnabled(false);
    // Set before the minimap call and the broadcast, so a handler that leads back here returns at
    // the guard.
    isHide_ = true;
    if (MiniMap* map = MiniMap::instance(); map && curTriggerId != 0) map->msgSceneTriggerLeave(curTriggerId);
    if (aniamtor) aniamtor->Play("Hide");
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_TRIGGER_HIDE), triggerId_, true);
}

void SceneTrigger::msgTriggerRemove(std::string triggerId) {
    if (triggerId == triggerId_) impHide();
}

void SceneTrigger::msgBattleOver(std::int64_t) {
    hideAnimationFinished();
}

void SceneTrigger::hideAnimationFinished() {
    // Hands the object back to the pool; without a pool it stays where it is.
    if (ObjectCachePool* pool = ObjectCachePool::instance())
        pool->Store(engine::Ref<ObjectCache>(this), false);
}

void SceneTrigger::onTest(int i) {
    Logger::Log("i = " + std::to_string(i), "white");
}

void SceneTrigger::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void SceneTrigger::objEnable() {
    ObjectCache::objEnable();
    // A marker id left from an earlier use would make impHide remove a marker this use never
    // added, when triggerInit runs without the minimap.
    curTriggerId = 0;
    _itemno.clear();
}

void SceneTrigger::objDisable(engine::Transform* poolroot) {
    // triggerId_ survives pooling, so the subscription has to go or a stored pick-up could still
    // match a removal event.
    listen(false);
    ObjectCache::objDisable(poolroot);
    curTriggerId = 0;
    _itemno.clear();
}

void SceneTrigger::OnDestroy() {
    listen(false);
    ObjectCache::OnDestroy();
}

}  // namespace game
