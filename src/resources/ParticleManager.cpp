/*
 * Attaches particle effects and takes them back by handle, through tables that live in
 * `ParticleEffects`. Handles are drawn from one counter; the calls that load a template first
 * return theirs without waiting and keep it in `loading_` until the template answers. The answer
 * then places the effect and records it in `patHandle_`, unless `ptmPop` has meanwhile put the
 * handle in `poppedEarly_`. Effects made through `place` come from the object pool and are offered
 * back to it on a pop, while those attached by effect id are plain copies.
 */
#include "resources/ParticleManager.h"

#include <fmt/format.h>

#include "core/DelayDestroyManual.h"
#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataParticle.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/CacheParticle.h"
#include "resources/TemplateLibrary.h"

namespace game {

CacheParticle* ParticleManager::place(engine::GameObject* prefab, glm::vec3 spawnPos, glm::vec3 euler,
                                      engine::Transform* target) {
    auto* pool = ObjectCachePool::instance();
    if (!pool) return nullptr;
    // The component is added to the template itself, so that copies made from it carry it too and
    // the pool can hand them out as `CacheParticle`.
    if (!prefab->GetComponent<CacheParticle>()) prefab->AddComponent<CacheParticle>();
    auto* effect = pool->ocpNew<CacheParticle>(prefab->name(), prefab, nullptr, glm::vec3(0.0f));
    engine::Transform* t = effect->transform();
    if (target) {
        // Under a target the template's own local position and rotation apply; `spawnPos` and
        // `euler` are not used.
        t->SetParent(target, false);
        t->setLocalPosition(prefab->transform()->localPosition());
        t->setLocalRotation(prefab->transform()->localRotation());
    } else {
        t->setPosition(spawnPos);
        t->setEulerAngles(euler);
    }
    effect->BroadcastMessage(CacheParticle::kSpawned, {}, engine::SendMessageOptions::DontRequireReceiver);
    return effect;
}

void ParticleManager::timedReturn(CacheParticle& effect, float delay, std::uint32_t handle) {
    auto* ddm = effect.GetComponent<DelayDestroyManual>();
    // With a delay of 0 no timer is added, so this call sets no end for the effect. An effect that
    // already carries a timer has it started with the new delay and handle, even when the delay is
    // 0.
    if (delay != 0 && !ddm) ddm = effect.gameObject()->AddComponent<DelayDestroyManual>();
    if (!ddm) return;
    ddm->isCache = true;
    ddm->ddmStart(delay, handle);
}

CacheParticle* ParticleManager::ptmAttach(engine::GameObject* prefab, glm::vec3 spawnPos, glm::vec3 euler,
                                          float delay, engine::Transform* target) {
    if (!prefab) {
        Logger::LogWarning("Attempt attach empty particle", "yellow");
        return nullptr;
    }
    ++ParticleEffects::current().indentifyId;
    CacheParticle* effect = place(prefab, spawnPos, euler, target);
    // Handle 0 stands for no registration: this overload gives its caller the effect itself and
    // leaves `patHandle_` alone.
    if (effect) timedReturn(*effect, delay, 0);
    return effect;
}

std::uint32_t ParticleManager::ptmAttachByPrefab(engine::GameObject* prefab, glm::vec3 spawnPos,
                                                 glm::vec3 euler, float delay, engine::Transform* target) {
    if (!prefab) {
        Logger::LogWarning("Attempt attach empty particle", "yellow");
        return 0;
    }
    auto& fx = ParticleEffects::current();
    const std::uint32_t handle = ++fx.indentifyId;
    CacheParticle* effect = place(prefab, spawnPos, euler, target);
    if (!effect) return 0;
    fx.patHandle_[handle] = engine::Ref<engine::GameObject>(effect->gameObject());
    // The timed return names this effect's own handle, so it forgets this one and no other.
    timedReturn(*effect, delay, handle);
    return handle;
}

std::uint32_t ParticleManager::ptmAttach(const std::string& name, glm::vec3 spawnPos, glm::vec3 euler,
                                         float delay, engine::Transform* target, bool targetExist) {
    auto& fx = ParticleEffects::current();
    const std::uint32_t handle = ++fx.indentifyId;
    engine::Ref<engine::Transform> targetRef(target);
    // Entered before the load is asked for: if the template answers at once, the callback must
    // find the handle here to remove it, or it would stay listed as loading.
    fx.loading_.insert(handle);
    TemplateLibrary::current().load(
        name, name,
        [handle, spawnPos, euler, delay, targetRef, targetExist, name](engine::GameObject* prefab) {
            auto& fx = ParticleEffects::current();
            fx.loading_.erase(handle);
            // Popped while loading, so nothing is placed. Handle 7 popped early sits in both sets,
            // leaves both here, and no effect is made for it.
            if (fx.poppedEarly_.erase(handle)) return;
            if (!prefab) {
                Logger::Log(fmt::format("ptmAttach -> particleId{0} is null", name), "white");
                return;
            }
            // `targetExist` separates a target lost during the load from one that was never given;
            // when it is false, a null target means placing at `spawnPos`.
            if (targetExist && !targetRef) {
                Logger::Log("ptmAttach -> target is null", "white");
                return;
            }
            CacheParticle* effect = place(prefab, spawnPos, euler, targetRef.get());
            if (!effect) return;
            fx.patHandle_[handle] = engine::Ref<engine::GameObject>(effect->gameObject());
            timedReturn(*effect, delay, handle);
        });
    return handle;
}

std::uint32_t ParticleManager::ptmAttach(const std::string& effectId, bool follow, IParticleOwner* owner) {
    auto& fx = ParticleEffects::current();
    // The effect table ("particle_res") is read like every other game-data table; an id it lacks, or a
    // client without game data, attaches nothing.
    std::optional<ParticleInfo> row;
    try {
        row = DataAccessor::instance().tutGetParticle()->ptcGetParticle(effectId);
    } catch (const std::exception&) {
        row.reset();
    }
    const std::uint32_t handle = ++fx.indentifyId;
    // This handle is in neither `loading_` nor `patHandle_`, so a later pop of it does nothing.
    if (!row) return handle;
    const ParticleInfo info = *row;
    // A resource id that has no path on record is used as the path itself.
    const std::string path = DataAccessor::instance().resGetResPath(info.resId).value_or(info.resId);
    fx.loading_.insert(handle);
    TemplateLibrary::current().load({}, path, [handle, info, follow, owner](engine::GameObject* prefab) {
        auto& fx = ParticleEffects::current();
        fx.loading_.erase(handle);
        if (fx.poppedEarly_.erase(handle) || !prefab) return;
        engine::GameObject* made = engine::Object::Instantiate(*prefab);
        made->SetActive(true);
        // The mount's position is read once, here; the effect is not parented to it.
        if (follow)
            if (engine::GameObject* mount = engine::GameObject::Find(info.hp))
                made->transform()->setPosition(mount->transform()->position() + info.offset);
        // Registered too, so that a pop of this handle takes the effect away.
        fx.patHandle_[handle] = engine::Ref<engine::GameObject>(made);
        if (info.destroyTime != 0) {
            auto* ddm = made->AddComponent<DelayDestroyManual>();
            ddm->ddmStart(info.destroyTime, handle);
        }
        if (owner) owner->ipoSetParticle(made);
    });
    return handle;
}

CacheParticle* ParticleManager::ptmGetParticleObj(std::uint32_t handle) {
    auto& fx = ParticleEffects::current();
    auto it = fx.patHandle_.find(handle);
    return it == fx.patHandle_.end() || !it->second ? nullptr : it->second->GetComponent<CacheParticle>();
}

void ParticleManager::ptmPop(std::uint32_t handle) {
    if (handle == 0) return;
    auto& fx = ParticleEffects::current();
    auto it = fx.patHandle_.find(handle);
    if (it == fx.patHandle_.end()) {
        // Issued but not placed yet: its load is still under way.
        if (fx.loading_.contains(handle)) fx.poppedEarly_.insert(handle);
        return;
    }
    // Copied out first, because the erase makes `it` invalid.
    engine::Ref<engine::GameObject> effect = it->second;
    fx.patHandle_.erase(it);
    if (!effect) return;
    auto* cache = effect->GetComponent<CacheParticle>();
    auto* pool = ObjectCachePool::instance();
    if (!cache || !pool || !pool->Store(engine::Ref<ObjectCache>(cache), false)) {
        // Effects placed by effect id are not pooled; they go.
        if (!cache) engine::Object::Destroy(effect.get());
    }
}

}  // namespace game
