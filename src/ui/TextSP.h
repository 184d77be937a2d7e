#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

// A text that rolls a number to a goal: over a time (timed roll), or digit by digit from the highest
// differing one (stepped roll).
class TextSP : public engine::ui::Text {
public:
    int startText = 0;
    int goalText = 0;
    int defaultdeltaValue = 0;
    int differenceValue = 0;
    std::vector<int> _dightList;
    bool isOver = false;
    bool isRunning = false;
    float mStartTime = 0, mEndTime = 0;
    std::int64_t mlStartVal = 0, mlEndVal = 0;
    float mRunTime = 0;
    std::string curColor;
    std::string str;

    void setMaxDigit(int maxDigit);
    void setStartToGoalValue2(std::int64_t goalValue, std::int64_t startValue, float runTime,
                              const std::string& color, const std::string& prefix);
    void setStartToGoalValue(int goalValue, int startValue, int maxDight, const std::string& suffix);

    static void describe(engine::TypeBuilder<TextSP>& t) { t.inherit<engine::ui::Text>(); }

private:
    void showTimed(std::int64_t value);
    int stepFor(int difference) const;
    engine::Routine timedRoll();
    engine::Routine steppedRoll(int value, int goal, std::string suffix, bool rising);
};

}  // namespace game
