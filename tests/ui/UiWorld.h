/*
 * Gives each UI test its own engine at 1280 x 720 and lets it move time by hand; a derived fixture
 * calls this SetUp before it creates objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "base/Services.h"
#include "core/CoreTypes.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/HostTypes.h"
#include "engine/Screen.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "startup/CompositionRoot.h"
#include "ui/GameUiTypes.h"

// A fresh engine on the manual clock with the game's services and every UI type registered.
class UiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(1767225600000);
        auto& types = engine::TypeRegistry::global();
        engine::ui::registerTypes(types);
        engine::registerHostTypes(types);
        game::registerCoreTypes(types);
        game::registerGameUiTypes(types);
        world = std::make_unique<engine::Engine>();
        game::composeServices(world->facility<game::Services>());
        engine::Screen::SetResolution(1280, 720, true);
    }
    // Destroys the world with its objects, so a derived TearDown drops its references to them
    // first.
    void TearDown() override { world.reset(); }
    // The clock moves before the step, so the step already sees the new time. Without a call here
    // no time passes.
    void frame(double seconds = 1.0 / 60) {
        engine::Clock::main().advance(seconds);
        world->step();
    }

    std::unique_ptr<engine::Engine> world;
};
