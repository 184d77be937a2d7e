#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Ref.h"
#include "ui/UITweenRunner.h"

namespace engine {
class Transform;
}

namespace game {

// Turns each listed object by its Euler step every frame while the tween runs.
class UITweenRotate : public UITweenRunner {
public:
    struct RotateInfo {
        engine::Ref<engine::Transform> obj;
        glm::vec3 dir{0.0f};
    };
    std::vector<RotateInfo> rotateInfo;

    void TweenTick(float floatPercentage) override;

    static void describe(engine::TypeBuilder<UITweenRotate>& t) { t.inherit<UITweenRunner>(); }
};

}  // namespace game
