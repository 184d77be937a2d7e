/*
 * Passes the stored name to Util on each call and keeps no function reference.
 */
#include "lua/CsCallLua.h"

#include "lua/Util.h"

namespace game {

void CsCallLua::Method() {
    Util::CallMethodP(luamethod);
}

}  // namespace game
