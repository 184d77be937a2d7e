#pragma once
#include "ui/LinearTween.h"

namespace game {

// A float animated from a start to a target value; a runner works on its own copy.
class MFloatTween : public LinearTween<float> {
public:
    using FloatTweenCallback = TweenListeners<float>;

    float m_StartValue = 0;
    float m_TargetValue = 0;

    float startValue() const { return m_StartValue; }
    void setStartValue(float v) { m_StartValue = v; }
    float targetValue() const { return m_TargetValue; }
    void setTargetValue(float v) { m_TargetValue = v; }

    void TweenValue(float floatPercentage) override { report(m_StartValue, m_TargetValue, floatPercentage); }
};

}  // namespace game
