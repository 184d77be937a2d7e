#pragma once

namespace game {

// What a tween runner asks of the value it animates.
class IMTweenValue {
public:
    virtual ~IMTweenValue() = default;
    virtual void TweenValue(float floatPercentage) = 0;
    virtual bool ignoreTimeScale() const = 0;
    virtual float duration() const = 0;
    virtual bool ValidTarget() const = 0;
};

}  // namespace game
