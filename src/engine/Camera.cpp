/*
 * Converts points between world, viewport and screen space and keeps enabled cameras registered
 * with the rendering facility. The conversions draw on settings(), which turns the public fields
 * into usable numbers on each call, so a changed field takes effect at once. World points pass
 * through the view and projection matrices to the viewport, then through the pixel rectangle to
 * the screen; the reverse methods undo the same steps.
 */
#include "engine/Camera.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Rendering.h"

namespace engine {
namespace {

float usable(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

Camera* Camera::main() {
    // The rendering facility keeps the engine's enabled cameras in the order they were enabled.
    for (Camera* camera : Engine::current().facility<Rendering>().cameras())
        if (camera->CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

void Camera::setScreenSize(int width, int height) {
    // At least one pixel each way, so that sizes derived from the screen are never zero.
    Engine::current().facility<Rendering>().setScreenSize({std::max(1, width), std::max(1, height)});
}

glm::ivec2 Camera::screenSize() {
    return Engine::current().facility<Rendering>().screenSize();
}

void Camera::OnEnable() {
    gameObject()->engine().facility<Rendering>().addCamera(*this);
}

void Camera::OnDisable() {
    gameObject()->engine().facility<Rendering>().removeCamera(*this);
}

Camera::Settings Camera::settings() const {
    Settings s;
    const glm::vec2 size(gameObject()->engine().facility<Rendering>().screenSize());
    glm::vec4 r(usable(rect.x, 0), usable(rect.y, 0), usable(rect.z, 1), usable(rect.w, 1));
    // The viewport is cut to the screen, as a display would.
    const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    const float x1 = std::clamp(r.x + r.z, 0.0f, 1.0f), y1 = std::clamp(r.y + r.w, 0.0f, 1.0f);
    s.pixels = {x0 * size.x, y0 * size.y, std::max(1.0f, (x1 - x0) * size.x),
                std::max(1.0f, (y1 - y0) * size.y)};
    s.aspect = s.pixels.z / s.pixels.w;
    s.fov = std::clamp(usable(fieldOfView, 60.0f), 1e-3f, 179.0f);
    s.nearPlane = std::max(usable(nearClipPlane, 0.3f), 1e-4f);
    // The far plane is kept beyond the near one, as equal planes would make the projection divide
    // by zero.
    s.farPlane = std::max(usable(farClipPlane, 1000.0f), s.nearPlane * 1.001f);
    s.size = std::max(usable(orthographicSize, 5.0f), 1e-4f);
    // A NaN field differs from its replacement, so these comparisons catch it as well. The
    // orthographic size counts only when that projection is in use.
    const bool degenerate = s.fov != fieldOfView || s.nearPlane != nearClipPlane ||
                            s.farPlane != farClipPlane || (orthographic && s.size != orthographicSize) ||
                            x1 <= x0 || y1 <= y0 || !std::isfinite(r.x + r.y + r.z + r.w);
    if (degenerate && !warned_)
        Debug::LogWarning("Camera '" + name() +
                          "' has an unusable field of view, clip planes, size or viewport; "
                          "using the nearest usable values");
    // Cleared as soon as the settings are usable, so a later bad value warns again.
    warned_ = degenerate;
    return s;
}

glm::vec4 Camera::pixelRect() const {
    return settings().pixels;
}

float Camera::aspect() const {
    return settings().aspect;
}

void Camera::setProjectionSkew(float row0Column2, float row1Column2) {
    skew_ = {usable(row0Column2, 0), usable(row1Column2, 0)};
}

glm::mat4 Camera::projectionMatrix() const {
    const Settings s = settings();
    glm::mat4 p = orthographic ? glm::ortho(-s.size * s.aspect, s.size * s.aspect, -s.size, s.size,
                                            s.nearPlane, s.farPlane)
                               : glm::perspective(glm::radians(s.fov), s.aspect, s.nearPlane, s.farPlane);
    // These two entries are zero in both projections built above, so setting them loses nothing.
    p[2][0] = skew_.x;  // column-major: [column][row]
    p[2][1] = skew_.y;
    return p;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z, as the projection expects; the transform looks down +z.
    const Transform* t = transform();
    // The transform's scale is left out, so scaling the object does not distort the view. For an
    // unrotated camera at the origin, a point at z = 5 gets camera z = -5 after the flip.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Keeps a point level with a perspective camera, where w is zero, from dividing by zero.
    // Points behind the camera keep their negative w and come out with a negative distance.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::mat4 p = projectionMatrix();
    const float zView = -viewport.z;
    // The clip w at that depth: the distance ahead for a perspective camera, and 1 for an
    // orthographic one. The lines below solve the x and y rows of the projection for the
    // camera-space point, skew included, so this undoes WorldToViewportPoint without inverting the
    // projection.
    const float w = p[2][3] * zView + p[3][3];
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    const float x = (nx * w - p[2][0] * zView - p[3][0]) / p[0][0];
    const float y = (ny * w - p[2][1] * zView - p[3][1]) / p[1][1];
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(x, y, zView, 1.0f));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 px = pixelRect();
    return {px.x + viewport.x * px.z, px.y + viewport.y * px.w, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screenPoint) const {
    const glm::vec4 px = pixelRect();
    return {(screenPoint.x - px.x) / px.z, (screenPoint.y - px.y) / px.w, screenPoint.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const float nearPlane = settings().nearPlane;
    // Two points one unit apart in depth give the direction for both kinds of projection: the rays
    // spread out in perspective and run parallel in orthographic view. The ray starts on the near
    // plane, not at the camera's position.
    const glm::vec3 from = ViewportToWorldPoint({viewport.x, viewport.y, nearPlane});
    const glm::vec3 to = ViewportToWorldPoint({viewport.x, viewport.y, nearPlane + 1.0f});
    return {from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

}  // namespace engine

namespace engine {

void Camera::Render() {
    // The camera's own texture takes precedence over the active one; with neither, the call does
    // nothing.
    if (auto target = targetTexture ? targetTexture : RenderTexture::active()) {
        ++target->framesRendered;
        target->renderedBy = this;
    }
}

}  // namespace engine
