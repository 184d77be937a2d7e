/*
 * Drives a time text from the real clock. StartTick notes the start value and moment; FixedUpdate
 * derives the present value from the time passed since then, so late or missed updates add no
 * drift, and rewrites the text only when that value changes.
 */
#include "ui/UITimeTick.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "lua/LuaHelper.h"

namespace game {
namespace {

float realClock() {
    return static_cast<float>(engine::Engine::currentClock().realtimeSinceStartup());
}

}  // namespace

void UITimeTick::describe(engine::TypeBuilder<UITimeTick>& t) {
    t.field("textObj", &UITimeTick::textObj)
        .field("timeformat", &UITimeTick::timeformat)
        .field("useOriginal", &UITimeTick::useOriginal)
        .field("zeroValid", &UITimeTick::zeroValid)
        .field("validFormatMaxCount", &UITimeTick::validFormatMaxCount)
        .field("tickChange", &UITimeTick::tickChange)
        .field("intervalTime", &UITimeTick::intervalTime)
        .field("onFinish", &UITimeTick::onFinish)
        .method("StopTick", &UITimeTick::StopTick);
}

void UITimeTick::StartTick(int value) {
    m_TimeTick = value;
    startTime = realClock();
    isTick = true;
}

// The show type is stored first and stays in force for later calls of the one-argument form.
void UITimeTick::StartTick(int value, const std::optional<std::string>& showType) {
    m_string_type = showType;
    StartTick(value);
}

void UITimeTick::FixedUpdate() {
    if (!isTick) return;
    passTime = realClock() - startTime;
    const int interval = std::max(1, intervalTime);  // an interval below 1 would divide by zero
    // Only whole intervals count: from 90 with a change of -1, 12.7 seconds give 78 at an interval
    // of 1, and 88 at an interval of 5.
    const int value = m_TimeTick + tickChange * static_cast<int>(passTime / static_cast<float>(interval));
    if (value == lastTime) return;
    lastTime = value;
    if (auto* text = textObj.get())
        text->setText(LuaHelper::GetCountDownTimeStringEx(m_string_type, value, timeformat, useOriginal,
                                                          zeroValid, validFormatMaxCount));
    // A stall can carry the value past zero, as from 3 to -2 after 5.2 seconds, hence the test for
    // zero or less. A count upwards has no finish and runs until stopped or disabled.
    if (tickChange < 0 && value <= 0) {
        if (tickDownFinishedFunc) tickDownFinishedFunc();
        onFinish.Invoke();
        isTick = false;
    }
}

}  // namespace game
