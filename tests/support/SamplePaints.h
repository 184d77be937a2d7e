#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Engine.h"
#include "resources/AssetBundleManager.h"
#include "support/FolderLocator.h"
#include "support/TempDir.h"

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
        engine::AssetBundle::Write(bundles_.path() / (bundle + ".pkg"), contents);
        auto& manager = engine.facility<AssetBundleManager>();
        manager.registerLoader = &locator_;
        manager.setManifest(std::make_shared<engine::AssetBundleManifest>(
            std::vector<engine::AssetBundleManifest::Entry>{{bundle, {}, ""}}));
        manager.LoadAssetBundle(bundle, false, false);
        for (int i = 0; i < 20 && !manager.loaded(bundle); ++i) frame();
        ASSERT_NE(manager.loaded(bundle), nullptr);
    }

private:
    TempDir bundles_;
    FolderLocator locator_{bundles_.path()};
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
