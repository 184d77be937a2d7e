/*
 * Animates a three-component vector by handing its two end values and the current percentage to
 * the report step of the linear tween base.
 */
#pragma once
#include <glm/vec3.hpp>

#include "ui/LinearTween.h"

namespace game {

// A three-component vector animated component-wise (positions, scales, Euler angles).
class TweenVector3 : public LinearTween<glm::vec3> {
public:
    using Vector3TweenCallback = TweenListeners<glm::vec3>;

    glm::vec3 m_StartVector3{0.0f};
    glm::vec3 m_TargetVector3{0.0f};

    glm::vec3 startVector3() const { return m_StartVector3; }
    void setStartVector3(const glm::vec3& v) { m_StartVector3 = v; }
    glm::vec3 targetVector3() const { return m_TargetVector3; }
    void setTargetVector3(const glm::vec3& v) { m_TargetVector3 = v; }
    void RemoveAllCallback() { m_Target.clear(); }

    // Both ends are read on each call, so a start or target changed mid-run counts from the next
    // call.
    void TweenValue(float floatPercentage) override {
        report(m_StartVector3, m_TargetVector3, floatPercentage);
    }
};

}  // namespace game
