/*
 * Drives a tween from one coroutine that adds up frame time and hands `TweenTick` a fraction from
 * 0 to 1. `hasRunner_` guards it: `Play` does nothing while it is set, and `Stop` clears it.
 */
#include "ui/UITweenRunner.h"

#include <algorithm>

#include "engine/Engine.h"

namespace game {

void UITweenRunner::describe(engine::TypeBuilder<UITweenRunner>& t) {
    t.field("m_Duration", &UITweenRunner::m_Duration)
        .field("m_Loop", &UITweenRunner::m_Loop)
        .field("m_IgnoreTimeScale", &UITweenRunner::m_IgnoreTimeScale)
        .field("m_AutoPlay", &UITweenRunner::m_AutoPlay)
        .method("Play", &UITweenRunner::Play)
        .method("Stop", &UITweenRunner::Stop);
}

void UITweenRunner::Start() {
    if (m_AutoPlay) Play();
}

void UITweenRunner::Play() {
    if (hasRunner_) return;
    hasRunner_ = true;
    runner = StartCoroutine(run());
}

void UITweenRunner::Stop() {
    if (hasRunner_) StopCoroutine(runner);
    runner = {};
    hasRunner_ = false;
}

engine::Routine UITweenRunner::run() {
    float elapsed = 0;
    // Ends before any tick, so the division by `m_Duration` below never sees zero.
    if (m_Duration == 0) co_return;
    while (true) {
        if (elapsed < m_Duration) {
            const auto& clock = engine::Engine::currentClock();
            // Time is added before the tick: 0.3 s frames over 1 s give 0.3, 0.6, 0.9, then 1.2
            // clamped to 1.
            elapsed += static_cast<float>(m_IgnoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime());
            TweenTick(std::clamp(elapsed / m_Duration, 0.0f, 1.0f));
            co_await engine::NextFrame{};
        } else if (m_Loop && m_Duration != 0) {
            // Drops the overshoot, and the next round ticks in this same frame.
            elapsed = 0;
        } else {
            co_return;
        }
    }
}

}  // namespace game
