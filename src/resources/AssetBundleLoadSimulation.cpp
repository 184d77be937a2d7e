/*
 * Serves assets and levels from plain files: readAsset checks the names and reads the text, and
 * both operations have their result before the caller receives them. Nothing is queued with the
 * manager, so a failure shows up as an empty asset or as started() being false.
 */
#include "resources/AssetBundleLoadSimulation.h"

#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/FileText.h"
#include "engine/SceneManager.h"

namespace game {
namespace {

std::optional<std::string> readAsset(const std::filesystem::path& folder, const std::string& bundleName,
                                     const std::string& fileName) {
    // Both names are checked before any path is joined, since `folder / name` discards the folder
    // when the name is absolute.
    if (!engine::isSafeRelativeName(bundleName) || !engine::isSafeRelativeName(fileName)) {
        engine::Debug::LogError("simulated bundle refused: " + bundleName + "/" + fileName);
        return std::nullopt;
    }
    return engine::readFileText((folder / bundleName / fileName).string());
}

}  // namespace

std::shared_ptr<AssetBundleLoadAssetOperationSimulation>
AssetBundleLoadAssetOperationSimulation::fromAssetFolder(AssetBundleManager& manager,
                                                         const std::filesystem::path& folder,
                                                         const std::string& bundleName,
                                                         const std::string& assetName) {
    return std::make_shared<AssetBundleLoadAssetOperationSimulation>(
        manager, readAsset(folder, bundleName, assetName));
}

AssetBundleLoadLevelSimulationOperation::AssetBundleLoadLevelSimulationOperation(
    AssetBundleManager& manager, const std::filesystem::path& folder, const std::string& bundleName,
    const std::string& levelName)
    : AssetBundleLoadOperation(manager) {
    updateResult = ABLO_UPDATE_RESULT::AUR_DONE;
    // A refused name yields no document either, so it is logged twice.
    const auto document = readAsset(folder, bundleName, levelName + ".json");
    if (!document) {
        engine::Debug::LogError("simulated level missing: " + bundleName + "/" + levelName);
        return;
    }
    try {
        engine::SceneManager::LoadSceneAsync(levelName, *document);
        // Set after the call, so a load that throws leaves it false although the operation already
        // counts as done.
        started_ = true;
    } catch (const engine::EngineError& e) {
        engine::Debug::LogError(e.what());
    }
}

}  // namespace game
