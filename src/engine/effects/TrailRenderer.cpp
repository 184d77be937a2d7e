/*
 * Keeps the trail as timed points, appended at the back in LateUpdate and dropped by age;
 * GetPosition and bounds read the same list.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position
                                                 : glm::vec3(0.0f);
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    glm::vec3 lo = points_[0].position, hi = lo;
    for (const auto& p : points_) lo = glm::min(lo, p.position), hi = glm::max(hi, p.position);
    // Padded by half the larger width, as the ribbon reaches beyond its points: x from 0 to 4 with
    // widths 1 and 2 gives centre 2 and half extent 3.
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f + glm::vec3(std::max(startWidth, endWidth) * 0.5f)};
}

void TrailRenderer::LateUpdate() {
    const double now = gameObject()->engine().clock().time();
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    if (emitting) {
        const glm::vec3 here = transform()->position();
        // The empty test comes first because back() needs an element; it also places the first
        // point at once.
        const bool far = points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance;
        if (far) points_.push_back({here, now});
    }
    if (autodestruct && points_.empty() && !emitting) Object::Destroy(gameObject());
}

}  // namespace engine
