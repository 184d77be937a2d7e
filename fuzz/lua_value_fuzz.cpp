// Any bytes build values on a Lua stack (nil, booleans, integers, numbers, texts, nested tables) that
// the bridge then reads as a bound function's arguments: each read gives a value or the bridge's
// argument error, never a crash or undefined behaviour.
#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <memory>

#include "FuzzTarget.h"
#include "base/Errors.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaValue.h"

namespace {

constexpr int kMaxSlots = 48;

struct Reader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    bool more() const { return at < size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    template <class T>
    T raw() {
        T value{};
        std::uint8_t bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
};

// A key Lua accepts in a table: neither nil nor NaN.
bool validKey(lua_State* L, int index) {
    if (lua_isnil(L, index)) return false;
    return !(lua_type(L, index) == LUA_TNUMBER && std::isnan(lua_tonumber(L, index)));
}

void build(lua_State* L, Reader& in) {
    // A fresh state guarantees only LUA_MINSTACK free slots; the values and the reads after them need room.
    if (!lua_checkstack(L, kMaxSlots + 4)) return;
    while (in.more() && lua_gettop(L) < kMaxSlots) {
        switch (in.byte() % 7) {
            case 0:
                lua_pushnil(L);
                break;
            case 1:
                lua_pushboolean(L, in.byte() & 1);
                break;
            case 2:
                lua_pushinteger(L, in.raw<lua_Integer>());
                break;
            case 3:
                lua_pushnumber(L, in.raw<double>());
                break;
            case 4: {
                std::string text;
                for (std::uint8_t n = in.byte(); n > 0 && in.more(); --n)
                    text += static_cast<char>(in.byte());
                lua_pushlstring(L, text.data(), text.size());
                break;
            }
            case 5:
                lua_newtable(L);
                break;
            case 6:  // table key value -> table[key] = value
                if (lua_gettop(L) >= 3 && lua_istable(L, -3) && validKey(L, -2)) lua_rawset(L, -3);
                break;
        }
    }
}

}  // namespace

FUZZ_TARGET(lua_value) {
    std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* L = state.get();
    Reader in{data, size};
    build(L, in);
    for (int i = 1; i <= lua_gettop(L); ++i) {
        const game::LuaValue plain = game::luavalue::readPlain(L, i);
        (void)plain.number();
        (void)plain.toScriptValue();
        game::luavalue::push(L, game::luaarg::value(L, i));
        lua_pop(L, 1);
        try {
            (void)game::luaarg::int32(L, i);
        } catch (const game::GameError&) {
        }
        try {
            (void)game::luaarg::number(L, i);
        } catch (const game::GameError&) {
        }
        try {
            (void)game::luaarg::point(L, i);
        } catch (const game::GameError&) {
        }
    }
    return 0;
}
