#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "support/FolderLocator.h"
#include "support/SampleBundles.h"

namespace game {

// A bundle of the sample, `assets` (names under "bundles/<bundle>/") loaded into the bundle manager of
// `engine` from a folder of its own; `frame` runs one frame of the test's engine while it loads.
class SampleBundle {
public:
    void load(engine::Engine& engine, const std::function<void()>& frame, const std::string& bundle,
              const std::vector<std::string>& assets) {
        const std::string folder = std::string(GAME_SOURCE_DIR) + "/assets/sample/bundles/" + bundle + "/";
        engine::AssetBundle::Contents contents{bundle, "", {}, {}};
        for (const auto& asset : assets) contents.assets.emplace_back(asset, fileBytes(folder + asset));
        bundles_.load(engine, frame, contents);
    }

private:
    SampleBundles bundles_;
};

// The sample's coatings as the loaded bundle "paints".
class SamplePaints {
public:
    void load(engine::Engine& engine, const std::function<void()>& frame) {
        bundle_.load(engine, frame, "paints",
                     {"Coating/camo_green.png", "Coating/camo_desert.png", "Coating/camo_snow.png"});
    }

private:
    SampleBundle bundle_;
};

}  // namespace game
