#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A battle-level prop (a post, a tree, a fence part) that falls over once when something touches it,
// away from the toucher, with an optional sound and effect, and then disappears.
class SceneKnockDown : public engine::Component {
public:
    static constexpr int kPropLayer = 15;

    float downTime = 1.0f;  // seconds the fall takes; also the sound's and the effect's lifetime
    std::string audioSrcKey;
    std::string particleKey;
    float downSpeed = 5.0f;  // degrees per physics step
    bool isKnockDown = false;
    bool isPlayAnimation = false;
    glm::vec3 dir{0.0f};
    float animationFinishedTime = 0.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override { knockDown(other); }
    void OnTriggerStay(engine::Collider& other) override { knockDown(other); }

    static void describe(engine::TypeBuilder<SceneKnockDown>& t) {
        t.field("downTime", &SceneKnockDown::downTime)
            .field("audioSrcKey", &SceneKnockDown::audioSrcKey)
            .field("particleKey", &SceneKnockDown::particleKey)
            .field("downSpeed", &SceneKnockDown::downSpeed);
    }

private:
    void knockDown(engine::Collider& other);
    void playSound();

    glm::vec3 startPosition_{0.0f};
    glm::vec3 startEuler_{0.0f};
};

}  // namespace game
