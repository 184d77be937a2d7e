#pragma once
#include "engine/EngineFixture.h"

namespace game {

// A fresh engine on the manual clock for each test, with a way to let time run.
class EngineWorld : public ::EngineTest {
protected:
    // Frames of `step` seconds until `seconds` have passed.
    void run(double seconds, double step = 0.02) {
        for (double t = step; t <= seconds + 1e-9; t += step) frame(step);
    }
};

}  // namespace game
