#pragma once
#include <lua.hpp>

#include <memory>
#include <new>

namespace game {

// A shared object handed to scripts as a userdata of the metatable `meta`: the userdata holds one
// reference, released when scripts let it go; `index` answers its fields.
template <class T>
void pushShared(lua_State* L, std::shared_ptr<T> value, const char* meta, lua_CFunction index) {
    using Held = std::shared_ptr<T>;
    if (!value) return lua_pushnil(L);
    new (lua_newuserdatauv(L, sizeof(Held), 0)) Held{std::move(value)};
    if (luaL_newmetatable(L, meta)) {
        lua_pushcfunction(L, [](lua_State* S) {
            static_cast<Held*>(lua_touserdata(S, 1))->~Held();
            return 0;
        });
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, index);
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
}

// The object at `index` when it is a userdata of `meta`, else none.
template <class T>
std::shared_ptr<T> sharedAt(lua_State* L, int index, const char* meta) {
    auto* held = static_cast<std::shared_ptr<T>*>(luaL_testudata(L, index, meta));
    return held ? *held : nullptr;
}

// The object an `__index` call is made on.
template <class T>
const T& sharedSelf(lua_State* L) {
    return **static_cast<std::shared_ptr<T>*>(lua_touserdata(L, 1));
}

}  // namespace game
