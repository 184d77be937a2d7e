#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The layout of every bundle: names in build order, each with its direct dependencies and the digest
// of its file. Stored as the asset "AssetBundleManifest" of the bundle "manifests".
class AssetBundleManifest {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;
        std::string hash;
    };

    // EngineError on a text that is not a manifest, or one naming a dependency it does not list.
    static AssetBundleManifest Parse(std::string_view json);
    std::string ToJson() const;

    explicit AssetBundleManifest(std::vector<Entry> entries = {});

    std::vector<std::string> GetAllAssetBundles() const;
    // Bundles whose name carries a variant ("ui.hd"), in manifest order.
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    std::vector<std::string> GetDirectDependencies(const std::string& name) const;
    // Every bundle the name needs, directly or not, each once, dependencies before their dependants.
    std::vector<std::string> GetAllDependencies(const std::string& name) const;
    std::optional<std::string> GetAssetBundleHash(const std::string& name) const;

private:
    const Entry* find(const std::string& name) const;
    std::vector<Entry> entries_;
};

}  // namespace engine
