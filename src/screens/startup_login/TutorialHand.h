#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/MTweenRunner.h"
#include "ui/TweenVector3.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// The tutorial's pointing hand: slides from a start to an end position in 1 s and starts over, until its
// object is disabled or destroyed.
class TutorialHand : public engine::Component {
public:
    enum class HandType { LEFT_RIGHT = 0 };

    engine::Ref<engine::ui::RectTransform> mTrans;
    MTweenRunner<TweenVector3> posAnimation;
    TweenVector3 positionTw;
    glm::vec3 mStartPos{0.0f};

    void Start() override;
    void Update() override;
    // Local positions of the hand's parent.
    void positionRun(const glm::vec3& start, const glm::vec3& end);

    static void describe(engine::TypeBuilder<TutorialHand>& t);

private:
    void cache();
    void step(const glm::vec3& value, float progress);

    bool again_ = false;
};

}  // namespace game
