/*
 * Calls Lua functions by name for the room and team services. The arguments are first turned into
 * Lua values, lists and tables being built on the Lua stack and kept as registry references. The
 * manager is looked up at the time of the call, so the shared object holds no Lua state itself.
 */
#include "services/room_team/RoomScripts.h"

#include <lua.hpp>

#include "lua/LuaManager.h"
#include "lua/Util.h"

namespace game {
namespace {

// A table built on the stack and kept as a reference the call passes on.
template <class Fill>
LuaValue tableValue(LuaManager& manager, Fill fill) {
    // The fill must leave exactly one value on the stack: luaL_ref pops it, which brings the stack
    // back to its earlier height.
    lua_State* L = manager.state();
    fill(L);
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return LuaValue(std::make_shared<LuaTable>(manager.handle(), ref));
}

// Plain values are moved out, so the argument list is spent afterwards.
LuaValues toLua(LuaManager& manager, std::vector<ScriptArg>& args) {
    LuaValues out;
    for (auto& arg : args) {
        if (auto* value = std::get_if<LuaValue>(&arg)) {
            out.push_back(std::move(*value));
        } else if (auto* list = std::get_if<ScriptRecords>(&arg)) {
            out.push_back(tableValue(manager, [&](lua_State* L) { Util::pushRecords(L, *list); }));
        } else {
            const auto& table = std::get<ScriptTable>(arg);
            out.push_back(tableValue(manager, [&](lua_State* L) {
                lua_newtable(L);
                for (const auto& [key, value] : table.values) {
                    luavalue::push(L, value);
                    lua_setfield(L, -2, key.c_str());
                }
                // Lists are set after the values, so under an equal key the list replaces the
                // value.
                for (const auto& [key, records] : table.lists) {
                    Util::pushRecords(L, records);
                    lua_setfield(L, -2, key.c_str());
                }
            }));
        }
    }
    return out;
}

class LuaRoomScripts final : public RoomScripts {
public:
    void call(std::string_view function, std::vector<ScriptArg> args) override {
        LuaManager* manager = Util::luaManager();
        if (!manager || !manager->running()) return;
        manager->callByName(function, toLua(*manager, args), 0);
    }
    bool callBool(std::string_view function, std::vector<ScriptArg> args) override {
        LuaManager* manager = Util::luaManager();
        if (!manager || !manager->running()) return false;
        const auto results = manager->callByName(function, toLua(*manager, args), 1);
        // A stopped manager, a missing result and a result that is no boolean all read as false.
        if (!results || results->empty()) return false;
        const bool* b = results->front().as<bool>();
        return b && *b;
    }
};

}  // namespace

std::shared_ptr<RoomScripts> RoomScripts::lua() {
    static const auto scripts = std::make_shared<LuaRoomScripts>();
    return scripts;
}

}  // namespace game
