/*
 * Drives one local Euler angle linearly over time. runPoint records the start, the span and the
 * clock, then raises canruning; FixedUpdate recomputes the angle from the elapsed time until the
 * end is reached.
 */
#include "ui/TransRotation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace game {
namespace {

float gameClock() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

}  // namespace

void TransRotation::runPoint(float startvalue, float endvalue, float allruntime, RotationXYZ Rotationdir) {
    starttime = gameClock();
    runtimestep = allruntime;
    endtime = starttime + allruntime;
    pointstar = startvalue;
    pointend = endvalue;
    diffVal = pointend - pointstar;
    rotationdir = Rotationdir;
    canruning = true;
}

void TransRotation::FixedUpdate() {
    if (!canruning) return;
    const int axis = static_cast<int>(rotationdir);
    // From 0 to 90 over 2 seconds, 0.5 seconds in gives t = 0.25 and an angle of 22.5. A duration
    // of zero or less jumps straight to the end.
    const float t = runtimestep > 0 ? std::min(1.0f, (gameClock() - starttime) / runtimestep) : 1.0f;
    glm::vec3 e = transform()->localEulerAngles();
    e[axis] = pointstar + t * diffVal;
    transform()->setLocalEulerAngles(e);
    const float a = transform()->localEulerAngles()[axis];
    // Equal start and end angles match neither test, so such a run ends on its first step.
    if ((diffVal > 0 && a < pointend) || (diffVal < 0 && a > pointend)) return;
    e = transform()->localEulerAngles();
    e[axis] = pointend;
    transform()->setLocalEulerAngles(e);
    canruning = false;
}

}  // namespace game
