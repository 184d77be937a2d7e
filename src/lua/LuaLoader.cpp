/*
 * Finds and reads script text for the Lua side. AddBundle mounts a name either as an opened bundle
 * file or as a folder, and ReadFile turns a module path into a bundle and asset name through
 * locate() and reads from whichever mount holds that bundle. The static readers need no mount and
 * take files straight from the shipped or downloaded folders.
 */
#include "lua/LuaLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/FileText.h"
#include "lua/ManagerRegistry.h"
#include "lua/Util.h"
#include "resources/BundleFiles.h"
#include "resources/ResourceManager.h"

namespace game {
namespace {

// A bundle name is one plain folder name: no separators and no way up.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

}  // namespace

LuaLoader::LuaLoader(std::filesystem::path bundleFolder) : folder_(std::move(bundleFolder)) {}

void LuaLoader::AddBundle(std::string_view name) {
    if (isMounted(name)) return;
    if (plainName(name)) {
        // The bundle file comes first; the folder is tried only when it cannot be opened. As a
        // mounted name returns early above, a name lands in just one of the two maps, and
        // mountedCount() counts it once.
        if (auto bundle = openLocatedBundle(std::string(name))) {
            Logger::Log("AddBundle: " + std::string(name) + " from its bundle file", "white");
            packed_.emplace(std::string(name), std::move(bundle));
            return;
        }
    }
    const std::filesystem::path url = folder_ / std::string(name);
    Logger::Log("AddBundle: " + std::string(name) + ", url = " + url.string(), "white");
    std::error_code ec;
    // A failed mount is only logged, so a later call with the same name tries again.
    if (!plainName(name) || !std::filesystem::is_directory(url, ec)) {
        Logger::LogError("LoadFromFile Failed:" + url.string(), "red");
        return;
    }
    bundles_.emplace(std::string(name), url);
}

std::optional<std::string> LuaLoader::ReadResourceFile(const std::string& fileName) {
    const std::string name = fileName.ends_with(".lua") ? fileName : fileName + ".lua";
    const std::string path = "Lua/" + name;
    // Checks the joined path before the disk is touched; "Main" is tested and read as
    // "Lua/Main.lua".
    if (!engine::isSafeRelativeName(path)) {
        engine::Debug::LogError("ReadResourceFile refused: " + fileName + " leaves the shipped folder");
        return std::nullopt;
    }
    return engine::readFileText(engine::Application::streamingAssetsPath() + "/" + path);
}

std::optional<std::string> LuaLoader::ReadDownLoadFile(const std::string& path) {
    std::error_code ec;
    // A missing file inside the application's folders returns quietly here; every other path goes
    // on to GetFileText.
    if (Util::insideAppFolders(path) && !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return Util::GetFileText(path);
}

ResourceManager* LuaLoader::resMgr() const {
    // While the reference is empty each call asks the registry again, so asking too early does no
    // lasting harm.
    if (!m_resMgr) m_resMgr = ManagerRegistry::Get<ResourceManager>("ResourceManager");
    return m_resMgr.get();
}

// "UI/Main/Shop" gives "lua_ui_main" and "Shop.lua.bytes", and "Main" gives "lua" and
// "Main.lua.bytes". Only the folder part is lower-cased; the file name keeps its case.
std::pair<std::string, std::string> LuaLoader::locate(std::string_view path) {
    std::string bundle = "lua";
    std::string file(path);
    const auto slash = path.rfind('/');
    // A slash at the very start names no folder, so the path stays whole in bundle "lua".
    if (slash != std::string_view::npos && slash > 0) {
        std::string folder(path.substr(0, slash));
        std::transform(folder.begin(), folder.end(), folder.begin(),
                       [](unsigned char c) { return c == '/' ? '_' : static_cast<char>(std::tolower(c)); });
        bundle = "lua_" + folder;
        file = std::string(path.substr(slash + 1));
    }
    if (!file.ends_with(".lua")) file += ".lua";
    return {bundle, file + ".bytes"};
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view path) const {
    const auto [bundle, asset] = locate(path);
    // A mounted bundle file has the final word: an asset it lacks is not looked for in a folder.
    if (const auto packed = packed_.find(bundle); packed != packed_.end())
        return packed->second->LoadAsset(asset);
    const auto it = bundles_.find(bundle);
    // The asset must be a plain name too, so the join below stays inside the bundle's folder.
    if (it == bundles_.end() || !plainName(asset)) return std::nullopt;
    std::ifstream in(it->second / asset, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> LuaLoader::bundlesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only folders count, so a file such as "lua_ui.pkg" is left out.
        if ((name == "lua" || name.starts_with("lua_")) && it->is_directory(ec)) names.push_back(name);
    }
    // Directory order is unspecified; sorting makes the mount order repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace game
