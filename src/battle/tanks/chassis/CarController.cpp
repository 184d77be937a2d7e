/*
 * Animates a wheeled chassis for one step: it steers the animator, fires the shared incline
 * triggers, rolls both wheel sides by the distance driven and sets engine pitch and dust. The
 * triggers compare v with lastV, so lastV is overwritten only after they have run.
 */
#include "battle/tanks/chassis/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Transform.h"

namespace game {
namespace {

// Below this many degrees a step's spin is not shown.
constexpr float kMinWheelTurn = 0.1f;

}  // namespace

void CarController::TrackAndWheelUpdate(float h, float v, float tankSpeedMeterPerSecond,
                                        float chassisRotateSpeed, float deltaTime, bool isStop) {
    if (ChassisAnimator) {
        if (v != 0)
            ChassisAnimator->SetFloat("Direction", std::clamp(h / 45.0f, -1.0f, 1.0f), 0.25f, deltaTime);
        inclineTriggers(v, isStop, false);
    }
    lastV = isStop ? 0 : v;
    if (v != 0) {
        // Distance over perimeter gives turns: 5 m/s for 0.02 s at v = 1 is 0.1 m, about 15
        // degrees on a 2.39 m perimeter.
        const float a = tankSpeedMeterPerSecond * deltaTime * v / WheelPerimeter * 360.0f;
        if (a > kMinWheelTurn || a < -kMinWheelTurn)
            for (const auto* side : {&LeftWheels, &RightWheels})
                for (const auto& w : *side)
                    if (w) w->Rotate(glm::vec3(a, 0.0f, 0.0f), engine::Space::Self);
    }
    float pitch;
    if (v == 0 && chassisRotateSpeed != 0)
        pitch = h == 0 ? 0.85f : 1.0f;
    else
        pitch = tankSpeedMeterPerSecond == 0 ? 0.85f : std::abs(v) * tankSpeedMeterPerSecond;
    applyEnginePitch(pitch);
    showMoveParticles(v<0, v> 0);
}

}  // namespace game
