#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace engine::ui {

// An axis-aligned rectangle: x and y are its lower-left corner (y grows upwards, as on the screen).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect fromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Lower and left edges inside, upper and right outside, so neighbours never share a point.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        return fromMinMax(lo, glm::max(lo, hi));
    }
    bool overlaps(const Rect& o) const { return !intersect(o).empty(); }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
