/*
 * Describes a box by centre and half sizes and derives its corners on demand for containment and
 * overlap tests.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space: a centre and half sizes.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
    }
    // Boxes that merely touch count as intersecting, since the comparisons include equality.
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(min(), o.max())) && glm::all(glm::lessThanEqual(o.min(), max()));
    }
    // Corners 0 and 4 on an axis give centre 2 and half size 2.
    static Bounds fromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
};

}  // namespace engine
