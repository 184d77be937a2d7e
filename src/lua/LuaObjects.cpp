/*
 * Wraps engine objects in userdata that hold a weak handle, and turns a script's member reads,
 * writes, comparisons and tostring into calls on the live object through one shared metatable. The
 * metamethods get the object back with `to` and branch on game object or component. Reading a
 * component member asks the bound script classes first, then the built-in names, the registered
 * fields and the registered methods. `bind` must run in a state before the first `push` there, or
 * the userdata gets no metatable and `to` cannot recognise it. The kinds given to `bindKind` live
 * outside the Lua state.
 */
#include "lua/LuaObjects.h"

#include <lua.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaBinder.h"

namespace game {
namespace {

using namespace luaarg;

constexpr const char* kObjectMeta = "game.engineObject";

using Handle = engine::Ref<engine::Object>;

// `to` gives null both for a destroyed object and for a value of another type, so either one
// raises this error. Callers can use the result without a null check.
engine::Object* self(lua_State* L) {
    auto* object = LuaObjects::to(L, 1);
    if (!object) throw ArgumentError("the engine object was destroyed");
    return object;
}

template <class T>
T* selfAs(lua_State* L) {
    auto* object = dynamic_cast<T*>(self(L));
    if (!object) throw ArgumentError("a different kind of engine object expected");
    return object;
}

// Nil or a missing argument gives null, while a destroyed object raises an error, so a stale
// parent is not mistaken for an explicit nil.
engine::Transform* transformArg(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    auto* t = LuaObjects::transformOf(LuaObjects::to(L, index));
    if (!t) throw ArgumentError("argument #" + std::to_string(index) + ": a live engine object expected");
    return t;
}

int goSetActive(lua_State* L) {
    selfAs<engine::GameObject>(L)->SetActive(boolean(L, 2));
    return 0;
}
// Compares the exact registered type name, so asking for a base type's name does not find a
// component of a derived type. The first match in component order wins, and no match gives nil.
int goGetComponent(lua_State* L) {
    const std::string name = text(L, 2);
    for (const auto& c : selfAs<engine::GameObject>(L)->components())
        if (c->type().name == name) {
            LuaObjects::push(L, c.get());
            return 1;
        }
    lua_pushnil(L);
    return 1;
}
int trGetChild(lua_State* L) {
    auto* t = selfAs<engine::Transform>(L);
    // Zero-based, unlike Lua arrays. The range is checked before the cast to int, so 4294967296
    // gives nil rather than wrapping round to child 0.
    const auto index = integer(L, 2);
    LuaObjects::push(L,
                     index >= 0 && index < t->childCount() ? t->GetChild(static_cast<int>(index)) : nullptr);
    return 1;
}
int trFind(lua_State* L) {
    LuaObjects::push(L, selfAs<engine::Transform>(L)->Find(text(L, 2)));
    return 1;
}
int trSetParent(lua_State* L) {
    const bool stays = lua_isnoneornil(L, 3) ? true : boolean(L, 3);
    selfAs<engine::Transform>(L)->SetParent(transformArg(L, 2), stays);
    return 0;
}
// One C function serves all registered methods: the name travels in the closure and is looked up
// again on the receiver's type at each call. Only the first script argument is passed on, and the
// script gets no return value. Nil, a table or a missing argument leaves `argument` empty.
int compMethod(lua_State* L) {
    auto* component = selfAs<engine::Component>(L);
    const auto* method = component->type().findMethod(lua_tostring(L, lua_upvalueindex(2)));
    if (!method) throw ArgumentError("no such method");
    engine::Argument argument;
    switch (lua_type(L, 2)) {
        case LUA_TBOOLEAN:
            argument = lua_toboolean(L, 2) != 0;
            break;
        case LUA_TNUMBER:
            // Lua's integer and float subtypes decide the C++ type: a script's 3 arrives as int,
            // but 3.0 arrives as float.
            if (lua_isinteger(L, 2))
                argument = static_cast<int>(lua_tointeger(L, 2));
            else
                argument = static_cast<float>(lua_tonumber(L, 2));
            break;
        case LUA_TSTRING:
            argument = text(L, 2);
            break;
        case LUA_TUSERDATA:
            // A destroyed object, or userdata of another kind, arrives as an empty handle and not
            // as an error.
            argument = Handle(LuaObjects::to(L, 2));
            break;
        default:
            break;
    }
    method->call(*component, argument);
    return 0;
}

void pushMethod(lua_State* L, LuaCFunction f) {
    LuaBinder::pushFunction(L, f);
}

// A plain registered field pushed; false for a kind scripts do not read.
bool pushField(lua_State* L, engine::Component& c, const engine::FieldInfo& field) {
    // The casts below read a single value, so a list field is turned away first. False ends as nil
    // in the script, since `objectIndex` pushes nil for a member not found.
    if (field.list) return false;
    void* at = field.address(c);
    switch (field.kind) {
        case engine::FieldKind::Bool:
            lua_pushboolean(L, *static_cast<bool*>(at));
            return true;
        case engine::FieldKind::Int:
            lua_pushinteger(L, *static_cast<int*>(at));
            return true;
        case engine::FieldKind::Int64:
            lua_pushinteger(L, *static_cast<std::int64_t*>(at));
            return true;
        case engine::FieldKind::Float:
            lua_pushnumber(L, *static_cast<float*>(at));
            return true;
        case engine::FieldKind::Double:
            lua_pushnumber(L, *static_cast<double*>(at));
            return true;
        case engine::FieldKind::String:
            pushText(L, *static_cast<std::string*>(at));
            return true;
        case engine::FieldKind::ObjectRef:
            LuaObjects::push(L, static_cast<engine::Ref<engine::GameObject>*>(at)->get());
            return true;
        case engine::FieldKind::ComponentRef:
            // The component type behind the reference differs from field to field, so the field's
            // own accessor reads it instead of a cast here.
            LuaObjects::push(L, field.getComponent(at));
            return true;
        default:
            return false;
    }
}

// Expects the new value at stack index 3, as `__newindex` receives it, so helpers that run earlier
// must leave the stack as they found it.
void writeField(lua_State* L, engine::Component& c, const engine::FieldInfo& field) {
    void* at = field.address(c);
    switch (field.kind) {
        case engine::FieldKind::Bool:
            *static_cast<bool*>(at) = boolean(L, 3);
            return;
        case engine::FieldKind::Int:
            *static_cast<int*>(at) = static_cast<int>(integer(L, 3));
            return;
        case engine::FieldKind::Int64:
            *static_cast<std::int64_t*>(at) = integer(L, 3);
            return;
        case engine::FieldKind::Float:
            *static_cast<float*>(at) = static_cast<float>(number(L, 3));
            return;
        case engine::FieldKind::Double:
            *static_cast<double*>(at) = number(L, 3);
            return;
        case engine::FieldKind::String:
            *static_cast<std::string*>(at) = text(L, 3);
            return;
        // Anything that is not a live game object, nil and components included, clears the
        // reference without an error.
        case engine::FieldKind::ObjectRef:
            *static_cast<engine::Ref<engine::GameObject>*>(at) =
                dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 3));
            return;
        case engine::FieldKind::ComponentRef: {
            auto* value = dynamic_cast<engine::Component*>(LuaObjects::to(L, 3));
            // A component whose type name differs from the field's is swapped for what `findOn`
            // finds on the same game object, so a script can assign an object's transform to a
            // field of another component type. A game object is not a component, so it has already
            // become null here and clears the field.
            if (value && value->type().name != field.referencedType && field.findOn)
                value = field.findOn(*value->gameObject());
            field.setComponent(at, value);
            return;
        }
        default:
            throw ArgumentError("the field cannot be set from a script");
    }
}

