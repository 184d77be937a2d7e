/*
 * Declares a component that shows a running time in a text, started from code and set up through
 * its described fields.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Text;
}

namespace game {

// A time text that ticks in real time from a start value, counting down (to a finish) or up.
class UITimeTick : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textObj;
    bool isTick = false;
    std::string timeformat = "%d%h%m%s";
    bool useOriginal = false;
    bool zeroValid = false;
    int validFormatMaxCount = 3;
    // Added once per interval; its sign decides the direction, and only a negative one can reach
    // the finish.
    int tickChange = -1;
    // Seconds per step; values below 1 are treated as 1.
    int intervalTime = 1;
    // Runs at the finish of a countdown, just before onFinish.
    std::function<void()> tickDownFinishedFunc;
    engine::EventBinding onFinish;
    int m_TimeTick = 0;
    std::optional<std::string> m_string_type = std::string();
    float startTime = 0;
    float passTime = 0;
    int lastTime = 0;

    void StartTick(int value);
    void StartTick(int value, const std::optional<std::string>& showType);
    void StopTick() { isTick = false; }
    // Disabling ends the count for good: enabling again does not resume it, a new StartTick is
    // needed.
    void OnDisable() override { isTick = false; }
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<UITimeTick>& t);
};

}  // namespace game
