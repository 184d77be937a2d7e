#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "lua/LuaValue.h"

struct lua_State;

namespace game {

// The plain records scripts create and pass around (a product row, a ranking entry, a result hand-over):
// a table of named fields with a metatable of its class. Reading or writing a name that is not one of
// the record's fields raises a script error naming the class and the member, so a misspelt field fails
// where it is used instead of reading as nil.
namespace luarecord {

using Fields = std::vector<std::pair<const char*, LuaValue>>;

// Binds the record class at `path` with its fields and their defaults (a nil default still names a
// field) and its constructor `New`, which takes an optional table of field values.
void bind(lua_State* L, std::string_view path, const Fields& defaults);
// Pushes a new record of a bound class with the given values; fields not given are nil.
void push(lua_State* L, std::string_view path, const Fields& values);

}  // namespace luarecord
}  // namespace game
