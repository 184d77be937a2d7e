#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "resources/BundleLocator.h"

namespace game {

class AssetBundleLoadLevelOperation;

// The front end of the bundle manager: loads one or several assets (as their bytes) or a level from
// bundles and calls back, retrying a failed bundle load up to three attempts in all. The derived
// loader names where each bundle lies.
class BaseLoader : public engine::Component, public BundleLocator {
public:
    using Asset = std::optional<std::string>;
    using AssetCallback = std::function<void(bool success, const std::string& assetName, const Asset& asset)>;
    using AssetsCallback =
        std::function<void(bool success, const std::map<std::string, std::string>& assets)>;
    using LevelCallback = std::function<void(std::shared_ptr<AssetBundleLoadLevelOperation>)>;
    static constexpr int kAttempts = 3;

    void Load(std::string assetBundleName, std::string assetName, AssetCallback callback, bool isUnloadBundle,
              bool isFocusHD);
    engine::Routine LoadEx(std::string assetBundleName, std::string assetName, AssetCallback callback,
                           bool isUnloadBundle, bool isFocusHD);
    void Loads(std::vector<std::pair<std::string, std::string>> assetBundleNames, AssetsCallback callback,
               bool isUnloadBundle, bool isFocusHD);
    engine::Routine LoadsEx(std::vector<std::pair<std::string, std::string>> assetBundleNames,
                            AssetsCallback callback, bool isUnloadBundle, bool isFocusHD);
    engine::Routine LoadLevel(std::string assetBundleName, std::string levelName, bool isAdditive,
                              LevelCallback callback);
    // Reads the bundle layout from "manifests", once per loader.
    engine::Routine Initialize();
    // A loader of this class on its own initialises the bundle manager when it starts.
    void Start() override;

    // The base location of shipped files: "file://" and the shipped folder, the folder itself on phones.
    static std::string GetRelativePath();
    // The bundle folder of a platform; none for a platform without shipped bundles.
    static std::optional<std::string> GetPlatformFolderForAssetBundles(engine::RuntimePlatform platform);

    std::string loaderGetBundleURL(const std::string&) override { return {}; }

private:
    bool isInit_ = false;
};

}  // namespace game
