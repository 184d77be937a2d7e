/*
 * Generates Lua entry functions at compile time from a member pointer passed as a template
 * argument. The pointer's type yields the class for fetching the bound object, and the member's
 * type picks the pushValue or readValue overload that converts it. A member of a new type
 * therefore needs an overload here before get or set can be used on it.
 */
#pragma once
// Readers and writers of bound members for the tanks' script classes: a property's getter and setter
// and a method call, each from the member pointer alone.
#include <lua.hpp>

#include <cstdint>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game::tank_script {

using namespace luaarg;

// Declared without a body, so a template argument that is no member pointer fails to compile.
template <class>
struct Member;
template <class C, class M>
struct Member<M C::*> {
    using Class = C;
};
// More specialised than the M C::* form, which would match a method pointer too.
template <class C, class R, class... A>
struct Member<R (C::*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct Member<R (C::*)(A...) const> {
    using Class = C;
};
template <auto P>
using ClassOf = typename Member<decltype(P)>::Class;

inline void pushValue(lua_State* L, float v) {
    lua_pushnumber(L, v);
}
inline void pushValue(lua_State* L, bool v) {
    lua_pushboolean(L, v);
}
inline void pushValue(lua_State* L, int v) {
    lua_pushinteger(L, v);
}
inline void pushValue(lua_State* L, std::int64_t v) {
    lua_pushinteger(L, v);
}
inline void pushValue(lua_State* L, engine::Object* v) {
    LuaObjects::push(L, v);
}
template <class U>
inline void pushValue(lua_State* L, const engine::Ref<U>& v) {
    LuaObjects::push(L, v.get());
}
inline void pushValue(lua_State* L, const glm::vec3& v) {
    pushPoint(L, v);
}
// The identity rotation reaches the script as {x=0, y=0, z=0, w=1}. lua_setfield pops the value it
// stores, so the table is back on top after each round.
inline void pushValue(lua_State* L, const glm::quat& q) {
    lua_createtable(L, 0, 4);
    const std::pair<const char*, float> parts[] = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
    for (const auto& [name, value] : parts) {
        lua_pushnumber(L, value);
        lua_setfield(L, -2, name);
    }
}

inline void readValue(lua_State* L, int i, float& v) {
    v = static_cast<float>(number(L, i));
}
inline void readValue(lua_State* L, int i, bool& v) {
    v = boolean(L, i);
}
inline void readValue(lua_State* L, int i, int& v) {
    v = int32(L, i);
}
inline void readValue(lua_State* L, int i, std::int64_t& v) {
    v = integer(L, i);
}
// Being no template, this overload wins over the general Ref one below, so transforms go through
// transformOf and not a plain cast.
inline void readValue(lua_State* L, int i, engine::Ref<engine::Transform>& v) {
    v = engine::Ref<engine::Transform>(isNil(L, i) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, i)));
}
// Nil and an object of another class both leave the reference null.
template <class U>
inline void readValue(lua_State* L, int i, engine::Ref<U>& v) {
    v = engine::Ref<U>(isNil(L, i) ? nullptr : dynamic_cast<U*>(LuaObjects::to(L, i)));
}

template <auto P>
int get(lua_State* L) {
    pushValue(L, object<ClassOf<P>>(L).*P);
    return 1;
}
// The new value is at stack index 2, after the object, and is written straight into the member.
template <auto P>
int set(lua_State* L) {
    readValue(L, 2, object<ClassOf<P>>(L).*P);
    return 0;
}
// A method without arguments; its result, if any, goes back to the script.
template <auto F>
int call(lua_State* L) {
    auto& self = object<ClassOf<F>>(L);
    // The branch must be chosen at compile time, since a void result cannot be passed to
    // pushValue.
    if constexpr (std::is_void_v<decltype((self.*F)())>) {
        (self.*F)();
        return 0;
    } else {
        pushValue(L, (self.*F)());
        return 1;
    }
}
// For a method with one bool argument; a result, if it has one, is dropped.
template <auto F>
int callBool(lua_State* L) {
    (object<ClassOf<F>>(L).*F)(boolean(L, 2));
    return 0;
}

}  // namespace game::tank_script
