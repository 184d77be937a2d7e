#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace game {

class IUITween {
public:
    virtual ~IUITween() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool ignoreTimeScale() const = 0;
    virtual float duration() const = 0;
    virtual bool loop() const = 0;
    virtual void TweenTick(float floatPercentage) = 0;
};

// Ticks `TweenTick` with the completed fraction over `m_Duration` seconds, once or looping. A finished
// run keeps its handle, so `Play` starts again only after `Stop`.
class UITweenRunner : public engine::Component, public IUITween {
public:
    float m_Duration = 0;
    bool m_Loop = false;
    bool m_IgnoreTimeScale = false;
    bool m_AutoPlay = false;

    void Play() override;
    void Stop() override;
    bool ignoreTimeScale() const override { return m_IgnoreTimeScale; }
    void setIgnoreTimeScale(bool v) { m_IgnoreTimeScale = v; }
    float duration() const override { return m_Duration; }
    void setDuration(float v) { m_Duration = v; }
    bool loop() const override { return m_Loop; }
    void setLoop(bool v) { m_Loop = v; }
    void TweenTick(float) override {}

    void Start() override;

    static void describe(engine::TypeBuilder<UITweenRunner>& t);

private:
    engine::Routine run();

    engine::RoutineHandle runner;
    bool hasRunner_ = false;
};

}  // namespace game
