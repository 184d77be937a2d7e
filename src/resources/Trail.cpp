/*
 * Draws a fading ribbon behind a moving object. Points are stored newest first, and the mesh built
 * from them belongs to a separate object, so the ribbon does not move along with its owner. Each
 * update drops old points, then moves the head or adds a new one and rebuilds the mesh. Once
 * emission stops, the points are no longer extended and the ribbon fades through its tint until it
 * is destroyed.
 */
#include "resources/Trail.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

constexpr const char* kTint = "_TintColor";

// Keys blended piecewise along t: one key fades to `single`, two blend linearly, more by segments.
template <class T>
T keyed(const std::vector<T>& keys, float t, T none, T single) {
    // Clamped because a point's age may lie slightly outside the key range.
    t = std::clamp(t, 0.0f, 1.0f);
    if (keys.empty()) return glm::mix(none, single, t);
    if (keys.size() == 1) return glm::mix(keys[0], single, t);
    // With three keys and t = 0.75, c is 1.5 and k is 1: halfway between the second and third key.
    const float c = t * static_cast<float>(keys.size() - 1);
    // At t = 1 the floor would select the last key, which has no successor. The limit keeps k one
    // lower and the blend weight becomes 1, which yields the last key.
    const auto k = std::min(static_cast<std::size_t>(std::floor(c)), keys.size() - 2);
    return glm::mix(keys[k], keys[k + 1], c - static_cast<float>(k));
}

}  // namespace

void Trail::Point::update(const engine::Transform& t, float now) {
    position = t.position();
    rotation = t.rotation();
    timeCreated = now;
}

// A single colour keeps its hue and loses only its alpha; without colours, white fades out the
// same way.
glm::vec4 Trail::colorAt(float t) const {
    const glm::vec4 first = colors.empty() ? glm::vec4(1.0f) : colors[0];
    return keyed(colors, t, glm::vec4(1.0f), glm::vec4(glm::vec3(first), 0.0f));
}

float Trail::widthAt(float t) const {
    // Handled here because `keyed` would blend a single width towards 1; one width is meant to
    // hold along the whole ribbon.
    if (widths.size() == 1) return widths[0];
    return keyed(widths, t, 1.0f, 1.0f);
}

void Trail::Start() {
    engine::GameObject* obj = engine::GameObject::Create("Trail");
    trailObj = engine::Ref<engine::GameObject>(obj);
    auto* filter = obj->AddComponent<engine::MeshFilter>();
    mesh = std::make_shared<engine::Mesh>();
    filter->sharedMesh = mesh;
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    if (!material && !materialName.empty()) material = engine::Material::load(materialName);
    // The ribbon gets its own copy, since fading changes the tint and must not alter the loaded
    // material.
    instanceMaterial =
        material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
    const float alpha = instanceMaterial->GetColor(kTint).a;
    // A clear tint would give an endless ratio; such a ribbon fades at the plain rate.
    fadeOutRatio = alpha > 0 ? 1.0f / alpha : 1.0f;
    renderer->sharedMaterials = {instanceMaterial};
}

// The ribbon is a separate object, so it has to be destroyed explicitly. It may already be gone
// when a finished fade has removed it.
void Trail::OnDestroy() {
    if (trailObj) engine::Object::Destroy(trailObj.get());
}

// `pointCnt` counts the points in use, while the vector's size is only the room for them. It grows
// by 50 when full, and the points then move up one place so that index 0 is the newest.
void Trail::insertPoint(float now) {
    if (pointCnt == static_cast<int>(points.size())) points.resize(points.size() + 50);
    for (int i = pointCnt; i > 0; --i) points[i] = points[i - 1];
    points[0] = Point{};
    points[0].update(*transform(), now);
    ++pointCnt;
}

