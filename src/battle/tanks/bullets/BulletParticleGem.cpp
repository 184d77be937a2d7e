#include "battle/tanks/bullets/BulletParticleGem.h"

#include <memory>

#include "battle/flow/FrameHost.h"
#include "battle/tanks/entity/AnchoringGround.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/TankUtils.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"
#include "resources/TemplateLibrary.h"

namespace game {

void BulletParticleGem::loadList(const std::vector<RunTimeParticleData>& list, Loaded done) {
    struct Batch {
        std::vector<engine::GameObject*> effects;
        std::size_t pending = 0;
        bool ok = true;
        Loaded done;
    };
    auto batch = std::make_shared<Batch>();
    batch->effects.resize(list.size(), nullptr);
    batch->pending = list.size();
    batch->done = std::move(done);
    engine::Ref<BulletParticleGem> alive(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const RunTimeParticleData& entry = list[i];
        const std::string name = !entry.prefabName.empty() ? entry.prefabName
                                 : entry.prefabObj         ? entry.prefabObj->name()
                                                           : std::string();
        engine::Ref<engine::GameObject> fallback = entry.prefabObj;
        const auto arrived = [batch, i, fallback](engine::GameObject* loaded) {
            batch->effects[i] = loaded ? loaded : fallback.get();
            if (!batch->effects[i]) batch->ok = false;
            if (--batch->pending == 0) batch->done(batch->ok, batch->effects);
        };
        if (name.empty())
            arrived(nullptr);
        else
            TemplateLibrary::current().load(name, name, arrived);
    }
}

void BulletParticleGem::bpgStart() {
    if (FrameHost::battleEffectsOff()) return;
    isReady = false;
    if (prt_startIds.empty()) return;
    engine::Ref<BulletParticleGem> alive(this);
    loadList(prt_startIds, [alive](bool ok, std::vector<engine::GameObject*> effects) {
        if (!ok || !alive) return;
        const glm::vec3 euler = alive->transform()->eulerAngles();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const engine::Transform* at = alive->prt_startIds[i].attachPoint.get();
            if (effects[i] && at)
                ParticleManager::ptmAttach(effects[i], at->position(), euler,
                                           alive->prt_startIds[i].destroyTime, nullptr);
        }
    });
}

void BulletParticleGem::bpgFly(FlyCallback callback, bool isFocus) {
    if (FrameHost::battleEffectsOff() || (!isFocus && FrameHost::graphicsQualityLow()) ||
        prt_flyIds.empty()) {
        if (callback) callback({});
        return;
    }
    engine::Ref<BulletParticleGem> alive(this);
    loadList(prt_flyIds, [alive, callback](bool ok, std::vector<engine::GameObject*> effects) {
        // A shot cleaned meanwhile gets nothing; a failed load still lets the shot fly, without effects.
        if (!alive || alive->isReady) return;
        if (!ok) {
            if (callback) callback({});
            return;
        }
        std::vector<engine::GameObject*> spawned;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            if (!effects[i]) continue;
            CacheParticle* made = ParticleManager::ptmAttach(effects[i], glm::vec3(0.0f), glm::vec3(0.0f),
                                                             alive->prt_flyIds[i].destroyTime,
                                                             alive->prt_flyIds[i].attachPoint.get());
            if (!made) continue;
            spawned.push_back(made->gameObject());
            alive->particles.emplace_back(made);
        }
        if (callback) callback(spawned);
    });
}

void BulletParticleGem::playImpact(const std::vector<RunTimeParticleData>& list, engine::Transform* target,
                                   bool ground, HitCallback hitCallback) {
    const auto finish = [hitCallback] {
        if (hitCallback) hitCallback();
    };
    if (FrameHost::battleEffectsOff()) return finish();
    std::vector<glm::vec3> at;
    for (const RunTimeParticleData& entry : list) {
        const engine::Transform* where = target ? target : entry.attachPoint.get();
        if (!where) return finish();
        at.push_back(where->position());
    }
    if (list.empty()) return finish();
    engine::Ref<BulletParticleGem> alive(this);
    loadList(list, [alive, list, at, ground, finish](bool ok, std::vector<engine::GameObject*> effects) {
        if (ok && alive)
            for (std::size_t i = 0; i < effects.size(); ++i) {
                if (!effects[i]) continue;
                glm::vec3 position = at[i];
                if (ground || effects[i]->GetComponent<AnchoringGround>())
                    position = TankUtils::tkuGetCurrentGroupPoint(position);
                ParticleManager::ptmAttach(effects[i], position, glm::vec3(0.0f), list[i].destroyTime,
                                           nullptr);
            }
        finish();
    });
}

void BulletParticleGem::bpgClean() {
    isReady = true;
    if (ObjectCachePool* pool = ObjectCachePool::instance())
        for (const auto& effect : particles)
            if (effect) pool->Store(engine::Ref<ObjectCache>(effect.get()), false);
    particles.clear();
}

}  // namespace game
