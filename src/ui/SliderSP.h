#pragma once
#include <deque>

#include "engine/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace game {

// A bar that climbs to each queued goal in turn and wraps to 0 on a goal of 1 (a level-up).
class SliderSP : public engine::ui::Slider {
public:
    float curValue = 0;
    float goalValue = 0;
    float defaultdeltaValue = 0.01f;
    std::deque<float> valueList;

    void setGoalValue(float value);
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<SliderSP>& t) {
        t.inherit<engine::ui::Slider>().field("defaultdeltaValue", &SliderSP::defaultdeltaValue);
    }
};

// A bar that eases to its goal by a tenth of the distance per fixed step; forward only unless
// `CanGoBack`, wrapping through 1.
class UISliderRun : public engine::ui::Slider {
public:
    bool isstop = true;
    bool IsNeedRun = true;
    bool CanGoBack = false;
    float stepcount = 0;
    float rvalue = 0;
    bool isvaluechange = false;
    float progress = 0;

    float RValue() const { return rvalue; }
    void setRValue(float value);
    void setPoint(float value);
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<UISliderRun>& t) {
        t.inherit<engine::ui::Slider>()
            .field("IsNeedRun", &UISliderRun::IsNeedRun)
            .field("CanGoBack", &UISliderRun::CanGoBack)
            .method("setPoint", &UISliderRun::setPoint);
    }
};

}  // namespace game