// Each branch pushes one value and returns true. False means nothing was pushed, and the caller
// relies on that when it adds the nil itself.
bool indexGameObject(lua_State* L, engine::GameObject& go, std::string_view key) {
    if (key == "name") return pushText(L, go.name()), true;
    if (key == "tag") return pushText(L, go.tag()), true;
    if (key == "layer") return lua_pushinteger(L, go.layer()), true;
    if (key == "activeSelf") return lua_pushboolean(L, go.activeSelf()), true;
    if (key == "activeInHierarchy") return lua_pushboolean(L, go.activeInHierarchy()), true;
    if (key == "transform") return LuaObjects::push(L, go.transform()), true;
    if (key == "gameObject") return LuaObjects::push(L, &go), true;
    if (key == "SetActive") return pushMethod(L, goSetActive), true;
    if (key == "GetComponent") return pushMethod(L, goGetComponent), true;
    return false;
}

struct Kind {
    std::string className;
    LuaObjects::KindTest is;
};
// The same in every state: the bindings register the same kinds.
std::vector<Kind>& kinds() {
    static std::vector<Kind> all;
    return all;
}

// Tries the bound classes whose members a component offers, its type's and then those of the kinds it
// is, until `tryClass` finds the member in one.
template <class Try>
bool anyClassOf(const engine::Component& c, Try tryClass) {
    if (tryClass(c.type().name)) return true;
    // Kinds are tried in the order they were first bound, so when two of them offer the same
    // member, the earlier one wins. The component's own type has had its turn above and is
    // skipped.
    for (const auto& kind : kinds())
        if (kind.className != c.type().name && kind.is(c) && tryClass(kind.className)) return true;
    return false;
}

