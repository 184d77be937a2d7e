#pragma once
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// A straight beam effect: while enabled, each frame casts a ray along its forward axis through
// `layerMask`, keeps the nearest hit that the check-hit filter accepts as its current hit, and sends
// "xHitTarget" with the struck collider up through its object and parents.
class StraightBeam : public Component {
public:
    static constexpr const char* kHitMessage = "xHitTarget";
    // Accepts or skips a hit of the beam (the beam's transform and the hit); none accepts every hit.
    using CheckHit = std::function<bool(Transform*, const RaycastHit&)>;

    int layerMask = Physics::DefaultRaycastLayers;
    float maxLength = 100.0f;

    void SetCheckHitCallback(CheckHit check) { check_ = std::move(check); }
    // The hit of the last cast; none when it struck nothing or the beam is off.
    const std::optional<RaycastHit>& currentHit() const { return hit_; }

    void Update() override;
    void OnDisable() override { hit_.reset(); }

    static void describe(TypeBuilder<StraightBeam>& t) {
        t.field("layerMask", &StraightBeam::layerMask).field("maxLength", &StraightBeam::maxLength);
    }

private:
    CheckHit check_;
    std::optional<RaycastHit> hit_;
};

}  // namespace engine
