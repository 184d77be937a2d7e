/*
 * Rolls a displayed number from a start to a goal with a coroutine. The timed roll keeps its
 * values in members and interpolates over the game clock at each fixed update. The stepped roll
 * takes its values as parameters and moves by powers of ten taken from _dightList.
 */
#include "ui/TextSP.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace game {
namespace {

float gameClock() {
    return static_cast<float>(engine::Engine::currentClock().time());
}

}  // namespace

void TextSP::setMaxDigit(int maxDigit) {
    _dightList.clear();
    // The list holds exponents, so 2 gives steps of 1, 10 and 100. The cap is 9 because 10^9 is
    // the largest power of ten a 32-bit int can hold.
    for (int e = 0; e <= std::clamp(maxDigit, 0, 9); ++e) _dightList.push_back(e);
}

void TextSP::showTimed(std::int64_t value) {
    setText(fmt::format("{0}<color={1}>{2}</color>", str, curColor, value));
}

void TextSP::setStartToGoalValue2(std::int64_t goalValue, std::int64_t startValue, float runTime,
                                  const std::string& color, const std::string& prefix) {
    mlStartVal = startValue;
    mlEndVal = goalValue;
    mRunTime = runTime;
    curColor = color;
    str = prefix;
    showTimed(startValue);
    isOver = false;
    mStartTime = gameClock();
    mEndTime = mStartTime + runTime;
    isRunning = true;
    StartCoroutine(timedRoll());
}

engine::Routine TextSP::timedRoll() {
    const std::int64_t diff = mlEndVal - mlStartVal;
    while (true) {
        if (!isRunning) {
            isOver = true;
            co_return;
        }
        // Fraction of the run time that has passed: from 100 to 200 over 2 seconds, 0.5 s gives
        // 0.25 and shows 125. A run time of 0 goes straight to the goal.
        const float t = mRunTime > 0 ? std::min(1.0f, (gameClock() - mStartTime) / mRunTime) : 1.0f;
        // Single precision, as shown: large values move in float steps until the last one.
        auto value = static_cast<std::int64_t>(static_cast<float>(mlStartVal) + t * static_cast<float>(diff));
        if ((diff > 0 && value >= mlEndVal) || (diff < 0 && value <= mlEndVal) || diff == 0) {
            value = mlEndVal;
            isRunning = false;
        }
        showTimed(value);
        co_await engine::WaitForFixedUpdate{};
    }
}

int TextSP::stepFor(int difference) const {
    // Largest exponent first. The step never exceeds a difference of 1 or more, so the roll cannot
    // pass its goal.
    for (auto it = _dightList.rbegin(); it != _dightList.rend(); ++it) {
        const int step = static_cast<int>(std::pow(10, *it));
        if (step <= difference) return step;
    }
    return 1;
}

void TextSP::setStartToGoalValue(int goalValue, int startValue, int maxDight, const std::string& suffix) {
    isOver = false;
    setMaxDigit(maxDight);
    startText = startValue;
    goalText = goalValue;
    if (startValue == goalValue) {
        setText(std::to_string(goalValue) + suffix);
        return;
    }
    StartCoroutine(steppedRoll(startValue, goalValue, suffix, startValue < goalValue));
}

engine::Routine TextSP::steppedRoll(int value, int goal, std::string suffix, bool rising) {
    setText(std::to_string(value));
    while (rising ? value < goal : value > goal) {
        differenceValue = rising ? goal - value : value - goal;
        defaultdeltaValue = stepFor(differenceValue);
        // With exponents up to 2, a roll from 0 to 123 passes 100, 110, 120, 121, 122 and 123.
        value += rising ? defaultdeltaValue : -defaultdeltaValue;
        setText(std::to_string(value) + suffix);
        co_await engine::WaitForSeconds{0.1};
    }
    isOver = true;
}

}  // namespace game
