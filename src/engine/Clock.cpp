/*
 * Turns a real or hand-driven time source into frame times, fixed-step counts and wall time.
 * beginFrame() samples realtimeSinceStartup() and adds the clamped difference to the unscaled and
 * scaled totals. fixedStepsDue() compares the scaled total with the fixed time, so its answer for
 * a frame is current only after beginFrame().
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

Clock& Clock::main() {
    static Clock clock;
    return clock;
}

void Clock::useRealTime() {
    source_ = Source::Real;
    reset();
}

void Clock::useManualTime(std::int64_t utcMillisecondsAtStart) {
    source_ = Source::Manual;
    manualUtcStart_ = utcMillisecondsAtStart;
    reset();
}

void Clock::reset() {
    realStart_ = std::chrono::steady_clock::now();
    manualNow_ = 0;
    lastFrameSource_ = 0;
    time_ = unscaledTime_ = deltaTime_ = unscaledDeltaTime_ = fixedStepsBase_ = 0;
    fixedSteps_ = 0;
    timeScale_ = 1.0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

void Clock::setFixedDeltaTime(double seconds) {
    // The negated test also turns away NaN, which compares false with everything; a delta of zero
    // would break the division in fixedStepsDue().
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // The steps taken so far keep the time they covered.
    fixedStepsBase_ = fixedTime();
    fixedSteps_ = 0;
    fixedDeltaTime_ = seconds;
}

std::int64_t Clock::fixedStepsDue() const {
    // A step due within rounding error of the frame time counts as due; a huge time scale must not
    // overflow the count.
    const double behind = std::min((time_ - fixedTime() + 1e-9) / fixedDeltaTime_, 1e15);
    // With 0.05 s of game time, no steps taken and a delta of 0.02, behind is about 2.5 and two
    // steps are due.
    return behind >= 1 ? static_cast<std::int64_t>(behind) : 0;
}

void Clock::advance(double seconds) {
    if (source_ == Source::Manual && seconds > 0) manualNow_ += seconds;
}

double Clock::realtimeSinceStartup() const {
    if (source_ == Source::Manual) return manualNow_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
}

void Clock::beginFrame() {
    const double now = realtimeSinceStartup();
    const double raw = std::clamp(now - lastFrameSource_, 0.0, maximumDeltaTime_);
    // Keeps the unclamped reading, so time cut off by the maximum is dropped rather than carried
    // into the next frame.
    lastFrameSource_ = now;
    unscaledDeltaTime_ = raw;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

std::int64_t Clock::utcMilliseconds() const {
    if (source_ == Source::Real) {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    return manualUtcStart_ + std::llround(manualNow_ * 1000.0);
}

}  // namespace engine
