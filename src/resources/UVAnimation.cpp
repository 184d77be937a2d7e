/*
 * Tints the shared material in Awake, takes the renderer's own material in Start, then, while a
 * speed is set, advances the offset in Update and writes tiling and offset back as one vector.
 */
#include "resources/UVAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

void UVAnimation::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        setEnabled(false);
        return;
    }
    if (auto shared = renderer->sharedMaterial()) shared->SetColor("_TintColor", matDefaultColor);
}

void UVAnimation::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    _mat = renderer->material();
    m_offset = uvDefaultOffset;
    m_tiling = uvDefaultTiling;
    apply();
}

void UVAnimation::apply() {
    if (_mat) _mat->SetVector(kMainTexST, glm::vec4(m_tiling, m_offset));
}

void UVAnimation::Update() {
    if (uvOffsetSpeed.x == 0 && uvOffsetSpeed.y == 0) return;
    const auto& clock = gameObject()->engine().clock();
    const float dt = static_cast<float>(pauseTimer ? clock.deltaTime() : clock.unscaledDeltaTime());
    for (int i = 0; i < 2; ++i) {
        m_offset[i] += uvOffsetSpeed[i] * dt;
        // Stepping back by a whole tile keeps the offset small without a visible jump on a
        // repeating texture: 0.95 + 0.5 * 0.2 gives 1.05, which becomes 0.05.
        if (m_offset[i] > 1) m_offset[i] -= 1;
        if (m_offset[i] < -1) m_offset[i] += 1;
    }
    apply();
}

}  // namespace game
