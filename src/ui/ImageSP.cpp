/*
 * Animates an image's fill from a start to a goal amount. Run stores the values, shows the start
 * and launches the fill coroutine, which computes each step from the clock and turns the glint
 * along with it. isRunning links the two: the coroutine clears it on reaching the goal and, on its
 * next pass, hides the glint and ends.
 */
#include "ui/ImageSP.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void ImageSP::Run(double goalValue, double startValue, float runTime, bool isTake) {
    mRunTime = runTime;
    mStartVal = startValue;
    mEndVal = goalValue;
    setFillAmount(static_cast<float>(startValue));
    mStartTime = static_cast<float>(engine::Engine::currentClock().time());
    mEndTime = mStartTime + runTime;
    isRunning = true;
    if (isTake) {
        if (auto* child = transform()->Find("effect"))
            effectObj = child->gameObject()->GetComponent<engine::ui::Image>();
        if (auto* glint = effectObj.get()) {
            glint->gameObject()->SetActive(true);
            defaultEular = glint->transform()->localEulerAngles().z;
        }
    }
    StartCoroutine(fill());
}

engine::Routine ImageSP::fill() {
    const double diff = mEndVal - mStartVal;
    while (true) {
        if (!isRunning) {
            if (auto* glint = effectObj.get()) glint->gameObject()->SetActive(false);
            co_return;
        }
        const float now = static_cast<float>(engine::Engine::currentClock().time());
        // From 0.2 to 0.8 over 2 seconds, one second gives t = 0.5 and value = 0.5. A run time of
        // zero or less gives t = 1, which reaches the goal on the first pass.
        const double t = mRunTime > 0 ? std::min(1.0, static_cast<double>(now - mStartTime) / mRunTime) : 1.0;
        double value = mStartVal + t * diff;
        // Tested in both directions because a fill may also shrink; assigning mEndVal drops any
        // rounding left in value.
        if ((diff > 0 && value >= mEndVal) || (diff < 0 && value <= mEndVal) || diff == 0) {
            value = mEndVal;
            isRunning = false;
        }
        setFillAmount(static_cast<float>(value));
        if (auto* glint = effectObj.get()) {
            glint->transform()->setLocalEulerAngles(
                {0, 0, defaultEular - 360.0f * static_cast<float>(value)});
            // Up to a quarter the glint's own fill grows with the value: 0.1 gives 0.4, and 0.25
            // gives a full glint.
            if (value <= 0.25) glint->setFillAmount(static_cast<float>(4 * value));
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace game
