#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace game {

class ImageSP;

// A ring of filled segments that fill one after another at one turn per `runTime`, each starting where
// the previous ended, with a small gap between them.
class MutiCircleSlider : public engine::Component {
public:
    std::vector<engine::Ref<ImageSP>> sliders;
    double slotAmountValue = 0.005;
    bool doTest = false;
    std::vector<double> targetPercents;
    bool isRunning = false;
    float runTime = 2.0f;
    bool isTake = false;
    bool isOver = false;

    // Ignored while a ring run goes; more percents than segments start nothing and leave it busy.
    void Run(const std::vector<double>& percents, bool take, bool over);
    void Reset();
    void Update() override;

    static void describe(engine::TypeBuilder<MutiCircleSlider>& t);

private:
    engine::Routine ring();
};

}  // namespace game
