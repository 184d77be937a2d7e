#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline with a width and a colour that run from its start to its end.
class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> positions;
    float startWidth = 1.0f, endWidth = 1.0f;
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }
    // An index outside the line is ignored, as on a device.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }

    // Width and colour at a fraction of the line (0 start, 1 end).
    float widthAt(float t) const;
    glm::vec4 colorAt(float t) const;

    Bounds bounds() const override;

    static void describe(TypeBuilder<LineRenderer>& t) {
        t.inherit<Renderer>()
            .field("positions", &LineRenderer::positions)
            .field("startWidth", &LineRenderer::startWidth)
            .field("endWidth", &LineRenderer::endWidth)
            .field("startColor", &LineRenderer::startColor)
            .field("endColor", &LineRenderer::endColor)
            .field("useWorldSpace", &LineRenderer::useWorldSpace)
            .field("loop", &LineRenderer::loop);
    }
};

}  // namespace engine
