#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class AssetBundle;
}

namespace game {

class ResourceManager;

// Reads the scripts out of the mounted script bundles. A bundle "lua" holds the top-level scripts, a
// bundle "lua_" + folder path (lower case, "/" as "_") the scripts of that folder; each script is an
// asset named after its file with ".lua.bytes". A bundle is read from where the loader locates its
// ".pkg" file (the checked download or the shipped copy), else from the folder of that name in the
// shipped asset folder.
class LuaLoader {
public:
    explicit LuaLoader(std::filesystem::path bundleFolder);

    // Mounts one bundle; a name already mounted is left as it is.
    void AddBundle(std::string_view name);
    bool isMounted(std::string_view name) const {
        return bundles_.find(name) != bundles_.end() || packed_.find(name) != packed_.end();
    }
    std::size_t mountedCount() const { return bundles_.size() + packed_.size(); }

    // The bytes of a script by its module path ("ui/main/Shop"), or nothing when its bundle is not
    // mounted or holds no such asset.
    std::optional<std::string> ReadFile(std::string_view path) const;

    // A script shipped with the application: "Lua/" + `fileName` (".lua" added when missing) in the
    // shipped folder. Nothing when there is none, or when the name would leave that folder (logged).
    static std::optional<std::string> ReadResourceFile(const std::string& fileName);
    // All bytes of a downloaded file; nothing when it is missing or lies outside the application's
    // folders (logged).
    static std::optional<std::string> ReadDownLoadFile(const std::string& path);
    // The resource manager from the manager registry, looked up once it is found; null before.
    ResourceManager* resMgr() const;

    // The bundle and asset names a module path is read from.
    static std::pair<std::string, std::string> locate(std::string_view path);

    // The script bundles of an asset folder: its folders named "lua" or "lua_...", sorted by name.
    static std::vector<std::string> bundlesIn(const std::filesystem::path& folder);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::filesystem::path, std::less<>> bundles_;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> packed_;
    mutable engine::Ref<ResourceManager> m_resMgr;
};

}  // namespace game
