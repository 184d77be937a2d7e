#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class RenderTexture;

// A camera: which layers it sees (bit n = layer n), its projection and the conversions between world,
// viewport (0..1 from the bottom-left) and screen pixels (from the bottom-left; z is the distance ahead).
// Drawing itself is not part of the host; the culling pass uses the frustum.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    int cullingMask = -1;       // every layer
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;           // half the view height
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, width, height
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // Draws one frame now: headless, a frame counted on the target texture.
    void Render();

    // The first enabled camera, in the order they were enabled, on an object tagged "MainCamera"; null
    // when there is none.
    static Camera* main();

    // Pixels of the current engine's screen; 1280 by 720 until the display says otherwise.
    static void setScreenSize(int width, int height);
    static glm::ivec2 screenSize();

    glm::vec4 pixelRect() const;  // x, y, width, height in pixels
    float aspect() const;
    // Rebuilt from the settings each time; the skew entries (row 0 and row 1 of column 2) lie on top.
    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;
    void setProjectionSkew(float row0Column2, float row1Column2);
    glm::vec2 projectionSkew() const { return skew_; }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    static void describe(TypeBuilder<Camera>& t) {
        t.field("cullingMask", &Camera::cullingMask)
            .field("fieldOfView", &Camera::fieldOfView)
            .field("nearClipPlane", &Camera::nearClipPlane)
            .field("farClipPlane", &Camera::farClipPlane)
            .field("orthographic", &Camera::orthographic)
            .field("orthographicSize", &Camera::orthographicSize)
            .field("rect", &Camera::rect)
            .field("depth", &Camera::depth);
    }

    // Keep the engine's list of enabled cameras (the rendering facility's).
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool receivesFrameCallbacks() const override { return false; }

private:
    struct Settings {
        float fov, nearPlane, farPlane, size, aspect;
        glm::vec4 pixels;
    };
    // The settings made usable: degenerate values are clamped with one warning until they are fixed.
    Settings settings() const;

    glm::vec2 skew_{0.0f};
    mutable bool warned_ = false;
};

}  // namespace engine
