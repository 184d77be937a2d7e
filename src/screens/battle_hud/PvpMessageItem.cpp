/*
 * Rows are pooled, so enabling one starts its life over: it returns to the origin, announces a new
 * message to the rows already listening and only then subscribes itself. The announcement reaches
 * NewMsg, which records where the row stands, and FixedUpdate walks it down from there to the
 * target. playFinished clears the motion state and hands the row back to the pool; objDisable
 * drops the subscription.
 */
#include "screens/battle_hud/PvpMessageItem.h"

#include <cmath>

#include "core/GameEventListeners.h"
#include "core/ObjectCachePool.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle_hud/PVPKillMsgGroup.h"

namespace game {

void PvpMessageItem::describe(engine::TypeBuilder<PvpMessageItem>& t) {
    t.field("content", &PvpMessageItem::content)
        .field("killer", &PvpMessageItem::killer)
        .field("killed", &PvpMessageItem::killed)
        .field("PvpMsgUserLv", &PvpMessageItem::PvpMsgUserLv)
        .field("PvpMsgKillerLv", &PvpMessageItem::PvpMsgKillerLv)
        .field("PvpMsgKilledLv", &PvpMessageItem::PvpMsgKilledLv)
        .field("animator", &PvpMessageItem::animator)
        .field("moveneedtime", &PvpMessageItem::moveneedtime)
        .field("mistakefloat", &PvpMessageItem::mistakefloat)
        .field("moveDistance", &PvpMessageItem::moveDistance)
        .method("playFinished", &PvpMessageItem::playFinished)
        .method("NewMsg", &PvpMessageItem::NewMsg);
}

void PvpMessageItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    for (auto* badge : {PvpMsgUserLv.get(), PvpMsgKillerLv.get(), PvpMsgKilledLv.get()})
        if (badge) badge->setEnabled(false);
}

void PvpMessageItem::objEnable() {
    ObjectCache::objEnable();
    // Kept in a member because objDisable has to name the same callback to unsubscribe it.
    newMsg_ = Callback<>::bind(this, &PvpMessageItem::NewMsg);
    transform()->setLocalScale(glm::vec3(1.0f));
    transform()->setLocalPosition(glm::vec3(0.0f));
    LastY = 0;
    // The rows already shown step down; this one starts listening after.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_MSG_NEW), false);
    listening_ = true;
    listenGameEvent(true, GameEvents::EVT_BATTLE_MSG_NEW, newMsg_);
    if (auto* clip = animator.get()) clip->Play("PVPMsg", -1, 0);
}

void PvpMessageItem::objDisable(engine::Transform* poolroot) {
    // The flag pairs each removal with an earlier subscription, so a repeated disable removes
    // nothing twice.
    if (listening_) listenGameEvent(false, GameEvents::EVT_BATTLE_MSG_NEW, newMsg_);
    listening_ = false;
    ObjectCache::objDisable(poolroot);
}

void PvpMessageItem::NewMsg() {
    // A row that arrives during a step makes the step one longer; skipped, the rows would overlap.
    if (isrun) {
        // FixedUpdate aims at LastY - moveDistance, so lowering LastY moves the target in
        // mid-step: with LastY 0 and a distance of 40 it goes from -40 to -80.
        LastY -= moveDistance;
        return;
    }
    const glm::vec3 at = transform()->localPosition();
    LastX = at.x, LastY = at.y, LastZ = at.z;
    isrun = true;
}

void PvpMessageItem::FixedUpdate() {
    if (!isrun) return;
    engine::Transform* own = transform();
    const float target = LastY - moveDistance;
    const float y = own->localPosition().y;
    // With the default values a row falls 40 / 0.8 = 50 units a second. Within 2 units of the
    // target it snaps onto it, so leftovers don't add up over several steps.
    if (std::fabs(y - target) < mistakefloat) {
        own->setLocalPosition({LastX, target, LastZ});
        isrun = false;
        return;
    }
    const auto step = static_cast<float>(engine::Engine::current().clock().deltaTime());
    own->setLocalPosition({LastX, y - moveDistance * step / moveneedtime, LastZ});
}

void PvpMessageItem::playFinished() {
    if (!gameObject()->activeInHierarchy()) return;
    LastX = LastY = LastZ = 0;
    isrun = false;
    // The group is told before the pool takes the row back.
    if (auto* group = msgGroup.get()) group->OnMsgUIPop(this);
    if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(this), true);
}

}  // namespace game
