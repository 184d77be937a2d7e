#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A lock marker: the main one slides along the own barrel's line on screen and shows whether the
// locked target is within the own weapon's reach; the follow one follows the last locked target.
class UILock : public engine::Component {
public:
    // The reach without an own tank or fire control.
    static constexpr int kNoReach = 999;

    engine::Ref<engine::ui::Image> unLockImg;
    engine::Ref<engine::ui::Image> attackImgs;
    std::vector<engine::Ref<engine::ui::Image>> lockedImgs;
    engine::Ref<engine::ui::Image> lockedCenter;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Text> lockDistance;
    bool isLocked = false;
    float lastTargetTime = 0;
    glm::vec3 oldPostion{0.0f}, tmpPos{0.0f}, tmpPos1{0.0f}, tmpPos2{0.0f};

    engine::GameObject* markerObject() const;
    // `distance` in world units: the marker reads it in whole metres, ten to a unit (a tank's length,
    // under one unit, reads as metres rather than 0).
    void OnLock(float distance, bool isReloading);
    void OnUnLock(bool isReload);
    void OnDisableFire();
    void OnUpdate(engine::Transform* firePointTran, engine::Transform* targetTrans);
    void OnUpdateFollow(engine::Transform* targetTrans);

    static void describe(engine::TypeBuilder<UILock>& t);

private:
    // A world point in the marker's parent space; moves the marker there.
    glm::vec3 toLocal(const glm::vec3& world);
    void showLocked(bool shown);
    void playIfActive(const char* state);
};

}  // namespace game
