#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

// What the pool asks of a pooled object.
class IObjectCache {
public:
    virtual ~IObjectCache() = default;
    virtual void objInit(const std::string& key) = 0;
    virtual void objReset() = 0;
    virtual void objEnable() = 0;
    virtual void objDisable(engine::Transform* poolroot) = 0;
};

// Base of every pooled scene object: the key of its pool and whether it is handed out. Subclasses
// override the obj* operations to reset their own state.
class ObjectCache : public engine::Component, public IObjectCache {
public:
    std::string objKey;
    bool isUsing = false;
    engine::Transform* mTrans = nullptr;  // the object's own transform

    void Awake() override;
    void objInit(const std::string& key) override;
    void objReset() override {}
    void objEnable() override { isUsing = true; }
    // `poolroot` is not used here; the pool passes none.
    void objDisable(engine::Transform* poolroot) override { isUsing = false; }
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override;
};

}  // namespace game
