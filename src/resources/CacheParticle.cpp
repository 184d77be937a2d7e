/*
 * Restores a pooled effect's local pose when it is handed out, and announces its return when the
 * pool takes it back.
 */
#include "resources/CacheParticle.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void CacheParticle::Awake() {
    ObjectCache::Awake();
    mScale = transform()->localScale();
}

void CacheParticle::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalPosition(glm::vec3(0.0f));
    transform()->setLocalRotation(glm::quat(1, 0, 0, 0));
    transform()->setLocalScale(mScale);
}

void CacheParticle::objDisable(engine::Transform* poolroot) {
    // Handlers hear of the return before ObjectCache acts on the object.
    BroadcastMessage(kDespawned, {}, engine::SendMessageOptions::DontRequireReceiver);
    CancelInvoke();
    ObjectCache::objDisable(poolroot);
}

}  // namespace game
