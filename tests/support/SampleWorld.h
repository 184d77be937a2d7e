#pragma once
#include <string>

#include "core/EngineWorld.h"
#include "engine/Application.h"
#include "engine/TypeRegistry.h"
#include "startup/ComponentTypes.h"

namespace game {

// An engine world whose built-in files are the sample asset folder's, with every component type
// registered so that its templates load.
class SampleWorld : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    }
    void TearDown() override {
        EngineWorld::TearDown();
        engine::Application::setStreamingAssetsPath(savedAssets_);
    }

private:
    std::string savedAssets_;
};

}  // namespace game
