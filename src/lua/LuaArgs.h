#pragma once
#include <memory>
#include <span>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/Errors.h"
#include "lua/LuaObjects.h"
#include "lua/LuaValue.h"

struct lua_State;

namespace engine {
class Material;
}

namespace game {

// Argument readers of the bound functions that take script references and engine objects (the plain
// readers are in LuaBinder.h). They throw ArgumentError naming the position.
namespace luaarg {
// A table or function argument as a reference the caller owns; null for nil or without a Lua manager.
std::shared_ptr<LuaTable> table(lua_State* L, int index);
std::shared_ptr<LuaFunction> function(lua_State* L, int index);
// Any argument as a value (tables and functions become references).
LuaValue value(lua_State* L, int index);
int int32(lua_State* L, int index);
// A world point as a table {x = .., y = .., z = ..}; a missing coordinate is 0.
glm::vec3 point(lua_State* L, int index);
void pushPoint(lua_State* L, const glm::vec3& point);
// A colour as a table {r = .., g = .., b = .., a = ..}; a missing channel is 0, a missing alpha 1.
glm::vec4 color(lua_State* L, int index);
// A material as scripts hold it: a userdata sharing it, offering `name` and `shader`; nil for none.
void pushMaterial(lua_State* L, std::shared_ptr<engine::Material> material);
// The material at an index; null for nil. Any other value throws.
std::shared_ptr<engine::Material> material(lua_State* L, int index);
// A list of texts as a script array.
void pushTexts(lua_State* L, std::span<const std::string> texts);

// The live engine object of type T at an index (the `self` of a method call).
template <class T>
T& object(lua_State* L, int index = 1) {
    auto* found = dynamic_cast<T*>(LuaObjects::to(L, index));
    if (!found) throw ArgumentError("argument #" + std::to_string(index) + ": a live object expected");
    return *found;
}
}  // namespace luaarg

}  // namespace game