// A function of the classes bound for the component (its script methods).
bool pushBoundMethod(lua_State* L, const engine::Component& c, const std::string& key) {
    return anyClassOf(c, [&](std::string_view name) {
        LuaBinder::pushBoundClass(L, name);
        if (lua_istable(L, -1) && lua_getfield(L, -1, key.c_str()) == LUA_TFUNCTION) {
            lua_remove(L, -2);
            return true;
        }
        // The stack holds just the receiver and the key when `__index` gets here, so going back to
        // 2 drops the class value and, if it was fetched, the field that was not a function. The
        // next class then starts from the same stack.
        lua_settop(L, 2);
        return false;
    });
}

// The getter or setter of a property the component's bound classes declare, or false (stack as given).
bool pushBoundAccessor(lua_State* L, const engine::Component& c, const std::string& key, bool setter) {
    // Reads arrive with two values on the stack and writes with three, so the height is saved
    // instead of assumed.
    const int top = lua_gettop(L);
    return anyClassOf(c, [&](std::string_view name) {
        if (setter)
            LuaBinder::pushPropertySetter(L, name, key);
        else
            LuaBinder::pushPropertyGetter(L, name, key);
        if (lua_type(L, -1) == LUA_TFUNCTION) return true;
        lua_settop(L, top);
        return false;
    });
}

// The value of a property the component's bound classes declare.
bool pushBoundProperty(lua_State* L, const engine::Component& c, const std::string& key) {
    if (!pushBoundAccessor(L, c, key, false)) return false;
    // The getter lies on top of the stack; the component is its one argument, and its one result
    // is the member's value.
    lua_pushvalue(L, 1);
    LuaBinder::callProtected(L, 1, 1);
    return true;
}

// The order of the tests is the precedence: a bound class that declares `name`, for example, hides
// the built-in one.
bool indexComponent(lua_State* L, engine::Component& c, const std::string& key) {
    if (pushBoundMethod(L, c, key)) return true;
    if (pushBoundProperty(L, c, key)) return true;
    if (key == "gameObject") return LuaObjects::push(L, c.gameObject()), true;
    if (key == "transform") return LuaObjects::push(L, c.transform()), true;
    if (key == "name") return pushText(L, c.name()), true;
    if (key == "enabled") return lua_pushboolean(L, c.enabled()), true;
    if (auto* t = dynamic_cast<engine::Transform*>(&c)) {
        if (key == "parent") return LuaObjects::push(L, t->parent()), true;
        if (key == "childCount") return lua_pushinteger(L, t->childCount()), true;
        if (key == "GetChild") return pushMethod(L, trGetChild), true;
        if (key == "Find") return pushMethod(L, trFind), true;
        if (key == "SetParent") return pushMethod(L, trSetParent), true;
    }
    // A matching field ends the search even when `pushField` declines it, so a list field reads as
    // nil and a method with the same name is not tried.
    if (const auto* field = c.type().findField(key)) return pushField(L, c, *field);
    if (c.type().findMethod(key)) {
        // This is the single extra value given to `pushFunction`; `compMethod` reads it back as
        // upvalue 2, not 1.
        lua_pushlstring(L, key.data(), key.size());
        LuaBinder::pushFunction(L, compMethod, 1);
        return true;
    }
    return false;
}

