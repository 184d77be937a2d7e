#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

// One strand of a lightning bolt: a jagged line whose texture animates (frames or scrolling) and whose
// shape is redrawn periodically.
struct F3DLightInfo {
    bool isReceiverSpawned = false;  // reacts to the effect's spawn and despawn messages
    std::vector<std::string> BeamFrames;
    float FrameStep = 0.1f;
    bool RandomizeFrames = false;
    int Points = 0;          // shape vertices per 10 units of length
    float beamScale = 1.0f;  // texture repeats per 10 units of length
    bool AnimateUV = false;
    float UVTime = 0;
    bool Oscillate = false;
    float Amplitude = 0;
    float OscillateTime = 0.1f;
    engine::Ref<engine::Transform> rayImpact;
    engine::Ref<engine::Transform> rayMuzzle;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float beamLength = 0;
    float initialBeamOffset = 0;
    int OscillateTimerID = 0;  // 0 before the first start, -1 once removed
    int FrameTimerID = 0;
    int frameNo = 0;

    void InfoInit();
    void InfoUpdate();
    void OnSpawned();
    void OnDespawned();
    void Animate();
    void OnFrameStep();
    void OnOscillate();
    float GetRandomNoise() const;
    // Stretches the strand to `length`.
    void stretch(float length, glm::vec3& impactPos, glm::vec3& muzzlePos);
};

// A lightning effect: each frame it sweeps a box along its forward axis, takes the nearest hit its owner
// accepts, stretches its strands to it and sends "xHitTarget" with the struck collider up through its
// object and parents.
class F3DLightningEx : public engine::Component {
public:
    static constexpr int kMaxHits = 20;
    // (the beam's transform, a hit) -> true to accept the hit.
    using CheckRayResultCallback = std::function<bool(engine::Transform*, const engine::RaycastHit&)>;

    int layerMask = 0;
    float MaxBeamLength = 0;
    std::vector<F3DLightInfo> f3dLightInfos;
    glm::vec3 rayOffset{0.0f};  // its z is added to the length of a beam that hits
    std::optional<engine::RaycastHit> hitPoint;
    engine::Transform* mTrans = nullptr;
    float beamLength = 0;
    glm::vec3 rayImpactPos{0.0f}, rayMuzzlePos{0.0f};
    glm::vec3 boxSize{0.0f};  // half extents of the swept box
    std::array<engine::RaycastHit, kMaxHits> hitInfos{};
    std::vector<engine::RaycastHit> cacheHitInfos;

    F3DLightningEx() { cacheHitInfos.reserve(kMaxHits); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnSpawned();
    void OnDespawned();
    void SetCheckHitCallback(CheckRayResultCallback callback) { _checkRayResult = std::move(callback); }
    void Raycast();

    static void describe(engine::TypeBuilder<F3DLightningEx>& t);

private:
    void stretchAll(float length);
    CheckRayResultCallback _checkRayResult;

    // Asset documents give the strands as parallel lists, one entry per line in `strandLines`; a strand's
    // frames are the next `strandFrameCounts[i]` names of `strandFrames`; its switches are the bits of
    // `strandOptions[i]` (kReceiverSpawned, ...). Awake turns them into `f3dLightInfos`.
    enum StrandOption { kReceiverSpawned = 1, kRandomizeFrames = 2, kAnimateUV = 4, kOscillate = 8 };
    void strandsFromLists();
    std::vector<engine::Ref<engine::LineRenderer>> strandLines;
    std::vector<int> strandOptions;
    std::vector<float> strandUVTimes;
    std::vector<int> strandPoints;
    std::vector<float> strandAmplitudes;
    std::vector<float> strandOscillateTimes;
    std::vector<float> strandBeamScales;
    std::vector<float> strandFrameSteps;
    std::vector<int> strandFrameCounts;
    std::vector<std::string> strandFrames;
};

}  // namespace game
