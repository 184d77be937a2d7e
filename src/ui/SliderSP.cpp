/*
 * Animates two kinds of progress bar in FixedUpdate. One climbs by a fixed amount through a queue
 * of goals; the other moves to a single goal in steps derived from the distance.
 */
#include "ui/SliderSP.h"

#include <algorithm>
#include <cmath>

namespace game {

void SliderSP::setGoalValue(float value) {
    curValue = this->value();
    goalValue = std::clamp(value, 0.0f, 1.0f);
    if (goalValue != this->value()) valueList.push_back(goalValue);
}

void SliderSP::FixedUpdate() {
    if (valueList.empty()) return;
    // A step can pass the goal, so the bar is set to it exactly here; a goal below curValue is
    // therefore reached at once.
    if (curValue >= valueList.front()) {
        setValue(valueList.front());
        valueList.pop_front();
        if (value() >= 1.0f) {
            setValue(0);
            curValue = 0;
        }
    } else {
        curValue += defaultdeltaValue;
        setValue(curValue);
    }
}

void UISliderRun::setRValue(float value) {
    isstop = false;
    rvalue = std::clamp(value, 0.0f, 1.0f);
    isvaluechange = true;
}

void UISliderRun::setPoint(float value) {
    rvalue = progress = std::clamp(value, 0.0f, 1.0f);
    setValue(progress);
}

void UISliderRun::FixedUpdate() {
    if (isstop || !IsNeedRun) return;
    if (std::fabs(progress - rvalue) <= 1e-6f * std::max({1.0f, std::fabs(progress), std::fabs(rvalue)})) {
        isstop = true;
        return;
    }
    if (CanGoBack) {
        progress += (rvalue - progress) / 10;
    } else if (progress == 1.0f) {
        progress = 0;  // wrap
    } else {
        if (isvaluechange) {
            // From 0.8 to 0.3 the step is (0.3 + 1 - 0.8) / 10 = 0.05, up to 1 and on from 0.
            stepcount = progress < rvalue ? (rvalue - progress) / 10 : (rvalue + 1 - progress) / 10;
            isvaluechange = false;
        }
        progress += stepcount;
    }
    // The clamp turns an overshoot into exactly 1, which the wrap test compares against.
    progress = std::clamp(progress, 0.0f, 1.0f);
    setValue(progress);
}

}  // namespace game
