#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "resources/AssetList.h"

namespace engine {
class AssetBundle;
class Prefab;
}  // namespace engine

namespace game {

// What a key loads to: a bundle of the asset map, or a built-in template ("<shipped>/<path>.json").
struct ResourceObject {
    std::shared_ptr<engine::AssetBundle> bundle;
    std::shared_ptr<const engine::Prefab> prefab;
    explicit operator bool() const { return bundle || prefab; }
};

// Keeps the asset map the loader installed and loads its bundles by key, dependencies first, each
// key reference-counted; a key the map lacks is a built-in template. One per engine, on a persistent
// object.
class ResourceManager : public engine::Component {
public:
    using Callback = std::function<void(const std::string& name, const ResourceObject& object)>;
    using MultiCallback = std::function<void(const std::map<std::string, ResourceObject>& objects)>;
    enum class AssetType {
        Texture,
        Shader,
        Material,
        Template,
        TextAsset,
        AudioClip,
        Font,
        Controller,
        Object
    };
    static constexpr double kHoldSeconds = 30;

    // One bundle loaded here.
    struct AssetBundleWapper {
        std::string Name, Path;
        std::shared_ptr<engine::AssetBundle> Bundle;
        bool Loaded = false;
        std::optional<std::vector<std::string>> dependence;  // the keys its request loaded, itself included
        int RefCount = 1;
    };

    // The engine's manager; made on a persistent object "ResourceManager" when there is none.
    static ResourceManager& Instance();
    void OnDestroy() override;

    // The asset map of the running resource version and the folders its files are read from.
    void installAssetMap(std::optional<AssetList> assetMap, std::string assetFolder,
                         std::string shippedFolder);
    const AssetList::Entry* GetAssetBundleData(const std::string& assetName) const;
    void UpdateAssetFolderFiles();
    // The asset folder's copy when the last listing held the file, else the shipped one.
    std::string DecideAssetPath(const std::string& fileName) const;

    // The asset folder's own operations (ResourceManagerFolder.cpp).
    static constexpr const char* kFileCopyKey = "gamefilecopy";
    static constexpr const char* kShippedFileList = "StreamingAssets.json";
    static constexpr const char* kLanguageBundle = "datafiles";
    // Every regular file directly in the folder: name to size in bytes (empty when it cannot be read).
    static std::map<std::string, std::int64_t> GetFolderFiles(const std::string& path);
    // Logs the folder, its file count and each file's name: a look at what an update left behind.
    static void ShowFolderFiles(const std::string& folder);
    // The asset folder, created when missing.
    std::string CheckAssetFolder();
    // Reads "conf.json" (the asset folder's copy, else the shipped one) and applies it.
    // std::runtime_error when it cannot be read or is not a configuration.
    void ReadLocalConfigFile();
    // Copies the members of "default", then those of the table named by the running game version, into
    // the client configuration. std::runtime_error, nothing applied, when the root or "default" is not
    // an object.
    static void ParseConfigFile(std::string_view jsonStr);
    // Installs the texts of the UI language (else the default language) from the language assets
    // "lang" and "lang2" of the asset map's bundle "datafiles"; the current texts stay when the bundle
    // cannot be read or holds neither language.
    void ReadLocalGameData();
    void ReLoadLangData() { ReadLocalGameData(); }
    // First run: copies the shipped files that the shipped list (name to size) names and the asset
    // folder lacks at that size, one a frame, reporting (done, total); then marks the copy done. A file
    // that cannot be copied is logged and skipped.
    engine::Routine CopyStreamingAssetsFiles(std::function<void(int done, int total)> processCallback);
    // The bundles of the login phase, by name: the audio manager's audio bundles, then the flags, item
    // icons, platform, rank, kill, sound and paint bundles. It loads nothing; an empty list reports
    // (0, 0) at once.
    static std::vector<std::string> LoadLoginAsset(
        const std::function<void(int done, int total)>& progressCallback);
    // The asset map's files the asset folder lacks or holds in another size or digest: name to size,
    // their sum in totalBytes.
    std::map<std::string, std::int64_t> GetNeedUpdateFiles(std::int64_t& totalBytes) const;

    // A built-in template by path, called back at once (null object when it is missing).
    void GetSignleAsset(const std::string& bundleName, const Callback& callBack);
    void GetMultiAssets(const std::vector<std::string>& bundleNames, MultiCallback callBack,
                        std::function<void(const std::string&)> processChange);
    engine::Routine GetMultiAssetCoroutine(std::vector<std::string> bundleNames, MultiCallback callBack,
                                           std::function<void(const std::string&)> processChange);
    engine::Routine GetSignleAssetCoroutine(std::string resName, Callback callBack, bool unload);

    void AddToCallbacks(const std::string& bundleName, Callback cb);
    void ExecuteCallbacks(const std::string& bundleName, const ResourceObject& res);
    // The key's dependencies, depth first and each once, then the key. std::runtime_error on a cycle.
    void GetAllDependencies(const std::string& bundleName, std::vector<std::string>& willLoads) const;
    void LoadAssetFromFile(const std::string& bundleName);
    void UnloadAssetBundle(const std::string& bundleName);
    void UnloadAllAssetBundle();
    void ReleaseAllResources();
    bool isLoaded(const std::string& key) const { return loaded_.count(key) > 0; }
    const AssetBundleWapper* wrapper(const std::string& key) const;

    static std::string GetAssetName(std::string_view assetName);
    static bool IsScene(std::string_view assetName);
    static AssetType GetAssetType(std::string_view assetName);

private:
    struct Loaded {
        std::optional<AssetBundleWapper> wrapper;
        std::shared_ptr<const engine::Prefab> prefab;
        ResourceObject object() const;
    };
    void collect(const std::string& key, std::vector<std::string>& out,
                 std::set<std::string>& visiting) const;

    std::optional<AssetList> assetJsonData_;
    std::string assetFolder_, shippedFolder_;
    std::map<std::string, std::int64_t> filesInAssetsFolder_;
    std::map<std::string, Loaded> loaded_;
    std::map<std::string, std::vector<Callback>> callbacks_;
};

}  // namespace game
