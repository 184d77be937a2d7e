#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Names an effect of a tank model and where it appears: `particle` is both the bundle and the asset
// name (empty: none); `attachPoint` is the parent of the instance (the owner's transform when unset).
class ParticleHolder : public engine::Component {
public:
    std::string particle;
    engine::Ref<engine::Transform> attachPoint;

    // True when `particle` names an effect. A name is a bundle and asset name, never a path: one with
    // "..", a backslash or a leading "/" names nothing.
    bool namesEffect() const;
    // Loads the effect and makes one active instance under the attach point (else under `fallbackParent`)
    // at local position zero, then calls back with it; with null when the load failed. Nothing is called
    // once `owner` is gone.
    void spawn(engine::Component& owner, engine::Transform* fallbackParent,
               std::function<void(engine::GameObject*)> done) const;

    static void describe(engine::TypeBuilder<ParticleHolder>& t);

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
