#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

// A filled image whose fill runs from one amount to another over a time, with an optional glint (its
// child "effect") turning along the fill's edge.
class ImageSP : public engine::ui::Image {
public:
    bool isRunning = false;
    float mStartTime = 0, mEndTime = 0;
    double mStartVal = 0, mEndVal = 0;
    float mRunTime = 0;
    engine::Ref<engine::ui::Image> effectObj;
    float defaultEular = 0;

    void Run(double goalValue, double startValue, float runTime, bool isTake);

    static void describe(engine::TypeBuilder<ImageSP>& t) { t.inherit<engine::ui::Image>(); }

private:
    engine::Routine fill();
};

}  // namespace game
