#pragma once
#include "base/Services.h"
#include "engine/EngineFixture.h"
#include "startup/CompositionRoot.h"
#include "support/FakeServices.h"

namespace game {

// A fresh engine on the manual clock for each test, its services filled by the composition root (every
// subsystem absent until the test stands a fake in), with a way to let time run.
class EngineWorld : public ::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        composeServices(services());
    }

    Services& services() { return world->facility<Services>(); }
    template <class I, class F>
    F& fake() {
        return fakes::standIn<I, F>(services());
    }

    // Frames of `step` seconds until `seconds` have passed.
    void run(double seconds, double step = 0.02) {
        for (double t = step; t <= seconds + 1e-9; t += step) frame(step);
    }
};

}  // namespace game
