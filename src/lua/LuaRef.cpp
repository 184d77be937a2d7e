/*
 * Ties a script value's registry slot to a C++ handle: the slot is given back at most once, and
 * only while the state behind the weak owner is still open.
 */
#include "lua/LuaRef.h"

#include <lua.hpp>

namespace game {

LuaRef::~LuaRef() {
    Release();
}

void LuaRef::Release() {
    if (ref_ == LUA_NOREF) return;
    if (auto owner = owner_.lock(); owner && owner->L) luaL_unref(owner->L, LUA_REGISTRYINDEX, ref_);
    ref_ = LUA_NOREF;
    owner_.reset();
}

bool LuaRef::released() const {
    const auto owner = owner_.lock();
    return ref_ == LUA_NOREF || !owner || !owner->L;
}

bool LuaRef::pushInto(lua_State* L) const {
    const auto owner = owner_.lock();
    // Slot numbers mean something only within one state, so another L could yield an unrelated
    // value.
    if (ref_ == LUA_NOREF || !owner || owner->L != L) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    return true;
}

}  // namespace game
