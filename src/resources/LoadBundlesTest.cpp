/*
 * Draws a test button each frame and, on a press, runs the whole load in one go: check the name,
 * read the file, open the bundle from memory, parse its first asset as a prefab and instantiate
 * it. An EngineError on the way is logged and does not leave the frame update.
 */
#include "resources/LoadBundlesTest.h"

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/DebugGui.h"
#include "engine/EngineError.h"
#include "engine/FileText.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace game {

void LoadBundlesTest::Update() {
    auto& gui = engine::DebugGui::of(gameObject()->engine());
    gui.BeginArea({0, 0}, {100, 20});
    // Button stands first in the condition so that it is drawn even while no bundle is named.
    if (gui.Button("test") && !streamingAssetsPath.empty()) load();
    gui.EndArea();
}

void LoadBundlesTest::load() {
    // The shipped folder is read-only and ours; a name that climbs out of it is not read.
    if (!engine::isSafeRelativeName(streamingAssetsPath)) {
        engine::Debug::LogError("LoadBundlesTest refused: " + streamingAssetsPath);
        return;
    }
    const auto bytes =
        engine::readFileText(engine::Application::streamingAssetsPath() + "/" + streamingAssetsPath);
    if (!bytes) {
        engine::Debug::LogError("LoadBundlesTest: no file " + streamingAssetsPath);
        return;
    }
    try {
        const auto bundle = engine::AssetBundle::LoadFromMemory(*bytes);
        const auto names = bundle->GetAllAssetNames();
        if (names.empty()) return;
        // The first name listed is taken as the main asset.
        const auto main = bundle->LoadAsset(names.front());
        if (!main) return;
        loaded_ = engine::Object::Instantiate(engine::Prefab::parse(*main, names.front()));
    } catch (const engine::EngineError& e) {
        engine::Debug::LogError(std::string("LoadBundlesTest: ") + e.what());
    }
}

}  // namespace game
