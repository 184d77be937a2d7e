#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A bundle of named assets (scene and prefab documents, textures, text assets, script bytes) read from
// a ".pkg" file: a zip archive whose entry "bundle.json" names the bundle, its dependencies, its
// variant and its assets. Only the entries the manifest names are read.
class AssetBundle {
public:
    static constexpr const char* kManifestEntry = "bundle.json";

    struct Contents {
        std::string name;
        std::string variant;                    // the part after the first "." of the name, or empty
        std::vector<std::string> dependencies;  // direct dependencies, by bundle name
        std::vector<std::pair<std::string, std::string>> assets;  // asset name to bytes
    };

    // What the named entries of one bundle may unpack to in all, unless the caller sets otherwise.
    static constexpr std::uint64_t kDefaultMaxBytes = std::uint64_t{256} << 20;

    // EngineError when the file cannot be read, is not such an archive, names an entry it lacks, or
    // holds an entry larger than its declared size or entries larger than `maxBytes` in all.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path,
                                                     std::uint64_t maxBytes = kDefaultMaxBytes);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes,
                                                       std::uint64_t maxBytes = kDefaultMaxBytes);
    // Writes `contents` as a ".pkg" archive (the bundle tool and tests build bundles with it).
    static void Write(const std::filesystem::path& path, const Contents& contents);

    const std::string& name() const { return name_; }
    const std::string& variant() const { return variant_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }
    // Assets are named by their path in the bundle ("Panel.prefab"); a name without the extension finds
    // the one asset with that stem.
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The bytes of an asset; nullopt when the bundle lacks it or has been unloaded.
    std::optional<std::string> LoadAsset(const std::string& assetName) const;
    // Drops the asset bytes; the bundle then holds nothing.
    void Unload();
    bool unloaded() const { return unloaded_; }

private:
    std::map<std::string, std::string>::const_iterator find(const std::string& assetName) const;

    std::string name_, variant_;
    std::vector<std::string> dependencies_;
    std::map<std::string, std::string> assets_;
    bool unloaded_ = false;
};

// True for an asset or file name that stays inside its folder: not empty, no "..", no absolute path,
// no backslash, no control character.
bool isSafeRelativeName(std::string_view name);

}  // namespace engine
