/*
 * Keeps what tweens of different value types share and turns a percentage into a value for the
 * listeners. A derived tween calls report() with its own start and target; m_Target holds the
 * listeners, not the target value, and with none added nothing is computed.
 */
#pragma once
#include <algorithm>
#include <utility>

#include "ui/IMTweenValue.h"
#include "ui/TweenListeners.h"

namespace game {

// What the tween values share: duration, time scale, listeners and the linear report between a start
// and a target value.
template <class V>
class LinearTween : public IMTweenValue {
public:
    TweenListeners<V> m_Target;
    float m_Duration = 0;
    bool m_IgnoreTimeScale = false;

    float duration() const override { return m_Duration; }
    void setDuration(float v) { m_Duration = v; }
    bool ignoreTimeScale() const override { return m_IgnoreTimeScale; }
    void setIgnoreTimeScale(bool v) { m_IgnoreTimeScale = v; }
    float GetDuration() const { return m_Duration; }
    bool GetIgnoreTimescale() const { return m_IgnoreTimeScale; }

    void AddOnChangedCallback(typename TweenListeners<V>::Listener listener) {
        m_Target.add(std::move(listener));
    }
    bool ValidTarget() const override { return m_Target.exists(); }

protected:
    void report(const V& start, const V& target, float floatPercentage) const {
        if (!m_Target.exists()) return;
        const float t = std::clamp(floatPercentage, 0.0f, 1.0f);
        // The value stops at the ends while listeners still get the raw percentage: from 10 to 20
        // at 1.2 they receive 20 and 1.2.
        m_Target.invoke(start + (target - start) * t, floatPercentage);
    }
};

}  // namespace game
