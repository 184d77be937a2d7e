#pragma once
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Keeps a UI element over a point of the scene as the own tank sees it: scaled by distance, held
// inside a circle while ahead of the turret, pinned to the screen's edge ellipse while beside or behind.
class UIScreenFollow3D : public engine::Component {
public:
    enum class FollowType { FT_ALL = 0, FT_SCREEN_OUT = 1, FT_SCREEN_IN = 2 };

    engine::Ref<engine::Transform> targetTrans;
    glm::vec3 destPosition{0.0f};
    glm::vec3 offset{0.0f};
    FollowType followType = FollowType::FT_ALL;
    bool isFaceCamera = false;
    engine::Ref<engine::GameObject> rootObj;
    float limitDistance = 1;
    float maxScaleDistance = 7;
    float minScale = 0.5f;
    float maxScale = 1.2f;
    float moveSpeed = 10;
    glm::vec2 screenSize{0.0f};
    glm::vec2 halfScreen{0.0f};
    engine::Ref<engine::Transform> playerTrans;
    bool isCurShow = true;
    float tmpDistance = 0;
    std::int64_t targetId = 0;

    bool uifSetTarget(engine::Transform* target, bool onlySetDiffId);
    engine::Transform* getPlayerTrans();
    // Where the ray from the screen's centre toward (x, y) meets the edge ellipse of half axes `half`.
    // Straight ahead or behind (x = 0) it is the top or bottom edge.
    static glm::vec2 edgePoint(float x, float y, glm::vec2 half);
    // The element's scale at a distance from the own tank.
    float scaleAt(float distance) const;

    void Awake() override;
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<UIScreenFollow3D>& t);

private:
    void showRoot(bool shown);
};

}  // namespace game
