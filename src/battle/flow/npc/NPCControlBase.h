#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game::protocol {
class RoomBuilding;
}

namespace game {

class GameAvatarControl;
class LockPoint;
class NPCBuilding;
class TurretController;

// The behaviour of a building's model (a tower, a bomber, a trigger, a destructible prop): it turns the
// NPC row's first equipment into the numbers of the model's weapon and answers the building's hooks. The
// fields without a default come with the model.
class NPCControlBase : public engine::Component {
public:
    engine::Ref<FireControlEx> fireControl;          // null for an object that does not fire
    std::vector<engine::Ref<LockPoint>> lockPoints;  // the parts others can lock on
    engine::Ref<engine::Transform> hp_point;         // where the health bar stands; may be null
    bool autoSerachTarget = true;
    engine::Ref<engine::Transform> lockPoint;  // origin of the object's lock rays
    engine::Transform* mTrans = nullptr;
    std::int64_t controlId = 0;  // the user whose client drives the object
    std::string buildingno;      // the NPC row
    engine::Ref<NPCBuilding> ownerNpcBuilding;

    void Awake() override;

    // Runs `done` once the control may be initialised; at once here.
    virtual void npcPrepareStep(std::function<void()> done);
    virtual void npcControlInit(NPCBuilding* npcBuilding,
                                const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                                TurretController* turretControl);
    // The heading the building reports when this client drives it.
    virtual glm::vec3 getDirection() { return glm::vec3(0.0f); }
    // One physics step toward the room's position on the clients that do not drive the building.
    virtual void UpdateMove(GameAvatarControl&) {}
    // True while the object must stay after its building died.
    virtual bool OnDead() { return false; }
    virtual bool canBeLock() { return true; }

    FireControlEx* getFireControl() const { return fireControl.get(); }
    // A "lockRayPoint" object under the own transform, kept in `lockPoint`.
    void InitLockPoint();
    bool canSyncPositionAndRotation() const { return _canSyncPositionAndRotation; }
    void setCanSyncPositionAndRotation(bool value) { _canSyncPositionAndRotation = value; }

    // The weapon numbers of equipment `equipno` for the building `record`: `property` reads a tank
    // property of that equipment ("ui_property_range", ...).
    static FireControlEx::FireBaseData fireBaseData(const std::string& equipno,
                                                    const protocol::RoomBuilding& record,
                                                    bool checkLeftBullet,
                                                    const std::function<float(const std::string&)>& property);

    static void describe(engine::TypeBuilder<NPCControlBase>& t);

protected:
    bool _canSyncPositionAndRotation = true;
};

}  // namespace game
