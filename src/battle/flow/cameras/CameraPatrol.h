#pragma once
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "core/CameraPatrolService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Moves the main camera between the named viewpoints of a scene: the direct children of its own
// object, each child's position and Euler angles a camera pose. A move glides from where the camera is,
// optionally levelling a downward-tilted camera first, and calls back once the camera has arrived or
// has come within a given distance. A debug panel lists the viewpoints as buttons.
class CameraPatrol : public engine::Component {
public:
    static inline CameraPatrol* instance = nullptr;

    float switchSpeed = 0.05f;
    bool isNeedUpCamera = false;
    bool isFirstStep = true;
    bool isDebug = false;
    glm::vec2 scrollPos{0.0f};

    ~CameraPatrol() override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    // Glides to the viewpoint at `moveSpeed` (0: jumps there); `cbFunc` fires on arrival or once the
    // camera is within `cbDiantace`. An unknown viewpoint is logged and changes nothing.
    void cmpLookAt(const std::string& cameraName, float moveSpeed, float cbDiantace, Callback<> cbFunc,
                   bool isAutoUp);
    // Puts the camera on the current viewpoint at once and fires the callback.
    void cmpReset();
    // Stops the move; the callback stays pending.
    void cmpStop() { isDirty_ = false; }
    bool cmpIsRunning() const { return isDirty_; }
    void impMoveFinished() { fireCallback(); }
    static void cameraMoveFinished();

    const std::string& curCameraName() const { return curCameraName_; }
    const std::map<std::string, engine::Ref<engine::GameObject>>& cameraObjects() const {
        return cameraObjects_;
    }

    static void describe(engine::TypeBuilder<CameraPatrol>& t) {
        t.field("isDebug", &CameraPatrol::isDebug)
            .method("impMoveFinished", &CameraPatrol::impMoveFinished)
            .method("cmpReset", &CameraPatrol::cmpReset)
            .method("cmpStop", &CameraPatrol::cmpStop);
    }

private:
    void fireCallback();
    void drawDebugPanel();
    // The part of the way still to go: 1 at the start, 0 on the viewpoint; 1 for a move without a way.
    float remainingFraction(float distance) const;

    std::map<std::string, engine::Ref<engine::GameObject>> cameraObjects_;
    std::string curCameraName_;
    engine::Ref<engine::Transform> targetTransform_;
    engine::Ref<engine::Transform> startTransform_;
    bool isDirty_ = false;
    float maxDistance_ = 0.0f;
    Callback<> cbFunc_;
    float cbFuncDistance_ = 0.0f;
};

// The layers below stop the scene's patrol when they release a level.
class CameraPatrolStopper final : public CameraPatrolService {
public:
    void stopCameraPatrol() override {
        if (CameraPatrol::instance) CameraPatrol::instance->cmpStop();
    }
};

}  // namespace game
