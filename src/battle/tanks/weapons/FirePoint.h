#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A muzzle that keeps one display shell ("prt_item_2001") loaded and shoots it at a target. Nothing
// reloads by itself: the next `frpReady` does.
class FirePoint : public engine::Component {
public:
    static constexpr const char* kShellAsset = "prt_item_2001";

    engine::Ref<engine::GameObject> readyBulletObj;
    engine::Transform* mTrans_ = nullptr;
    bool canReady_ = true;  // no shell has finished loading

    void Awake() override;
    void Start() override { frpReady(); }

    void frpReady();
    void frpShoot(engine::Transform* target);

    static void describe(engine::TypeBuilder<FirePoint>&) {}
};

}  // namespace game
