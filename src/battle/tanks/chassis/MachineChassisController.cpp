/*
 * Turns each drive update into animator floats, an engine pitch and move particles. The stand
 * threshold governs the animator alone: an input of 0.05 plays the idle pose, yet is still passed
 * on as forward motion to the particles.
 */
#include "battle/tanks/chassis/MachineChassisController.h"

#include <cmath>

#include "engine/Animator.h"

namespace game {
namespace {

// Below this forward input the machine stands.
constexpr float kStandInput = 0.07f;

}  // namespace

void MachineChassisController::TrackAndWheelUpdate(float, float v, float tankSpeedMeterPerSecond, float,
                                                   float, bool isStop) {
    isChassisStop = isStop;
    if (ChassisAnimator) {
        if (std::abs(v) < kStandInput || isStop) {
            animationState = AS_IDLE;
            ChassisAnimator->SetFloat("animationSpeed", 1.0f);
            ChassisAnimator->SetFloat("moveSpeed", 0.0f);
        } else {
            // Playback follows the ground speed so that the steps keep pace: 5 m/s at a match of
            // 1.3 plays at 6.5. moveSpeed keeps the sign of the input.
            ChassisAnimator->SetFloat("animationSpeed", speedMatch * tankSpeedMeterPerSecond);
            ChassisAnimator->SetFloat("moveSpeed", v);
        }
    }
    lastV = v;
    // The lower pitch is for coasting: no input at all while the machine still moves.
    applyEnginePitch(v == 0 && tankSpeedMeterPerSecond != 0 ? 0.85f : 1.0f);
    showMoveParticles(v<0, v> 0);
}

}  // namespace game
