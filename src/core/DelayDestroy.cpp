/*
 * Enabling the object schedules `release` by name and disabling it cancels the call, so a pooled
 * object that shows again gets the full delay.
 */
#include "core/DelayDestroy.h"

#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"

namespace game {

void DelayDestroy::Awake() {
    objName = name();
}

void DelayDestroy::OnEnable() {
    Invoke("release", delayTime);
}

void DelayDestroy::OnDisable() {
    CancelInvoke();
}

void DelayDestroy::OnDestroy() {
    CancelInvoke();
}

void DelayDestroy::release() {
    if (!isCache) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Without a pool the object is left as it is.
    if (auto* pool = ObjectCachePool::instance()) pool->Store(GetComponent<ObjectCache>(), false);
}

}  // namespace game