int objectIndex(lua_State* L) {
    auto* object = LuaObjects::to(L, 1);
    // Reading from a destroyed object gives nil, while writing to one raises an error through
    // `self`. A key that is not a string, as in `object[1]`, also reads as nil.
    if (!object || lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    const std::string key = lua_tostring(L, 2);
    bool found = false;
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) {
        found = indexGameObject(L, *go, key);
    } else if (auto* c = dynamic_cast<engine::Component*>(object)) {
        found = indexComponent(L, *c, key);
    }
    if (!found) lua_pushnil(L);
    return 1;
}

int objectNewIndex(lua_State* L) {
    const std::string key = text(L, 2);
    auto* object = self(L);
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) {
        if (key == "name") return go->setName(text(L, 3)), 0;
        if (key == "tag") return go->setTag(text(L, 3)), 0;
        if (key == "layer") return go->setLayer(static_cast<int>(integer(L, 3))), 0;
    } else if (auto* c = dynamic_cast<engine::Component*>(object)) {
        if (key == "enabled") return c->setEnabled(boolean(L, 3)), 0;
        // A property with a getter but no setter is not found here and falls through to the
        // registered fields.
        if (pushBoundAccessor(L, *c, key, true)) {
            lua_pushvalue(L, 1);
            lua_pushvalue(L, 3);
            LuaBinder::callProtected(L, 2, 0);
            return 0;
        }
        if (const auto* field = c->type().findField(key); field && !field->list) {
            writeField(L, *c, *field);
            // Runs after the new value is stored; a conversion that throws in `writeField` skips
            // it.
            field->wrote(*c);
            return 0;
        }
    }
    // Members that can be read but not set end here too, such as a game object's `transform` or
    // `activeSelf`.
    throw ArgumentError("no settable member " + key);
}

// Each push makes a new userdata, so equality has to compare the objects behind the handles. Two
// destroyed objects compare equal, as both read as null. Lua does not call `__eq` against nil, so
// `object == nil` stays false after destruction.
int objectEq(lua_State* L) {
    lua_pushboolean(L, LuaObjects::to(L, 1) == LuaObjects::to(L, 2));
    return 1;
}

int objectToString(lua_State* L) {
    auto* object = LuaObjects::to(L, 1);
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) {
        pushText(L, go->name() + " (GameObject)");
    } else if (auto* c = dynamic_cast<engine::Component*>(object)) {
        pushText(L, c->name() + " (" + c->type().name + ")");
    } else {
        lua_pushliteral(L, "null");
    }
    return 1;
}

}  // namespace

void LuaObjects::bindKind(std::string_view className, KindTest is) {
    // The list outlives a Lua state, so binding the same class again replaces its test instead of
    // adding a duplicate.
    for (auto& kind : kinds())
        if (kind.className == className) return void(kind.is = is);
    kinds().push_back({std::string(className), is});
}

void LuaObjects::bind(lua_State* L) {
    luaL_newmetatable(L, kObjectMeta);
    const std::pair<const char*, LuaCFunction> meta[] = {{"__index", objectIndex},
                                                         {"__newindex", objectNewIndex},
                                                         {"__eq", objectEq},
                                                         {"__tostring", objectToString}};
    for (const auto& [name, f] : meta) {
        LuaBinder::pushFunction(L, f);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);
}

void LuaObjects::push(lua_State* L, engine::Object* object) {
    const Handle handle(object);
    if (!handle) {
        lua_pushnil(L);
        return;
    }
    // The same object pushed twice gives two userdata. They are equal under `==`, but they are
    // different table keys, because Lua's table lookup ignores `__eq`. The metatable goes on after
    // the handle is built, so `to` cannot meet an unbuilt one.
    new (lua_newuserdatauv(L, sizeof(Handle), 0)) Handle(handle);
    luaL_setmetatable(L, kObjectMeta);
}

engine::Object* LuaObjects::to(lua_State* L, int index) {
    auto* handle = static_cast<Handle*>(luaL_testudata(L, index, kObjectMeta));
    return handle ? handle->get() : nullptr;
}

// A null object is allowed: both casts then fail and the result is null.
engine::Transform* LuaObjects::transformOf(engine::Object* object) {
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go->transform();
    if (auto* c = dynamic_cast<engine::Component*>(object)) return c->transform();
    return nullptr;
}

// Tests the userdata's kind and not the object's life, so it stays true for a destroyed object
// where `to` gives null.
bool LuaObjects::is(lua_State* L, int index) {
    return luaL_testudata(L, index, kObjectMeta) != nullptr;
}

}  // namespace game
