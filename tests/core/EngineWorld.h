#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {

// A fresh engine on the manual clock for each test.
class EngineWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        world = std::make_unique<engine::Engine>();
    }
    void TearDown() override { world.reset(); }

    void frame(double seconds = 0.02) {
        engine::Clock::main().advance(seconds);
        world->step();
    }
    // Frames of `step` seconds until `seconds` have passed.
    void run(double seconds, double step = 0.02) {
        for (double t = step; t <= seconds + 1e-9; t += step) frame(step);
    }

    std::unique_ptr<engine::Engine> world;
};

}  // namespace game
