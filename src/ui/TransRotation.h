#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

enum class RotationXYZ { X = 0, Y = 1, Z = 2 };

// Turns its object about one local axis from a start to an end angle over a time (game clock).
class TransRotation : public engine::Component {
public:
    RotationXYZ rotationdir = RotationXYZ::Z;
    float pointstar = 0, pointend = 0;
    bool canruning = false;
    float starttime = 0, endtime = 0;
    float diffVal = 0;
    float runtimestep = 0;

    void runPoint(float startvalue, float endvalue, float allruntime, RotationXYZ Rotationdir);
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<TransRotation>& t) {}
};

}  // namespace game
