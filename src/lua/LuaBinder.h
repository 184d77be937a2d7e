#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

struct lua_State;

namespace game {

using LuaCFunction = int (*)(lua_State*);

// The thin binder of the core's classes: a class is a table at a dotted path of the globals
// ("Ostrevel.Util"), its members functions and constants of that table. Every bound function runs
// guarded: a C++ error it throws becomes a Lua error with the error's text. Bound functions read their
// arguments with the readers below, which throw instead of jumping out of C++ frames.
class LuaBinder {
public:
    explicit LuaBinder(lua_State* L) : L_(L) {}
    LuaBinder(const LuaBinder&) = delete;
    LuaBinder& operator=(const LuaBinder&) = delete;
    ~LuaBinder();

    // Makes the table at the path (created where missing) the current class; `name` is how `GetType`
    // finds it (empty: not a class of its own).
    LuaBinder& beginClass(std::string_view path, std::string_view name = {});
    LuaBinder& function(const char* name, LuaCFunction f);
    LuaBinder& constant(const char* name, std::int64_t value);
    LuaBinder& constant(const char* name, const char* value);
    LuaBinder& numberConstant(const char* name, double value);
    // Makes the table at the path the current class of an enumeration: its members as constants and
    // `IntToEnum`, which answers a member's value and refuses a number outside them.
    LuaBinder& enumeration(std::string_view path, std::span<const std::pair<const char*, int>> members);
    LuaBinder& enumeration(std::string_view path,
                           std::initializer_list<std::pair<const char*, int>> members) {
        return enumeration(path, std::span(members.begin(), members.size()));
    }
    // A property of the class's engine objects as scripts read (and, with a setter, write) it:
    // `getter` takes the object and pushes the value, `setter` takes the object and the value.
    LuaBinder& property(const char* name, LuaCFunction getter, LuaCFunction setter = nullptr);
    // A class-wide field as scripts read (and, with a setter, write) it on the class table: `getter` pushes
    // the value, `setter` takes it as argument 1. Not for a class with `instance` or a base class.
    LuaBinder& staticField(const char* name, LuaCFunction getter, LuaCFunction setter = nullptr);
    // Members the current class lacks are looked up in the bound class of that name.
    LuaBinder& inherits(std::string_view baseName);
    LuaBinder& endClass();

    // Pushes `f` as a guarded function; the `upvalues` values on top of the stack become its upvalues
    // 2 and on (upvalue 1 holds `f`).
    static void pushFunction(lua_State* L, LuaCFunction f, int upvalues = 0);
    // Pushes the table of a bound class by name, or nil; the bound classes only.
    static void pushBoundClass(lua_State* L, std::string_view name);
    // Pushes the getter or setter function of a property of a bound class, or nil.
    static void pushPropertyGetter(lua_State* L, std::string_view className, std::string_view property);
    static void pushPropertySetter(lua_State* L, std::string_view className, std::string_view property);
    // Gives a bound class the class-wide field `instance`: reading it calls `instance`, which pushes the
    // live object (or nil).
    static void classInstance(lua_State* L, std::string_view className, LuaCFunction instance);
    // Calls the function under its arguments on top of the stack; an error it raises comes back as a
    // ScriptError, so no Lua error jumps over the calling C++ frame.
    static void callProtected(lua_State* L, int args, int results);
    // Binds a class this client does not have: reading any member of its table raises a script error
    // naming the class and the member.
    static void absentClass(lua_State* L, std::string_view path);
    // Pushes the table at a dotted path of the globals, creating the missing tables.
    static void pushPath(lua_State* L, std::string_view path);

private:
    lua_State* L_;
    bool open_ = false;
};

// Argument readers of bound functions (1-based stack indexes). A missing or wrong argument throws
// ArgumentError naming the position.
namespace luaarg {
bool isNil(lua_State* L, int index);
std::string text(lua_State* L, int index);
std::optional<std::string> optText(lua_State* L, int index);
double number(lua_State* L, int index);
std::int64_t integer(lua_State* L, int index);
bool boolean(lua_State* L, int index);
void pushText(lua_State* L, std::string_view text);
}  // namespace luaarg

}  // namespace game
