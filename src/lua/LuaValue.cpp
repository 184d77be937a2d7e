/*
 * Converts values between the Lua stack and the core's variant type. Plain values are copied both
 * ways, while tables and functions stay in Lua and cross as registry references that `read`
 * creates and `push` resolves. Userdata is recognised by kind and crosses as a handle to the same
 * object. What has no counterpart on the other side becomes nil instead of raising an error.
 */
#include "lua/LuaValue.h"

#include <lua.hpp>

#include <new>
#include <string_view>

#include "engine/audio/AudioClip.h"

#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/LuaShared.h"

namespace game {

LuaValue::LuaValue(const ScriptValue& value) {
    std::visit(
        [this](const auto& v) {
            // The nil alternative needs no assignment, because `value_` already starts as
            // monostate.
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) value_ = v;
        },
        value);
}

std::optional<double> LuaValue::number() const {
    // Integers beyond 2^53 in magnitude may be rounded here.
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

namespace {

constexpr const char* kClipMeta = "game.AudioClip";

// Serves as `__index` for clips: an unknown key reads as nil, and so does a key that is neither
// text nor number, for which `lua_tostring` gives null.
int clipIndex(lua_State* L) {
    const auto& clip = sharedSelf<engine::AudioClip>(L);
    const char* key = lua_tostring(L, 2);
    if (key && std::string_view(key) == "name")
        lua_pushlstring(L, clip.name.data(), clip.name.size());
    else if (key && std::string_view(key) == "length")
        lua_pushnumber(L, clip.length());
    else
        lua_pushnil(L);
    return 1;
}

}  // namespace

void pushClip(lua_State* L, std::shared_ptr<engine::AudioClip> clip) {
    pushShared(L, std::move(clip), kClipMeta, clipIndex);
}

std::shared_ptr<engine::AudioClip> clipAt(lua_State* L, int index) {
    return sharedAt<engine::AudioClip>(L, index, kClipMeta);
}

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
                // The explicit length keeps zero bytes inside the text.
                lua_pushlstring(L, v.data(), v.size());
            } else if constexpr (std::is_same_v<T, std::shared_ptr<protocol::Message>>) {
                LuaProtocol::push(L, v);
            } else if constexpr (std::is_same_v<T, engine::Ref<engine::Object>>) {
                // `get()` gives null for a destroyed object, which reaches scripts as nil.
                LuaObjects::push(L, v.get());
            } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::AudioClip>>) {
                pushClip(L, v);
            } else {
                // A released reference, or one of another state, crosses as nil.
                if (!v->pushInto(L)) lua_pushnil(L);
            }
        },
        value.get());
}

// Switches on the actual type, so the text "12" stays text and is not read as a number. Nothing on
// the stack is converted in place either, because `lua_tolstring` runs only on real strings.
LuaValue readPlain(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return LuaValue(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER:
            // Keeps Lua's two number kinds apart: 3 becomes an int64 and 3.0 a double.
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

// `owner` must be the handle of the state behind L, because the new reference later frees its slot
// through that handle.
LuaValue read(lua_State* L, int index, const std::weak_ptr<LuaStateHandle>& owner) {
    switch (lua_type(L, index)) {
        case LUA_TTABLE:
            // `luaL_ref` pops the value it stores, so it gets a copy and the caller's stack stays
            // as it was. Each read takes a new slot, even for a table read before.
            lua_pushvalue(L, index);
            return LuaValue(std::make_shared<LuaTable>(owner, luaL_ref(L, LUA_REGISTRYINDEX)));
        case LUA_TFUNCTION:
            lua_pushvalue(L, index);
            return LuaValue(std::make_shared<LuaFunction>(owner, luaL_ref(L, LUA_REGISTRYINDEX)));
        case LUA_TUSERDATA:
            if (LuaObjects::is(L, index)) return LuaValue(LuaObjects::to(L, index));
            if (auto clip = clipAt(L, index)) return LuaValue(std::move(clip));
            // Records are tried last; for a userdata of no known kind `to` gives null, which the
            // constructor turns into nil.
            return LuaValue(LuaProtocol::to(L, index));
        default:
            return readPlain(L, index);
    }
}

}  // namespace luavalue

}  // namespace game
