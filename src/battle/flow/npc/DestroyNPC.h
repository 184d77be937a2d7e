#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/npc/NPCControlBase.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// One effect and sound of a prop's destruction, on a child of the prop's model.
class DestroyParticle : public engine::Component {
public:
    std::string particleBundleName;
    engine::Ref<engine::Transform> target;  // where it plays; the prop itself when unset
    std::string audioKey;

    static void describe(engine::TypeBuilder<DestroyParticle>& t) {
        t.field("particleBundleName", &DestroyParticle::particleBundleName)
            .field("target", &DestroyParticle::target)
            .field("audioKey", &DestroyParticle::audioKey);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

// A destructible prop: touched by the player's tank, by a tank or building this client drives, or by a
// bullet of one of them, it plays its destruction once and reports it to the room as a building fire
// without bullets. Never a lock target.
class DestroyNPC : public NPCControlBase {
public:
    std::vector<engine::Ref<DestroyParticle>> destroyParciles;
    engine::Ref<engine::Animator> destroyAnimator;
    engine::Ref<engine::GameObject> destroyGameObject;  // shown when destroyed
    engine::Ref<engine::GameObject> curGameObject;      // hidden when destroyed
    std::string animationKey;
    float destroyEffectTime = 0;
    bool destroyHold = false;  // the object stays after its destruction

    std::int64_t buildingId = 0;
    bool isTriggerDestroy = false;
    bool isAnimationFinished = false;
    bool isDestroy = false;

    void npcControlInit(NPCBuilding* npcBuilding, const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                        TurretController* turretControl) override;
    bool canBeLock() override { return false; }
    bool OnDead() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Whether the owner of a touch is this client's: the player, or a member or building it drives.
    static bool isPlayerEnter(std::int64_t ownerId);
    void OnTriggerDestroy();
    void _DeadDestroy();

    static void describe(engine::TypeBuilder<DestroyNPC>& t);
};

}  // namespace game
