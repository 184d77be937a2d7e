/*
 * Builds the tables that scripts see as classes and wraps each bound function so that a C++
 * exception reaches the script as a Lua error. beginClass leaves the class table on top of the
 * stack, and the chained members write into whatever is on top, so they must run before endClass
 * with the stack balanced in between. Named classes are also kept in a registry table, through
 * which inheritance and property lookups find them without their global path. The argument readers
 * at the end throw on a mismatch and rely on the same wrapper.
 */
#include "lua/LuaBinder.h"

#include <lua.hpp>

#include <algorithm>
#include <exception>
#include <string>

#include "base/Errors.h"

namespace game {
namespace {

constexpr const char* kBoundClasses = "game.boundClasses";

int guarded(lua_State* L) {
    // Upvalue 1 is taken by the bound function itself, so the values a function was pushed with
    // start at upvalue 2.
    const auto f = *static_cast<LuaCFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    {
        std::string error;
        try {
            return f(L);
        } catch (const std::exception& e) {
            // The text is copied because the exception is gone once the handler ends, while the
            // message is pushed after it.
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        lua_pushlstring(L, error.data(), error.size());
    }
    // No C++ object of this frame is alive any more when the error jumps out.
    return lua_error(L);
}

[[noreturn]] void wrong(int index, const char* expected) {
    throw ArgumentError("argument #" + std::to_string(index) + ": " + expected + " expected");
}

}  // namespace

// Pops a class table still open, so the state must outlive the binder and nothing may be left
// above that table.
LuaBinder::~LuaBinder() {
    endClass();
}

// Walks the path from the globals and leaves just the last table on the stack. For "a.b" it finds
// or creates `a`, drops the globals, then does the same with `b` inside `a`.
void LuaBinder::pushPath(lua_State* L, std::string_view path) {
    lua_pushglobaltable(L);
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto dot = path.find('.', start);
        const std::string part(path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
        // A value that is not a table is replaced by a new one; an existing table is kept, so
        // binding the same path again adds to it.
        if (lua_getfield(L, -1, part.c_str()) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            // One copy is stored in the parent, the other stays for the next step.
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, part.c_str());
        }
        lua_remove(L, -2);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

LuaBinder& LuaBinder::beginClass(std::string_view path, std::string_view name) {
    // Classes do not nest: the previous table is popped first, so at most one is open on the
    // stack.
    endClass();
    pushPath(L_, path);
    open_ = true;
    if (!name.empty()) {
        luaL_getsubtable(L_, LUA_REGISTRYINDEX, kBoundClasses);
        lua_pushlstring(L_, name.data(), name.size());
        // With the registry table and the name above it, the class table is at -3.
        lua_pushvalue(L_, -3);
        lua_rawset(L_, -3);
        lua_pop(L_, 1);
    }
    return *this;
}

// Takes the top `upvalues` values off the stack and leaves one closure in their place.
void LuaBinder::pushFunction(lua_State* L, LuaCFunction f, int upvalues) {
    *static_cast<LuaCFunction*>(lua_newuserdatauv(L, sizeof(LuaCFunction), 0)) = f;
    // Moves the function below its upvalues, where the closure expects upvalue 1. With two values
    // a and b, the stack a, b, f becomes f, a, b.
    lua_insert(L, -1 - upvalues);
    lua_pushcclosure(L, guarded, 1 + upvalues);
}

namespace {

// The class table's `__index`: `instance` calls the getter held as upvalue 2, any other key is nil.
int instanceIndex(lua_State* L) {
    // The type is tested first because lua_tostring would turn a number key into a string in
    // place.
    if (lua_type(L, 2) != LUA_TSTRING || std::string_view(lua_tostring(L, 2)) != "instance") {
        lua_pushnil(L);
        return 1;
    }
    // The result is not stored in the class table, so every read of `instance` that arrives here
    // calls the getter again.
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_call(L, 0, 1);
    return 1;
}

}  // namespace

// The class must already be bound under this name. Its metatable is replaced by a new one holding
// just this `__index`, so one set earlier by inherits or staticField no longer applies.
void LuaBinder::classInstance(lua_State* L, std::string_view className, LuaCFunction instance) {
    pushBoundClass(L, className);
    lua_newtable(L);
    // Pushed first so that it becomes upvalue 2 of the closure made on the next line.
    pushFunction(L, instance);
    pushFunction(L, instanceIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

LuaBinder& LuaBinder::function(const char* name, LuaCFunction f) {
    pushFunction(L_, f);
    // The function is on top and the class table just below; storing it puts the class table back
    // on top for the next member.
    lua_setfield(L_, -2, name);
    return *this;
}

LuaBinder& LuaBinder::constant(const char* name, std::int64_t value) {
    lua_pushinteger(L_, static_cast<lua_Integer>(value));
    lua_setfield(L_, -2, name);
    return *this;
}

LuaBinder& LuaBinder::constant(const char* name, const char* value) {
    lua_pushstring(L_, value);
    lua_setfield(L_, -2, name);
    return *this;
}

LuaBinder& LuaBinder::numberConstant(const char* name, double value) {
    lua_pushnumber(L_, value);
    lua_setfield(L_, -2, name);
    return *this;
}

namespace {

// An enumeration's int-to-value conversion: the value when it lies in the members' range (upvalues 2
// and 3).
int enumIntToEnum(lua_State* L) {
    const auto value = luaarg::integer(L, 1);
    // Only the range is checked, so a number in a gap between two members passes.
    if (value < lua_tointeger(L, lua_upvalueindex(2)) || value > lua_tointeger(L, lua_upvalueindex(3)))
        throw ArgumentError("no member " + std::to_string(value));
    lua_pushinteger(L, static_cast<lua_Integer>(value));
    return 1;
}

}  // namespace

LuaBinder& LuaBinder::enumeration(std::string_view path,
                                  std::span<const std::pair<const char*, int>> members) {
    beginClass(path, path);
    // Both ends start at 0, which keeps 0 inside the range: members 3 and 5 give 0 to 5.
    int low = 0, high = 0;
    for (const auto& [member, value] : members) {
        constant(member, value);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The order matters: the low end becomes upvalue 2 and the high end upvalue 3.
    lua_pushinteger(L_, low);
    lua_pushinteger(L_, high);
    pushFunction(L_, enumIntToEnum, 2);
    lua_setfield(L_, -2, "IntToEnum");
    return *this;
}

namespace {
// A static field `x` lives in the class table only as `__sget_x` and `__sset_x`. The plain key has
// to stay absent, as Lua consults the metamethods only for keys the table lacks.
constexpr const char* kStaticGetterPrefix = "__sget_";
constexpr const char* kStaticSetterPrefix = "__sset_";

// The class table's own entry (no metamethods: they would look the prefixed key up again).
int rawField(lua_State* L, const std::string& key) {
    // The value found, nil included, stays on the stack for the caller to call or pop.
    luaarg::pushText(L, key);
    return lua_rawget(L, 1);
}

// The class table's metamethods for its class-wide fields: a key with a getter reads it, one with a
// setter writes it; a field with a getter only cannot be written.
int staticIndex(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING ||
        rawField(L, kStaticGetterPrefix + luaarg::text(L, 2)) != LUA_TFUNCTION)
        return lua_pushnil(L), 1;
    // The getter that rawField found is already on top and takes no arguments.
    LuaBinder::callProtected(L, 0, 1);
    return 1;
}
int staticNewIndex(lua_State* L) {
    if (lua_type(L, 2) == LUA_TSTRING) {
        const std::string key = luaarg::text(L, 2);
        if (rawField(L, kStaticSetterPrefix + key) == LUA_TFUNCTION) {
            // The setter lies on top and receives the assigned value as its only argument.
            lua_pushvalue(L, 3);
            LuaBinder::callProtected(L, 1, 0);
            return 0;
        }
        lua_pop(L, 1);
        if (rawField(L, kStaticGetterPrefix + key) == LUA_TFUNCTION)
            throw ScriptError(key + " cannot be set");
        lua_pop(L, 1);
    }
    // Leaves table, key and value for an ordinary assignment, so scripts can add members of their
    // own. The raw write stores them without entering this metamethod again.
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

}  // namespace

namespace {

// The `__index` of an absent class's table (upvalue 2: the class's path).
int absentMember(lua_State* L) {
    // A key that is not a string is shown as "?" in the message.
    const std::string member = lua_type(L, 2) == LUA_TSTRING ? luaarg::text(L, 2) : std::string("?");
    throw ScriptError(luaarg::text(L, lua_upvalueindex(2)) + "." + member +
                      " is not provided by this client");
}

}  // namespace

// The table itself exists, so a script may name the class freely; reading a member it lacks raises
// an error with the full path, such as "A.B.c is not provided by this client".
void LuaBinder::absentClass(lua_State* L, std::string_view path) {
    pushPath(L, path);
    lua_newtable(L);
    luaarg::pushText(L, path);
    pushFunction(L, absentMember, 1);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

// Catches a Lua error as a status code, because a jump from here would skip the destructors of C++
// objects in the callers, such as the key string in staticNewIndex. The error travels on as a
// ScriptError, which the wrapper turns back into a Lua error.
void LuaBinder::callProtected(lua_State* L, int args, int results) {
    if (lua_pcall(L, args, results, 0) == LUA_OK) return;
    // Copied before the pop, after which Lua may collect the string.
    std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "error in a bound member";
    lua_pop(L, 1);
    throw ScriptError(message);
}

LuaBinder& LuaBinder::staticField(const char* name, LuaCFunction getter, LuaCFunction setter) {
    pushFunction(L_, getter);
    lua_setfield(L_, -2, (kStaticGetterPrefix + std::string(name)).c_str());
    // Without a setter only the getter entry exists, which is how staticNewIndex recognises a
    // field that cannot be written.
    if (setter) {
        pushFunction(L_, setter);
        lua_setfield(L_, -2, (kStaticSetterPrefix + std::string(name)).c_str());
    }
    // Nothing is pushed when there is no metatable, so both outcomes leave exactly one table on
    // top for lua_setmetatable. Later static fields find the one made for the first.
    if (!lua_getmetatable(L_, -1)) {
        lua_newtable(L_);
        pushFunction(L_, staticIndex);
        lua_setfield(L_, -2, "__index");
        pushFunction(L_, staticNewIndex);
        lua_setfield(L_, -2, "__newindex");
    }
    lua_setmetatable(L_, -2);
    return *this;
}

namespace {
constexpr const char* kGetterPrefix = "__get_";
constexpr const char* kSetterPrefix = "__set_";

void pushBoundMember(lua_State* L, std::string_view className, const std::string& key) {
    LuaBinder::pushBoundClass(L, className);
    // For an unbound class the nil stays as the result, so the caller finds one value either way.
    if (!lua_istable(L, -1)) return;
    lua_getfield(L, -1, key.c_str());  // follows the base classes
    lua_remove(L, -2);
}
}  // namespace

// Stores the accessors under prefixed keys in the class table, where pushPropertyGetter and
// pushPropertySetter look them up, for derived classes too.
LuaBinder& LuaBinder::property(const char* name, LuaCFunction getter, LuaCFunction setter) {
    pushFunction(L_, getter);
    lua_setfield(L_, -2, (std::string(kGetterPrefix) + name).c_str());
    if (setter) {
        pushFunction(L_, setter);
        lua_setfield(L_, -2, (std::string(kSetterPrefix) + name).c_str());
    }
    return *this;
}

LuaBinder& LuaBinder::inherits(std::string_view baseName) {
    lua_newtable(L_);
    // The base has to be bound before this call: its table is fetched now, and an unknown name
    // gives nil, which leaves `__index` unset. Members added to the base later are still found, as
    // the table itself is linked.
    pushBoundClass(L_, baseName);
    lua_setfield(L_, -2, "__index");
    lua_setmetatable(L_, -2);
    return *this;
}

void LuaBinder::pushPropertyGetter(lua_State* L, std::string_view className, std::string_view property) {
    pushBoundMember(L, className, kGetterPrefix + std::string(property));
}

void LuaBinder::pushPropertySetter(lua_State* L, std::string_view className, std::string_view property) {
    pushBoundMember(L, className, kSetterPrefix + std::string(property));
}

LuaBinder& LuaBinder::endClass() {
    // The flag makes repeated calls harmless, which beginClass and the destructor depend on.
    if (open_) lua_pop(L_, 1);
    open_ = false;
    return *this;
}

// Leaves one value on the stack, nil for a name never bound. The registry table is created on
// first use, so this works before any class exists.
void LuaBinder::pushBoundClass(lua_State* L, std::string_view name) {
    luaL_getsubtable(L, LUA_REGISTRYINDEX, kBoundClasses);
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

namespace luaarg {

bool isNil(lua_State* L, int index) {
    return lua_isnoneornil(L, index);
}

std::string text(lua_State* L, int index) {
    // Numbers are accepted and turned into strings in place on the stack, so 12 reads as "12"; nil
    // and booleans throw.
    if (lua_type(L, index) != LUA_TSTRING && lua_type(L, index) != LUA_TNUMBER) wrong(index, "text");
    std::size_t n = 0;
    const char* s = lua_tolstring(L, index, &n);
    // Built from the length, so text with zero bytes inside is kept whole.
    return std::string(s, n);
}

std::optional<std::string> optText(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return text(L, index);
}

double number(lua_State* L, int index) {
    int ok = 0;
    // Numeric strings convert as well, so success is taken from `ok` and not from the value, where
    // 0 would be ambiguous.
    const double value = lua_tonumberx(L, index, &ok);
    if (!ok) wrong(index, "number");
    return value;
}

std::int64_t integer(lua_State* L, int index) {
    int ok = 0;
    // 3.0 and "3" are accepted as 3, while 3.5 has no exact integer value and throws.
    const lua_Integer value = lua_tointegerx(L, index, &ok);
    if (!ok) wrong(index, "integer");
    return value;
}

bool boolean(lua_State* L, int index) {
    // Stricter than Lua's own truth test: nil or a missing argument throws and does not count as
    // false.
    if (!lua_isboolean(L, index)) wrong(index, "boolean");
    return lua_toboolean(L, index) != 0;
}

void pushText(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.data(), text.size());
}

}  // namespace luaarg

}  // namespace game
