/*
 * Builds the folder and template paths of the script runtime by joining platform roots with fixed
 * names. The resource folder is derived from osDir and the debugger folder from the resource
 * folder, so a change to either carries through. GetLuaUIPath instead takes a window name apart.
 */
#include "lua/LuaConst.h"

#include <fmt/format.h>

#include <vector>

#include "core/Logger.h"
#include "engine/Application.h"

namespace game {

std::string LuaConst::luaDir() {
    return engine::Application::streamingAssetsPath() + "/Ostrevel/Lua";
}

std::string LuaConst::luaResDir() {
    return fmt::format("{0}/{1}/Lua", engine::Application::persistentDataPath(), osDir);
}

std::string LuaConst::zbsDir() {
    return luaResDir() + "/mobdebug/";
}

std::string LuaConst::GetLuaUIPath(std::string_view uiName, std::string_view resKey) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= uiName.size()) {
        // Splits the name at each prefix and drops empty pieces. "luaui_shop" matches at 0, giving
        // an empty piece, then start becomes 6 and the rest gives "shop". "luaui_aluaui_b" leaves
        // two pieces and is rejected below.
        const auto at = uiName.find(LuaUIPrefab_prefix, start);
        const auto part = uiName.substr(start, at == std::string_view::npos ? uiName.npos : at - start);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + LuaUIPrefab_prefix.size();
    }
    if (parts.size() != 1) {
        Logger::LogError(fmt::format("Lua UI Name Error: {0} format of path error. lua_ + uiName", uiName),
                         "red");
        return {};
    }
    return fmt::format("{}/{}/{}/{}.prefab", LuaPrefabPath, parts[0], LuaUIPrefabDir, resKey);
}

}  // namespace game