void Trail::Update() {
    if (!trailObj) return;
    const float now = static_cast<float>(gameObject()->engine().clock().time());
    // Ending is final: after one update with `emit` off, turning it on again has no effect.
    if (!emit) emittingDone = true;
    if (emittingDone) emit = false;
    while (pointCnt > 0 && points[pointCnt - 1].timeAlive(now) > lifeTime) points[--pointCnt] = Point{};
    // Thins a ribbon that grows too long: both thresholds for a new point are raised one step, and
    // so is the limit. At most one step happens per update, and nothing here lowers them again.
    if (pointCnt > optimizeCount) {
        maxAngle += optimizeAngleInterval;
        maxVertexDistance += optimizeDistanceInterval;
        ++optimizeCount;
    }
    if (emit) {
        // Two points are needed, because the head at index 0 is measured against the fixed point
        // at index 1.
        if (pointCnt == 0) {
            insertPoint(now);
            insertPoint(now);
        } else if (pointCnt == 1) {
            insertPoint(now);
        }
        const glm::vec3 here = transform()->position();
        // A squared distance, compared below with squared limits.
        const float d = glm::dot(points[1].position - here, points[1].position - here);
        const float turned =
            glm::degrees(glm::angle(glm::inverse(points[1].rotation) * transform()->rotation()));
        // Close to the fixed point the head just follows, however far it has turned. Beyond the
        // maximum distance or angle a new head is inserted and the old one stays as a fixed point.
        // In between, the head follows too. Following also renews the head's creation time.
        if (d <= minVertexDistance * minVertexDistance)
            points[0].update(*transform(), now);
        else if (d > maxVertexDistance * maxVertexDistance || turned > maxAngle)
            insertPoint(now);
        else
            points[0].update(*transform(), now);
    }
    auto* renderer = trailObj->GetComponent<engine::MeshRenderer>();
    if (pointCnt < 2) {
        if (renderer) renderer->setEnabled(false);
        return;
    }
    if (renderer) renderer->setEnabled(true);
    lifeTimeRatio = lifeTime > 0 ? 1.0f / lifeTime : 1.0f;
    // The mesh is rebuilt only while emitting; afterwards it keeps its last shape and just the
    // tint changes.
    if (emit) return rebuildMesh(now);
    glm::vec4 tint = instanceMaterial->GetColor(kTint);
    // With a starting alpha of 1 and a `lifeTime` of 2, the alpha falls by 0.5 a second.
    tint.a -= fadeOutRatio * lifeTimeRatio * static_cast<float>(gameObject()->engine().clock().deltaTime());
    if (tint.a > 0) {
        instanceMaterial->SetColor(kTint, tint);
        return;
    }
    engine::Object::Destroy(trailObj.get());
    // Removes this component only, not the object it sits on.
    engine::Object::Destroy(this);
}

// Needs at least two points, which `Update` ensures before calling. Three points give six vertices
// and two quads, or twelve indices.
void Trail::rebuildMesh(float now) {
    const int n = pointCnt;
    std::vector<glm::vec3> vertices(2 * n);
    std::vector<glm::vec4> vertexColors(2 * n);
    std::vector<glm::vec2> uv(2 * n);
    std::vector<int> triangles(6 * (n - 1));
    const float span = points[n - 1].timeAlive(now) - points[0].timeAlive(now);
    // Points all born at once (a fresh or a still ribbon) span no time: u stays 0 rather than dividing by 0.
    const float uScale = span > 0 ? 1.0f / span : 0.0f;
    for (int i = 0; i < n; ++i) {
        const Point& p = points[i];
        // Age as a share of the lifetime: 0 for a point just made, 1 for one about to be dropped.
        const float t = p.timeAlive(now) * lifeTimeRatio;
        const glm::vec4 c = colorAt(t);
        const float half = widthAt(t) * 0.5f;
        // The ribbon spreads along the point's own y axis, half the width to either side.
        const glm::vec3 across = p.rotation * glm::vec3(0, half, 0);
        vertices[2 * i] = p.position + across;
        vertices[2 * i + 1] = p.position - across;
        const float u = (p.timeAlive(now) - points[0].timeAlive(now)) * uScale;
        uv[2 * i] = {u, 0};
        uv[2 * i + 1] = {u, 1};
        vertexColors[2 * i] = vertexColors[2 * i + 1] = c;
        if (i == 0) continue;
        const int at = 6 * (i - 1);
        // For i = 1 the triangles are 0, 1, 2 and 3, 2, 1, which share an edge and have the same
        // winding.
        triangles[at] = 2 * i - 2, triangles[at + 1] = 2 * i - 1, triangles[at + 2] = 2 * i;
        triangles[at + 3] = 2 * i + 1, triangles[at + 4] = 2 * i, triangles[at + 5] = 2 * i - 1;
    }
    mesh->vertices = std::move(vertices);
    mesh->colors = std::move(vertexColors);
    mesh->uv = std::move(uv);
    mesh->triangles = std::move(triangles);
    // The vertices have changed, so the old bounds no longer fit.
    mesh->RecalculateBounds();
}

}  // namespace game
