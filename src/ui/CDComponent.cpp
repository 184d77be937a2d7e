/*
 * Computes the fill from the real time elapsed since the start, so uneven steps add no drift. Both
 * play methods go through start; FixedUpdate then updates the fill and, at the end value, calls
 * the native callback before the Lua function.
 */
#include "ui/CDComponent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "lua/LuaRef.h"
#include "lua/Util.h"

namespace game {
namespace {

float realNow() {
    return static_cast<float>(engine::Engine::currentClock().realtimeSinceStartup());
}

// Empties the field before the call, so a function stored by a restart inside the callback is not
// the one released here.
void callAndRelease(std::shared_ptr<LuaFunction>& func) {
    auto f = std::move(func);
    Util::CallMethodP(f);
    f->Release();
}

}  // namespace

void CDComponent::describe(engine::TypeBuilder<CDComponent>& t) {
    t.inherit<engine::ui::Image>()
        .field("disableKeep", &CDComponent::disableKeep)
        .field("reverse_", &CDComponent::reverse_);
}

float CDComponent::passTime_() const {
    return realNow() - playRealTime;
}

// Clamping makes the end exact, which FixedUpdate's equality test needs: 12 s of 10 s gives 0 or
// 1, not -0.2 or 1.2.
float CDComponent::fillAt(float f) const {
    return reverse_ ? std::max(0.0f, 1.0f - f) : std::min(1.0f, f);
}

bool CDComponent::start(float totalTime, float passTime, bool reverse, bool isFocus) {
    if (isRunning && !isFocus) return false;
    reverse_ = reverse;
    // Backdated by the time already spent: 3 s of 10 s leaves 7 s, and a reversed fill starts at
    // 0.7.
    playRealTime = realNow() - passTime;
    totleTime_ = totalTime;
    setFillAmount(fillAt(totalTime != 0 ? passTime / totalTime : 1.0f));
    isRunning = totalTime != 0;
    return isRunning;
}

void CDComponent::cdPlay(float totalTime, float passTime, bool reverse, Callback<> finishCB, int,
                         bool isFocus) {
    // Tested before the callback is stored, so a refused call cannot replace that of the current
    // run.
    if (isRunning && !isFocus) return;
    finishCallback_ = std::move(finishCB);
    if (!start(totalTime, passTime, reverse, isFocus) && finishCallback_) finishCallback_();
}

void CDComponent::cdPlayLua(float totalTime, float passTime, bool reverse, std::shared_ptr<LuaFunction> func,
                            int, bool isFocus) {
    if (isRunning && !isFocus) return;
    if (totalTime == 0) {
        if (func) callAndRelease(func);
        return;
    }
    finishLuafunc_ = std::move(func);
    start(totalTime, passTime, reverse, isFocus);
}

void CDComponent::FixedUpdate() {
    if (!isRunning) return;
    const float fill = fillAt(passTime_() / totleTime_);
    setFillAmount(fill);
    if (fill != endValue()) return;
    // Cleared first, so a callback can start a new run without isFocus.
    isRunning = false;
    const float startedAt = playRealTime;
    if (finishCallback_) finishCallback_();
    // After a restart the Lua function is left for the new run. Comparing start times also catches
    // a new run that has already stopped.
    const bool restarted = isRunning || playRealTime != startedAt;
    if (!restarted && finishLuafunc_) callAndRelease(finishLuafunc_);
}

// Ends the run without calling either callback.
void CDComponent::cdStop(bool isSet, float value) {
    isRunning = false;
    setFillAmount(isSet ? value : endValue());
}

float CDComponent::cdLeftTime(float limitNum, bool ignoreTotalTimeLessLimit) const {
    if (totleTime_ < limitNum && ignoreTotalTimeLessLimit) return 0;
    return totleTime_ - passTime_();
}

void CDComponent::ResetSprite(const std::string& sprite) {
    if (!gameObject()) return;
    setSprite(sprite);
    setType(engine::ui::ImageType::Filled);
    setFillMethod(engine::ui::FillMethod::Radial360);
    setFillOrigin(2);  // top
    setFillClockwise(false);
}

}  // namespace game
