#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A plain damped follower that keeps the main camera behind and above a target. When the target turns
// to face the camera, the camera keeps its own yaw instead of swinging around.
class CameraFollow : public engine::Component {
public:
    static inline CameraFollow* instace = nullptr;

    int height = 4;
    int distance = 20;
    float rotationDamping = 3.0f;
    float heightDamping_ = 2.0f;
    engine::Ref<engine::Transform> cameraTrans_;
    engine::Ref<engine::Transform> mTrans_;
    engine::Ref<engine::GameObject> target;

    ~CameraFollow() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void cmfSetCamera(engine::Transform* cameraTrans);
    void cmfSetTarget(engine::GameObject* go);

    static void describe(engine::TypeBuilder<CameraFollow>& t) {
        t.field("height", &CameraFollow::height)
            .field("distance", &CameraFollow::distance)
            .field("rotationDamping", &CameraFollow::rotationDamping)
            .field("heightDamping_", &CameraFollow::heightDamping_)
            .field("target", &CameraFollow::target);
    }
};

}  // namespace game
