/*
 * Turns script arguments into C++ values and engine references, and pushes points, materials and
 * lists of texts the other way. Table and function references need the Lua manager's handle, while
 * the other conversions work from the state alone or have a plain fallback. Bad arguments are
 * reported by throwing, so these functions are meant to run inside a function bound through
 * LuaBinder, whose wrapper turns the exception into a Lua error.
 */
#include "lua/LuaArgs.h"

#include <lua.hpp>

#include <cmath>
#include <limits>
#include <new>
#include <string_view>
#include <type_traits>

#include "engine/render/Material.h"
#include "lua/LuaBinder.h"
#include "lua/LuaShared.h"
#include "lua/Util.h"

namespace game::luaarg {
namespace {

// pushMaterial and material have to use the same name, since the reader looks for a userdata of
// this kind.
constexpr const char* kMaterialMeta = "game.Material";
int materialIndex(lua_State* L) {
    const auto& m = sharedSelf<engine::Material>(L);
    // Null for keys such as tables or booleans, which then read as nil like an unknown name.
    const char* key = lua_tostring(L, 2);
    if (key && std::string_view(key) == "name")
        pushText(L, m.name);
    else if (key && std::string_view(key) == "shader")
        pushText(L, m.shader());
    else
        lua_pushnil(L);
    return 1;
}

float channel(lua_State* L, int index, const char* name, float fallback) {
    lua_getfield(L, index, name);
    // Numeric strings count as numbers too; a missing field or any other value takes the fallback.
    const float value = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : fallback;
    lua_pop(L, 1);
    return value;
}

// Accepts only a value that luavalue::read returned as a shared pointer to exactly R, so a
// function given where a table is expected throws. A null result is not an error, and callers have
// to check for it.
template <class R>
std::shared_ptr<R> reference(lua_State* L, int index) {
    auto* manager = Util::luaManager();
    if (!manager || lua_isnoneornil(L, index)) return nullptr;
    const LuaValue read = luavalue::read(L, index, manager->handle());
    if (const auto* ref = read.as<std::shared_ptr<R>>()) return *ref;
    throw ArgumentError("argument #" + std::to_string(index) + ": a " +
                        (std::is_same_v<R, LuaTable> ? "table" : "function") + " expected");
}

}  // namespace

std::shared_ptr<LuaTable> table(lua_State* L, int index) {
    return reference<LuaTable>(L, index);
}

std::shared_ptr<LuaFunction> function(lua_State* L, int index) {
    return reference<LuaFunction>(L, index);
}

LuaValue value(lua_State* L, int index) {
    auto* manager = Util::luaManager();
    // Without a manager there is no handle to pass, so the plain reader takes over.
    return manager ? luavalue::read(L, index, manager->handle()) : luavalue::readPlain(L, index);
}

int int32(lua_State* L, int index) {
    // Read at 64 bits first, so 3000000000 is refused instead of wrapping to a negative number.
    const std::int64_t value = integer(L, index);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ArgumentError("argument #" + std::to_string(index) + ": a 32-bit integer expected");
    return static_cast<int>(value);
}

glm::vec3 point(lua_State* L, int index) {
    if (!lua_istable(L, index))
        throw ArgumentError("argument #" + std::to_string(index) + ": a point expected");
    glm::vec3 p{0.0f};
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        lua_getfield(L, index, axes[i]);
        // Gives 0 for a missing field and also for one that is not a number.
        const double value = lua_tonumber(L, -1);
        // Popped before the range check, so a throw leaves nothing extra on the stack. A
        // coordinate of 1e39 is refused there, the float limit being about 3.4e38.
        lua_pop(L, 1);
        // Converting a finite double beyond the float range is undefined; NaN and infinities convert.
        if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
            throw ArgumentError("argument #" + std::to_string(index) +
                                ": a point within the float range expected");
        p[i] = static_cast<float>(value);
    }
    return p;
}

void pushPoint(lua_State* L, const glm::vec3& point) {
    lua_createtable(L, 0, 3);
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        lua_pushnumber(L, point[i]);
        // Takes the number off the stack, which leaves the table on top for the next axis and
        // finally for the caller.
        lua_setfield(L, -2, axes[i]);
    }
}

glm::vec4 color(lua_State* L, int index) {
    if (!lua_istable(L, index))
        throw ArgumentError("argument #" + std::to_string(index) + ": a colour expected");
    // Channels are passed on as given, without clamping; {r = 2} becomes (2, 0, 0, 1).
    return {channel(L, index, "r", 0), channel(L, index, "g", 0), channel(L, index, "b", 0),
            channel(L, index, "a", 1)};
}

void pushMaterial(lua_State* L, std::shared_ptr<engine::Material> material) {
    pushShared(L, std::move(material), kMaterialMeta, materialIndex);
}

std::shared_ptr<engine::Material> material(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    auto material = sharedAt<engine::Material>(L, index, kMaterialMeta);
    if (!material) throw ArgumentError("argument #" + std::to_string(index) + ": a material expected");
    return material;
}

void pushTexts(lua_State* L, std::span<const std::string> texts) {
    lua_createtable(L, static_cast<int>(texts.size()), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        pushText(L, texts[i]);
        // Script arrays start at 1, so the first text goes to index 1. An empty list gives an
        // empty table, not nil.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

}  // namespace game::luaarg
