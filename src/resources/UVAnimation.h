#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Material;
}

namespace game {

// Scrolls its renderer's main texture at a constant speed, keeping the offset within (-1, 1).
class UVAnimation : public engine::Component {
public:
    static constexpr const char* kMainTexST = "_MainTex_ST";  // tiling (x, y), offset (z, w)

    bool pauseTimer = false;  // true: game time, which pauses; else real time
    glm::vec2 uvDefaultTiling{1.0f, 1.0f};
    glm::vec2 uvDefaultOffset{0.0f, 0.0f};
    glm::vec2 uvOffsetSpeed{0.0f, 0.0f};
    glm::vec4 matDefaultColor{1.0f};
    std::shared_ptr<engine::Material> _mat;
    glm::vec2 m_offset{0.0f}, m_tiling{1.0f};

    void Awake() override;
    void Start() override;
    void Update() override;

    static void describe(engine::TypeBuilder<UVAnimation>& t) {
        t.field("pauseTimer", &UVAnimation::pauseTimer)
            .field("uvDefaultTiling", &UVAnimation::uvDefaultTiling)
            .field("uvDefaultOffset", &UVAnimation::uvDefaultOffset)
            .field("uvOffsetSpeed", &UVAnimation::uvOffsetSpeed)
            .field("matDefaultColor", &UVAnimation::matDefaultColor);
    }

private:
    void apply();
};

}  // namespace game
