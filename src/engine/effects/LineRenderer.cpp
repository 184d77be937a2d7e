/*
 * Answers queries about a polyline's points, width, colour and bounds, blending linearly between
 * the start and end values.
 */
#include "engine/effects/LineRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

// An index outside the line gives the zero vector.
glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)]
                                                 : glm::vec3(0.0f);
}

float LineRenderer::widthAt(float t) const {
    // Widths 1 and 3 give 1.5 at 0.25; a fraction past the end gives 3.
    return glm::mix(startWidth, endWidth, std::clamp(t, 0.0f, 1.0f));
}

glm::vec4 LineRenderer::colorAt(float t) const {
    return glm::mix(startColor, endColor, std::clamp(t, 0.0f, 1.0f));
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Renderer::bounds();
    glm::vec3 lo = positions[0], hi = positions[0];
    for (const auto& p : positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The line reaches half its width beyond its points. Points from x 0 to 10 with width 2 give
    // centre 5 and half-size 6.
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    Bounds local{(lo + hi) * 0.5f, (hi - lo) * 0.5f + glm::vec3(pad)};
    return useWorldSpace ? local : worldBounds(local);
}

}  // namespace engine
