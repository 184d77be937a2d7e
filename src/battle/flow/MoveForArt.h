#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ChassisController;
class TurretController;

// Drives a tank model placed by hand in a scene of its own with the game's stick, for looking at a
// model without login, room or network: it brings its own loader and audio manager, puts the follow
// camera on the main camera and moves the model itself, the body following the turret as in the simple
// scheme. Only a scene's data attaches it; nothing in the game adds it.
class MoveForArt : public engine::Component {
public:
    float moveSpeed = 5;            // world units per second
    float turretRoateSpeed = 90;    // turret and camera, degrees per second
    float chassisRotateSpeed = 90;  // degrees per second
    engine::Ref<ChassisController> chassisControl;
    engine::Ref<TurretController> turretControl;
    float bodySize = 0;  // how far ahead of a track the obstacle test looks
    engine::Transform* mTrans = nullptr;
    engine::Ref<engine::Transform> leftTrackRayCaster, rightTrackRayCaster;
    engine::Ref<engine::GameObject> cameraPoint;
    float hAccTime = 0, hReachTime = 0;
    float lastH = 0, lastV = 0;  // the last stick, h mirrored while reversing
    float hDir = 0, chassisDir = 0;
    bool useBack = false;
    float speedTest = 2;  // rate of the speed smoothing
    float cRotateLerpTime = 1, mAccTime_ = 0.25f;
    float lastSpeed_ = 0;  // the smoothed speed, -1 to 1; negative reverses

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One driving step; false when the model has nothing to drive.
    bool move3();
    // Whether the step (in the chassis's axes) is clear ahead of (or behind) both track rays; false
    // while a ray point is missing.
    bool tnkCanMove(bool isBackMove, const glm::vec3& step);

    static void describe(engine::TypeBuilder<MoveForArt>& t) {
        t.field("moveSpeed", &MoveForArt::moveSpeed)
            .field("turretRoateSpeed", &MoveForArt::turretRoateSpeed)
            .field("chassisRotateSpeed", &MoveForArt::chassisRotateSpeed)
            .field("cameraPoint", &MoveForArt::cameraPoint)
            .field("leftTrackRayCaster", &MoveForArt::leftTrackRayCaster)
            .field("rightTrackRayCaster", &MoveForArt::rightTrackRayCaster);
    }

private:
    bool ready_ = false;  // the model has its controllers and box; set up at start
};

}  // namespace game
