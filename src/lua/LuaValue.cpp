#include "lua/LuaValue.h"

#include <lua.hpp>

#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"

namespace game {

LuaValue::LuaValue(const ScriptValue& value) {
    std::visit(
        [this](const auto& v) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) value_ = v;
        },
        value);
}

std::optional<double> LuaValue::number() const {
    if (const auto* i = as<std::int64_t>()) return static_cast<double>(*i);
    if (const auto* d = as<double>()) return *d;
    return std::nullopt;
}

ScriptValue LuaValue::toScriptValue() const {
    if (const auto* b = as<bool>()) return *b;
    if (const auto* i = as<std::int64_t>()) return *i;
    if (const auto* d = as<double>()) return *d;
    if (const auto* s = as<std::string>()) return *s;
    return {};
}

namespace luavalue {

void push(lua_State* L, const LuaValue& value) {
    std::visit(
        [L](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                lua_pushnil(L);
            } else if constexpr (std::is_same_v<T, bool>) {
                lua_pushboolean(L, v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                lua_pushinteger(L, static_cast<lua_Integer>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                lua_pushnumber(L, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                lua_pushlstring(L, v.data(), v.size());
            } else if constexpr (std::is_same_v<T, std::shared_ptr<protocol::Message>>) {
                LuaProtocol::push(L, v);
            } else if constexpr (std::is_same_v<T, engine::Ref<engine::Object>>) {
                LuaObjects::push(L, v.get());
            } else {
                // A released reference, or one of another state, crosses as nil.
                if (!v->pushInto(L)) lua_pushnil(L);
            }
        },
        value.get());
}

LuaValue readPlain(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return LuaValue(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) return LuaValue(static_cast<std::int64_t>(lua_tointeger(L, index)));
            return LuaValue(static_cast<double>(lua_tonumber(L, index)));
        case LUA_TSTRING: {
            std::size_t n = 0;
            const char* s = lua_tolstring(L, index, &n);
            return LuaValue(std::string(s, n));
        }
        default:
            return {};
    }
}

LuaValue read(lua_State* L, int index, const std::weak_ptr<LuaStateHandle>& owner) {
    switch (lua_type(L, index)) {
        case LUA_TTABLE:
            lua_pushvalue(L, index);
            return LuaValue(std::make_shared<LuaTable>(owner, luaL_ref(L, LUA_REGISTRYINDEX)));
        case LUA_TFUNCTION:
            lua_pushvalue(L, index);
            return LuaValue(std::make_shared<LuaFunction>(owner, luaL_ref(L, LUA_REGISTRYINDEX)));
        case LUA_TUSERDATA:
            if (LuaObjects::is(L, index)) return LuaValue(LuaObjects::to(L, index));
            return LuaValue(LuaProtocol::to(L, index));
        default:
            return readPlain(L, index);
    }
}

}  // namespace luavalue

}  // namespace game
