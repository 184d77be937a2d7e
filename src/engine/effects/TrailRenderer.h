#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

// The ribbon behind a moving object: a point where the object has moved `minVertexDistance` since the
// last one, each point living `time` seconds. Widths and colours run from the newest point to the oldest.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f, endWidth = 1.0f;
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    bool emitting = true;
    bool autodestruct = false;  // destroys the object once it stands still without points

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;  // 0: the oldest point

    Bounds bounds() const override;
    void LateUpdate() override;

    static void describe(TypeBuilder<TrailRenderer>& t) {
        t.inherit<Renderer>()
            .field("time", &TrailRenderer::time)
            .field("minVertexDistance", &TrailRenderer::minVertexDistance)
            .field("startWidth", &TrailRenderer::startWidth)
            .field("endWidth", &TrailRenderer::endWidth)
            .field("startColor", &TrailRenderer::startColor)
            .field("endColor", &TrailRenderer::endColor)
            .field("emitting", &TrailRenderer::emitting)
            .field("autodestruct", &TrailRenderer::autodestruct);
    }

protected:
    bool receivesFrameCallbacks() const override { return true; }

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
