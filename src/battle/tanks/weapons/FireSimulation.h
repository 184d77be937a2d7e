#pragma once
#include <string>
#include <vector>

#include "battle/tanks/weapons/FireControlEx.h"
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class TurretController;

// A test stand that drives the weapon on its object with the numbers set on it. It sets the effect
// volume, so it belongs in test scenes only, never in a battle scene.
class FireSimulation : public engine::Component {
public:
    engine::Ref<engine::Transform> targetParent;
    std::vector<engine::Ref<engine::Transform>> lockTargets;
    FireControlEx::FireBaseData fireBaseData;
    FireControlEx* fireHandle = nullptr;
    TurretController* turretControl = nullptr;
    engine::Transform* mTrans_ = nullptr;
    std::vector<std::string> waitBulletHit_;
    engine::Transform* lockPoint = nullptr;

    void Awake() override;
    void Start() override;
    // The space bar fires: pressed, it starts the weapon; released, it stops it.
    void Update() override;
    void OnDestroy() override;

    // Refreshes the test targets and presses fire.
    void fsFire();
    // Refreshes the test targets from the children of `targetParent`.
    void fsAutoLock();
    void msgBulletHit(std::string bulletId);
    void fsFireReadyCallback() {}

    static void describe(engine::TypeBuilder<FireSimulation>& t);

private:
    Callback<std::string> bulletHit_;
    bool spaceHeld_ = false;
};

// A marker on a model; it does nothing.
class FireTag : public engine::Component {
protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
