#pragma once
#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

// The one source of time for the engine and the client: frame times, fixed steps and the wall clock.
// Real in the shipped program; manual in tests, where time only moves when a test advances it.
class Clock {
public:
    enum class Source { Real, Manual };

    // The longest frame the game sees, and so the most game time the fixed steps of one frame catch
    // up (a time scale multiplies it): a third of a second, the usual maximum allowed timestep of game
    // engines. Past it the game runs slower than real time instead of spending each frame on ever more
    // fixed steps.
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;

    // The program's clock, which engines use unless given another; code reads time through its engine
    // (Engine::currentClock()). Starts manual at 2026-01-01 00:00:00 UTC until a program switches it.
    static Clock& main();

    void useRealTime();
    void useManualTime(std::int64_t utcMillisecondsAtStart);
    Source source() const { return source_; }

    // Manual source only: moves time forward; the next frame sees the elapsed amount as its delta.
    void advance(double seconds);
    void advanceMilliseconds(std::int64_t ms) { advance(static_cast<double>(ms) / 1000.0); }

    // Called by the frame loop once per frame: computes the frame's delta and the game time.
    void beginFrame();

    // Inside a fixed step these read as the fixed step's time and the fixed delta.
    double time() const { return inFixedStep_ ? fixedTime() : time_; }  // game time, scaled
    double unscaledTime() const { return unscaledTime_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }  // scaled
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const;  // not tied to frames
    std::int64_t frameCount() const { return frameCount_; }
    std::int64_t utcMilliseconds() const;  // wall clock, ms since 1970 UTC

    double timeScale() const { return timeScale_; }
    // A scale that is not a finite number is ignored: infinite game time would never be caught up.
    void setTimeScale(double scale) {
        if (std::isfinite(scale)) timeScale_ = scale < 0 ? 0 : scale;
    }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(double seconds);
    double maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(double seconds) {
        maximumDeltaTime_ = seconds > 0 ? seconds : maximumDeltaTime_;
    }

    // Game time of fixed steps, counted in whole steps (a float sum would drift from the frame time).
    double fixedTime() const { return fixedStepsBase_ + static_cast<double>(fixedSteps_) * fixedDeltaTime_; }
    // Whole fixed steps between the fixed time and the frame time.
    std::int64_t fixedStepsDue() const;
    // Moves the fixed time on by `steps` fixed steps; the loop runs a step after each one, or skips
    // the ones it cannot afford.
    void addFixedSteps(std::int64_t steps = 1) { fixedSteps_ += steps; }
    void setInFixedStep(bool inside) { inFixedStep_ = inside; }
    bool inFixedStep() const { return inFixedStep_; }

    // Back to the state of a fresh clock of the same source (tests).
    void reset();

private:
    Source source_ = Source::Manual;
    std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();
    double manualNow_ = 0;
    std::int64_t manualUtcStart_ = 1767225600000;  // 2026-01-01T00:00:00Z
    double lastFrameSource_ = 0;
    double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double fixedStepsBase_ = 0;  // fixed time when the fixed delta last changed
    std::int64_t fixedSteps_ = 0;
    double timeScale_ = 1.0, fixedDeltaTime_ = 0.02, maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
