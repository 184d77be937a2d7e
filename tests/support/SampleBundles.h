#pragma once
#include <gtest/gtest.h>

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

// Bundles written into a folder of their own and loaded into the bundle manager of `engine`; `frame`
// runs one frame of the test's engine while a bundle loads.
class SampleBundles {
public:
    void load(engine::Engine& engine, const std::function<void()>& frame,
              const engine::AssetBundle::Contents& contents) {
        engine::AssetBundle::Write(bundles_.path() / (contents.name + ".pkg"), contents);
        entries_.push_back({contents.name, {}, ""});
        auto& manager = engine.facility<AssetBundleManager>();
        manager.registerLoader = &locator_;
        manager.setManifest(std::make_shared<engine::AssetBundleManifest>(entries_));
        manager.LoadAssetBundle(contents.name, false, false);
        for (int i = 0; i < 20 && !manager.loaded(contents.name); ++i) frame();
        ASSERT_NE(manager.loaded(contents.name), nullptr) << contents.name;
    }

private:
    TempDir bundles_;
    FolderLocator locator_{bundles_.path()};
    std::vector<engine::AssetBundleManifest::Entry> entries_;
};

}  // namespace game
