/*
 * Runs a one-shot timer that ends in one of three ways: a non-zero `particleId` releases that
 * effect, a pooled object goes back to the pool, and otherwise the object is destroyed.
 */
#include "core/DelayDestroyManual.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "core/ResourceService.h"
#include "engine/GameObject.h"

namespace game {

void DelayDestroyManual::Awake() {
    objName = name();
    objCache = GetComponent<ObjectCache>();
}

void DelayDestroyManual::ddmStart(float delayTime, std::uint32_t id) {
    CancelInvoke();
    particleId = id;
    Invoke("release", delayTime);
}

void DelayDestroyManual::OnDisable() {
    CancelInvoke("release");
}

void DelayDestroyManual::OnDestroy() {
    CancelInvoke("release");
    releaseEffect();  // the object is going already; only the effect still needs its release
}

bool DelayDestroyManual::releaseEffect() {
    if (particleId == 0) return false;
    Services::current().get<ResourceService>().releaseParticle(particleId);
    // Zeroing the id makes the release happen once: after the timer has released the effect,
    // OnDestroy finds 0 and does nothing more.
    particleId = 0;
    return true;
}

void DelayDestroyManual::release() {
    if (releaseEffect()) return;
    if (isCache) {
        if (!objCache) objCache = GetComponent<ObjectCache>();
        if (objCache) {
            if (auto* pool = ObjectCachePool::instance()) pool->Store(objCache, false);
            return;
        }
        Logger::Log(fmt::format(" DelayDestoryManual----> {0}", objName), "red");
    } else {
        Logger::Log(fmt::format("<color=red> DelayDestoryManual----> {0}</color>", objName), "red");
    }
    // Reached by an object that is not pooled, and by one marked `isCache` that has no ObjectCache
    // component.
    engine::Object::Destroy(gameObject());
}

}  // namespace game
