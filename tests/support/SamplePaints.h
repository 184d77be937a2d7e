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
        engine::AssetBundle::Write(bundles_.path() / "paints.pkg", paints);
        auto& manager = engine.facility<AssetBundleManager>();
        manager.registerLoader = &locator_;
        manager.setManifest(std::make_shared<engine::AssetBundleManifest>(
            std::vector<engine::AssetBundleManifest::Entry>{{"paints", {}, ""}}));
        manager.LoadAssetBundle("paints", false, false);
        for (int i = 0; i < 20 && !manager.loaded("paints"); ++i) frame();
        ASSERT_NE(manager.loaded("paints"), nullptr);
    }

private:
    TempDir bundles_;
    FolderLocator locator_{bundles_.path()};
};

}  // namespace game
