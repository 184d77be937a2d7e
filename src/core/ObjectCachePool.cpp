/*
 * Hands out scene objects by key and takes them back, so a stored object is reused before its
 * template is copied again. ObjectCachePool finds or makes the PoolCacheInfo of a key, which holds
 * references to the free objects; those handed out are not listed. The object itself carries
 * objKey and isUsing, which tell Store where it belongs and whether it may go back.
 */
#include "core/ObjectCachePool.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

PoolCacheInfo::PoolCacheInfo(std::string poolKey, engine::GameObject* templ, engine::Transform* poolRoot)
    : key(std::move(poolKey)), templateObj(templ), root(poolRoot) {}

bool PoolCacheInfo::hasLiveObject() const {
    return std::any_of(objects.begin(), objects.end(), [](const auto& o) { return static_cast<bool>(o); });
}

ObjectCache* PoolCacheInfo::New(engine::Transform* parent, const glm::vec3& localposition) {
    ObjectCache* obj = nullptr;
    // The object stored last is taken first, and references to destroyed objects are dropped on
    // the way.
    while (!obj && !objects.empty()) {
        obj = objects.back().get();
        objects.pop_back();
    }
    if (obj) {
        if (parent) obj->transform()->setRotation(parent->rotation());
        obj->objEnable();
    } else {
        if (!templateObj)
            throw InvalidOperationError("Pool \"" + key + "\" has no template to make objects from");
        engine::GameObject* made = engine::Object::Instantiate(*templateObj);
        obj = made->GetComponent<ObjectCache>();
        if (!obj) {
            // The copy is already in the scene, so it is destroyed before the error is raised.
            engine::Object::DestroyImmediate(made);
            throw InvalidOperationError("Template of pool \"" + key + "\" carries no ObjectCache");
        }
        // objInit sets the key and calls objEnable itself; a reused object still has its key and
        // needs objEnable alone.
        obj->objInit(key);
    }
    if (parent) obj->transform()->SetParent(parent, false);
    obj->transform()->setLocalPosition(localposition);
    obj->gameObject()->SetActive(true);
    lastUseTime_ = -1;
    return obj;
}

void PoolCacheInfo::Store(ObjectCache& obj) {
    lastUseTime_ = static_cast<float>(obj.gameObject()->engine().clock().time());
    obj.objDisable(nullptr);
    obj.transform()->SetParent(nullptr, false);
    if (obj.gameObject()->activeInHierarchy()) obj.gameObject()->SetActive(false);
    objects.emplace_back(&obj);
}

void PoolCacheInfo::Release() {
    // Touches free objects only. With three live ones the log counts down left 2, 1, 0; dead
    // references are dropped without a line.
    while (!objects.empty()) {
        ObjectCache* obj = objects.back().get();
        objects.pop_back();
        if (!obj) continue;
        obj->objDisable(nullptr);
        engine::Object::Destroy(obj->gameObject());
        Logger::Log(fmt::format("Pool Cache Info -> {0} clean 1, left {1}.", key, objects.size()), "white");
    }
}

void ObjectCachePool::Awake() {
    // A second pool component destroys its own object and leaves the first one in place.
    if (instance_) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject* cachePool = gameObject()->engine().createObject("CachePool");
    cachePool->transform()->SetParent(transform(), false);
    mTrans_ = cachePool->transform();
}

ObjectCache* ObjectCachePool::take(const std::string& key, engine::GameObject* templateObj,
                                   engine::Transform* parent, const glm::vec3& localposition) {
    auto it = pools_.find(key);
    // A pool whose free objects are all gone starts over with this call's template.
    if (it == pools_.end() || !it->second->hasLiveObject()) {
        auto pool = std::make_unique<PoolCacheInfo>(key, templateObj, mTrans_);
        it = pools_.insert_or_assign(key, std::move(pool)).first;
    }
    return it->second->New(parent, localposition);
}

engine::GameObject* ObjectCachePool::ocpNew(const std::string& key, engine::GameObject* templateObj,
                                            engine::Transform* parent, const glm::vec3& localposition) {
    // take raises when it cannot supply an object, so its result needs no null check.
    return take(key, templateObj, parent, localposition)->gameObject();
}

ObjectCache* ObjectCachePool::ocpNewDefault(const std::string& key, engine::GameObject* templateObj,
                                            engine::Transform* parent, const glm::vec3& localposition) {
    return take(key, templateObj, parent, localposition);
}

bool ObjectCachePool::Store(engine::Ref<ObjectCache> go, bool failedFocusDestroy) {
    ObjectCache* obj = go.get();
    if (!obj) return false;
    // PoolCacheInfo::Store clears isUsing through objDisable, so storing the same object twice
    // fails here and it is not listed as free twice.
    if (obj->isUsing) {
        auto it = pools_.find(obj->objKey);
        if (it != pools_.end()) {
            it->second->Store(*obj);
            return true;
        }
    }
    if (failedFocusDestroy) engine::Object::Destroy(obj->gameObject());
    return false;
}

void ObjectCachePool::ocpRelease() {
    for (auto& [key, pool] : pools_) pool->Release();
    // Objects still handed out now have no pool: unless their key is taken again first, Store
    // returns false for them and destroys them if asked to.
    pools_.clear();
}

void ObjectCachePool::ocpCheck() {
    for (auto& [key, pool] : pools_) pool->checkCache();
}

}  // namespace game
