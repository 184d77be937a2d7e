#pragma once
#include <glm/vec3.hpp>

#include "core/ObjectCache.h"
#include "engine/TypeRegistry.h"

namespace game {

// A pooled effect object: back to its first local scale, at its parent's origin, on every reuse.
class CacheParticle : public ObjectCache {
public:
    // Sent to the effect object and its children when the effect service hands it out, and when the
    // pool takes it back.
    static constexpr const char* kSpawned = "OnSpawned";
    static constexpr const char* kDespawned = "OnDespawned";
    glm::vec3 mScale{1.0f};

    void Awake() override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<CacheParticle>& t) {}
};

// What receives an effect placed by effect id.
class IParticleOwner {
public:
    virtual ~IParticleOwner() = default;
    virtual void ipoSetParticle(engine::GameObject* particle) = 0;
};

}  // namespace game
