#pragma once
#include <memory>

#include "battle/flow/npc/NPCControlBase.h"

namespace engine {
class Collider;
}

namespace game {

// A one-shot building: on the client that drives it, it fires once when an enemy tank of the player
// enters its trigger volume. It cannot be locked on.
class TriggerAttackNPC : public NPCControlBase {
public:
    static constexpr int kTankLayer = 14;

    bool isTrigger = false;  // it has fired

    void npcControlInit(NPCBuilding* npcBuilding, const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                        TurretController* turretControl) override;
    bool canBeLock() override { return false; }
    void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter(other); }
    void onTriggerEnter(engine::Collider& other);

    static void describe(engine::TypeBuilder<TriggerAttackNPC>& t) { t.inherit<NPCControlBase>(); }
};

}  // namespace game
