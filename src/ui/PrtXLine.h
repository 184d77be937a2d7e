#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// A beam that grows from just behind its object along its forward direction until it hits
// something, with an impact effect at the hit.
class PrtXLine : public engine::Component {
public:
    engine::Ref<engine::GameObject> Line;
    engine::Ref<engine::GameObject> FXef;
    float maxDisantace = 500;
    glm::vec3 startPositio_{0.0f};
    float totalTime_ = 0;
    engine::Transform* mTrans_ = nullptr;

    void Awake() override { mTrans_ = transform(); }
    void Start() override;
    void OnDisable() override { totalTime_ = 0; }
    void Update() override;

    static void describe(engine::TypeBuilder<PrtXLine>& t) {
        t.field("Line", &PrtXLine::Line)
            .field("FXef", &PrtXLine::FXef)
            .field("maxDisantace", &PrtXLine::maxDisantace);
    }
};

}  // namespace game
