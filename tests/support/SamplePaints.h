#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "support/FolderLocator.h"
#include "support/SampleBundles.h"

namespace game {

// The sample's coatings as the loaded bundle "paints" of `engine`, written into a folder of its own;
// `frame` runs one frame of the test's engine while the bundle loads.
class SamplePaints {
public:
    void load(engine::Engine& engine, const std::function<void()>& frame) {
        const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        engine::AssetBundle::Contents paints{"paints", "", {}, {}};
        for (const char* camo : {"camo_green", "camo_desert", "camo_snow"})
            paints.assets.emplace_back(std::string("Coating/") + camo + ".png",
                                       fileBytes(sample + "/bundles/paints/Coating/" + camo + ".png"));
        bundles_.load(engine, frame, paints);
    }

private:
    SampleBundles bundles_;
};

}  // namespace game
