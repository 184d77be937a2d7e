#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Errors.h"
#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One pool: the free objects of a key (last stored on top) and the template new ones are made from.
// The stack may hold objects the engine destroyed meanwhile (a level change); taking skips them.
class PoolCacheInfo {
public:
    PoolCacheInfo(std::string key, engine::GameObject* templateObj, engine::Transform* root);

    ObjectCache* New(engine::Transform* parent, const glm::vec3& localposition);
    void Store(ObjectCache& obj);
    // Destroys every free object.
    void Release();
    void checkCache() {}

    bool hasLiveObject() const;

    std::string key;
    std::vector<engine::Ref<ObjectCache>> objects;
    engine::Ref<engine::GameObject> templateObj;
    float lastUseTime_ = 0;  // engine time of the last store, -1 after a take
    engine::Ref<engine::Transform> root;
};

// Keeps scene objects that are expensive to make (list items, toasts, effects, bullets) for reuse,
// filed by key. One per application, on the persistent root object.
class ObjectCachePool : public engine::Component {
public:
    // The live pool; null before it starts or after it is destroyed.
    static ObjectCachePool* instance() { return instance_.get(); }

    // Hands out a free object of the key, or a new one from `templateObj`, attached under `parent`
    // (when given) at `localposition` and active.
    engine::GameObject* ocpNew(const std::string& key, engine::GameObject* templateObj,
                               engine::Transform* parent, const glm::vec3& localposition);
    template <class T>
    T* ocpNew(const std::string& key, engine::GameObject* templateObj, engine::Transform* parent,
              const glm::vec3& localposition) {
        ObjectCache* obj = take(key, templateObj, parent, localposition);
        if (auto* typed = dynamic_cast<T*>(obj)) return typed;
        throw InvalidOperationError("Pooled object of key \"" + key + "\" is not of the requested class");
    }
    ObjectCache* ocpNewDefault(const std::string& key, engine::GameObject* templateObj,
                               engine::Transform* parent, const glm::vec3& localposition);

    // Gives an object back to its pool; false when it is gone, not handed out or its key has no pool, and
    // then it is destroyed when `failedFocusDestroy` is set.
    bool Store(engine::Ref<ObjectCache> go, bool failedFocusDestroy);

    // Destroys every free object and forgets every pool.
    void ocpRelease();
    void ocpCheck();

    void Awake() override;

private:
    ObjectCache* take(const std::string& key, engine::GameObject* templateObj, engine::Transform* parent,
                      const glm::vec3& localposition);

    static inline engine::Ref<ObjectCachePool> instance_;
    std::unordered_map<std::string, std::unique_ptr<PoolCacheInfo>> pools_;
    engine::Transform* mTrans_ = nullptr;
};

}  // namespace game
