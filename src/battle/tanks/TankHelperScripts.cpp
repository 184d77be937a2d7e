/*
 * Lets scripts ask for the player's avatar, an entity by its id, or a new trigger id. Each entry
 * fetches the current avatar or the registry at the moment of the call, so a script gets the
 * present state and nothing is held here between calls.
 */
#include "battle/tanks/TankHelperScripts.h"

#include <lua.hpp>

#include <string>

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/SceneTrigger.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;

// The player's avatar as the asked kind; nil without one or when it is another kind (the garage tank).
template <class T>
int playerAvatarAs(lua_State* L) {
    LuaObjects::push(L, dynamic_cast<T*>(PlayerAvatar::current()));
    return 1;
}

// Without a registry the id argument is not even read, and a null object is pushed instead.
int getEntity(lua_State* L) {
    EntityManager* registry = EntityManager::instance();
    LuaObjects::push(L, registry ? registry->getEntity(integer(L, 1)) : nullptr);
    return 1;
}

// The id reaches the script as text, not as a Lua number.
int getNewTriggerId(lua_State* L) {
    pushText(L, std::to_string(SceneTrigger::getNewTriggerId()));
    return 1;
}

}  // namespace

void bindTankHelperEntries(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("Ostrevel.LuaHelper")
        .function("GetPlayerTankAvatar", playerAvatarAs<TankAvatar>)
        .function("GetPlayerTankPlayer", playerAvatarAs<TankPlayer>)
        .function("getEntity", getEntity)
        .function("getNewTriggerId", getNewTriggerId);
    b.endClass();
}

}  // namespace game
