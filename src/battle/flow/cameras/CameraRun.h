/*
 * Declares an orbiting camera driven by a game event, frame updates and UI drag events, and a
 * second component that only stores settings. In CameraRun the ready event fills in the
 * references, after which Update and the drag handlers share the distance, the look-at point and
 * the isrun flag. The describe functions register the tunable fields by name.
 */
#pragma once
#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The garage camera: once the garage tank's model is ready it orbits the "TankPoint" object slowly;
// dragging turns it around the tank and the scroll wheel zooms.
class CameraRun : public engine::Component,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
public:
    static constexpr float kAutoTurnSpeed = 20.0f;  // degrees per second

    // Empty until msgPlayerReady finds the object; Update and OnDrag return early without it.
    engine::Ref<engine::GameObject> target;
    float MouseWheelSensitivity = 1.0f;
    // The minimum must not exceed the maximum, since both go to std::clamp.
    float MouseZoomMin = 1.0f;
    float MouseZoomMax = 5.0f;
    // Applied on wheel input and drags; the automatic orbit does not read it.
    float normalDistance = 1.2f;
    bool isrun = true;
    // Unit direction from CameraTarget to the camera, refreshed on wheel input.
    glm::vec3 normalized{0.0f};
    // Multiplied by the mouse axis and then by 0.02: an axis value of 1 turns 5 degrees sideways
    // and 2.4 degrees up or down.
    float xSpeed = 250.0f, ySpeed = 120.0f;
    // Pitch limits in degrees; negative values look up, positive ones down.
    int yMinLimit = -20, yMaxLimit = 80;
    // Caps on axis times speed before the 0.02 factor, so 250 allows at most 5 degrees per drag
    // event.
    float xmaxspeed = 250.0f, ymaxspeed = 250.0f;
    // Here x is the yaw and y the pitch, the reverse of their places in the Euler vector.
    float x = 0.0f, y = 0.0f;
    engine::Ref<engine::Transform> cameratran;
    bool initisrun = true;
    // A copy of the target's position, taken at the ready event and on each drag; Update zooms
    // towards it and looks at it.
    glm::vec3 CameraTarget{0.0f};

    CameraRun();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void msgPlayerReady();

    // Brings the angle into [-360, 360] by one turn, then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);

    static void describe(engine::TypeBuilder<CameraRun>& t) {
        t.field("MouseWheelSensitivity", &CameraRun::MouseWheelSensitivity)
            .field("MouseZoomMin", &CameraRun::MouseZoomMin)
            .field("MouseZoomMax", &CameraRun::MouseZoomMax)
            .field("normalDistance", &CameraRun::normalDistance)
            .field("isrun", &CameraRun::isrun)
            .field("xSpeed", &CameraRun::xSpeed)
            .field("ySpeed", &CameraRun::ySpeed)
            .field("yMinLimit", &CameraRun::yMinLimit)
            .field("yMaxLimit", &CameraRun::yMaxLimit)
            .field("xmaxspeed", &CameraRun::xmaxspeed)
            .field("ymaxspeed", &CameraRun::ymaxspeed)
            .method("msgPlayerReady", &CameraRun::msgPlayerReady);
    }

private:
    // Kept as a member so that Awake and OnDestroy pass the same callback when adding and removing
    // the listener.
    Callback<> ready_;
    bool listening_ = false;
};

// The settings of an older orbit camera; it has no behaviour.
class CameraRunold : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float MouseWheelSensitivity = 1.0f;
    // Whole numbers here, unlike the float limits of CameraRun.
    int MouseZoomMin = 1;
    int MouseZoomMax = 5;
    float normalDistance = 1.0f;
    bool isrun = true;
    glm::vec3 normalized{0.0f};
    float xSpeed = 250.0f, ySpeed = 120.0f;
    int yMinLimit = -20, yMaxLimit = 80;
    float x = 0.0f, y = 0.0f;
    glm::vec3 CameraTarget{0.0f};

    static void describe(engine::TypeBuilder<CameraRunold>& t) {
        t.field("MouseWheelSensitivity", &CameraRunold::MouseWheelSensitivity)
            .field("MouseZoomMin", &CameraRunold::MouseZoomMin)
            .field("MouseZoomMax", &CameraRunold::MouseZoomMax)
            .field("normalDistance", &CameraRunold::normalDistance)
            .field("isrun", &CameraRunold::isrun)
            .field("xSpeed", &CameraRunold::xSpeed)
            .field("ySpeed", &CameraRunold::ySpeed)
            .field("yMinLimit", &CameraRunold::yMinLimit)
            .field("yMaxLimit", &CameraRunold::yMaxLimit);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
