#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

// A ribbon mesh behind a moving object that fades with the age of its points. Once emission stops it
// fades its material out and removes its ribbon and itself.
class Trail : public engine::Component {
public:
    struct Point {
        float timeCreated = 0;
        float fadeAlpha = 0;
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        void update(const engine::Transform& t, float now);
        float timeAlive(float now) const { return now - timeCreated; }
    };

    std::string materialName;  // from scene data, when `material` is not set by code
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> instanceMaterial;
    bool emit = true;
    bool emittingDone = false;
    float lifeTime = 1;
    float lifeTimeRatio = 1;
    float fadeOutRatio = 1;
    std::vector<glm::vec4> colors;
    std::vector<float> widths;
    float maxAngle = 2;
    float minVertexDistance = 0.1f;
    float maxVertexDistance = 1;
    float optimizeAngleInterval = 0.1f;
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;
    engine::Ref<engine::GameObject> trailObj;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<Point> points = std::vector<Point>(100);
    int pointCnt = 0;

    // Colour and width at a point's age fraction t (0 newest, 1 oldest).
    glm::vec4 colorAt(float t) const;
    float widthAt(float t) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<Trail>& t) {
        t.field("material", &Trail::materialName)
            .field("emit", &Trail::emit)
            .field("lifeTime", &Trail::lifeTime)
            .field("colors", &Trail::colors)
            .field("widths", &Trail::widths)
            .field("maxAngle", &Trail::maxAngle)
            .field("minVertexDistance", &Trail::minVertexDistance)
            .field("maxVertexDistance", &Trail::maxVertexDistance)
            .field("optimizeCount", &Trail::optimizeCount);
    }

private:
    void insertPoint(float now);
    void rebuildMesh(float now);
};

}  // namespace game
