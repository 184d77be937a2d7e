#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "resources/AssetBundleLoadOperation.h"

namespace game {

// Bundles read straight from the asset folder, as a build without packed bundles does: a bundle is the
// folder of its name, an asset a file in it. Both operations are done as soon as they are made.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationSimulation(AssetBundleManager& manager,
                                            std::optional<std::string> simulatedObject)
        : AssetBundleLoadAssetOperation(manager), m_SimulatedObject(std::move(simulatedObject)) {
        updateResult = ABLO_UPDATE_RESULT::AUR_DONE;
    }
    // The asset file `assetName` of the bundle folder `bundleName`; none when either name climbs out of
    // the folder or the file is missing.
    static std::shared_ptr<AssetBundleLoadAssetOperationSimulation> fromAssetFolder(
        AssetBundleManager& manager, const std::filesystem::path& folder, const std::string& bundleName,
        const std::string& assetName);

    ABLO_UPDATE_RESULT Update() override { return ABLO_UPDATE_RESULT::AUR_DONE; }
    bool IsDone() override { return true; }
    std::optional<std::string> GetAsset() override { return m_SimulatedObject; }

private:
    std::optional<std::string> m_SimulatedObject;
};

// Starts the level of the bundle folder ("<level>.json") at once; the level loads as the scene manager
// loads any level.
class AssetBundleLoadLevelSimulationOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelSimulationOperation(AssetBundleManager& manager, const std::filesystem::path& folder,
                                            const std::string& bundleName, const std::string& levelName);
    ABLO_UPDATE_RESULT Update() override { return ABLO_UPDATE_RESULT::AUR_DONE; }
    bool IsDone() override { return true; }
    // Whether the level's document was found and its load started.
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace game
