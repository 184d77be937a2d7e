#pragma once
#include "lua/ScriptClasses.h"

struct lua_State;

namespace game {

// The friend cache (`SocialManager` with `instance` and `SocialOnlineState`) and the script helper's chat
// and ranking reads (`LuaHelper.GetChatData`, `LuaHelper.GetMyRanks`) as scripts see them.
void bindSocialClasses(lua_State* L);

class SocialScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override { bindSocialClasses(L); }
};

}  // namespace game
