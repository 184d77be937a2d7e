#pragma once
#include <string>
#include <string_view>

namespace game {

// The script runtime's configuration values.
class LuaConst {
public:
    static std::string luaDir();     // the editor's script folder
    static std::string luaResDir();  // persistent data + "/" + osDir + "/Lua"
    static std::string zbsDir();
    static inline const std::string osDir = "Android";
    static inline bool openLuaSocket = false;  // raw sockets are never offered to scripts
    static inline bool openLuaDebugger = false;
    static constexpr std::string_view testLuaPrefabDir = "LuaTemp";
    static constexpr std::string_view LuaPrefabPath = "Assets/Ostrevel/UI";
    static constexpr std::string_view LuaUIPrefabDir = "prefabs";
    static constexpr std::string_view LuaUITextureDir = "textures";
    static constexpr std::string_view LuaUIPrefab_prefix = "luaui_";

    // The editor path of a script window's template: "luaui_<part>" gives
    // LuaPrefabPath/<part>/prefabs/<key>.prefab; any other name logs an error and gives empty text.
    static std::string GetLuaUIPath(std::string_view uiName, std::string_view resKey);
};

// The socket event numbers handed to "Network.OnSocket".
struct Protocal {
    static constexpr int Connect = 101;
    static constexpr int Exception = 102;
    static constexpr int Disconnect = 103;
};

}  // namespace game
