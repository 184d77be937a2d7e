/*
 * Drives a tween from a routine on a host component. StartTween replaces the running tween with a
 * copy of the new one, and the routine feeds that copy a fraction from 0 to 1 each frame. Init has
 * to come first, otherwise StartTween only logs a warning.
 */
#pragma once
#include <algorithm>
#include <concepts>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/IMTweenValue.h"

namespace game {

// Runs one tween of a value type at a time as a routine of a host component, linear in time.
template <std::derived_from<IMTweenValue> T>
class MTweenRunner {
public:
    void Init(engine::Component* coroutineContainer) { m_CoroutineContainer = coroutineContainer; }

    void StartTween(const T& info) {
        engine::Component* host = m_CoroutineContainer.get();
        if (!host) {
            engine::Debug::LogWarning("Coroutine container not configured... did you forget to call Init?");
            return;
        }
        // Comes before both branches, so an older tween can't overwrite the end state of the new
        // one.
        StopTween();
        if (host->gameObject()->activeInHierarchy()) {
            m_Tween = host->StartCoroutine(Start(info));
        } else {
            T copy = info;
            copy.TweenValue(1.0f);  // an inactive host jumps to the end state
        }
    }

    void StopTween() {
        if (auto* host = m_CoroutineContainer.get(); host && m_Tween) host->StopCoroutine(m_Tween);
        m_Tween = {};
    }

    bool running() const { return m_Tween && !m_Tween.isDone(); }

private:
    static engine::Routine Start(T tweenInfo) {
        if (!tweenInfo.ValidTarget()) co_return;
        float elapsed = 0;
        while (elapsed < tweenInfo.duration()) {
            const auto& clock = engine::Engine::currentClock();
            elapsed += static_cast<float>(tweenInfo.ignoreTimeScale() ? clock.unscaledDeltaTime()
                                                                      : clock.deltaTime());
            // With a duration of 0.5 and frames of 0.3 the calls get 0.6, then 1.2 clamped to 1.
            tweenInfo.TweenValue(std::clamp(elapsed / tweenInfo.duration(), 0.0f, 1.0f));
            co_await engine::NextFrame{};
        }
        // Covers a duration of zero, where the loop never runs; after a normal run it repeats the
        // end value one frame later.
        tweenInfo.TweenValue(1.0f);
    }

    engine::Ref<engine::Component> m_CoroutineContainer;
    engine::RoutineHandle m_Tween;
};

}  // namespace game
