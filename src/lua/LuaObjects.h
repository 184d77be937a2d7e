#pragma once

#include <string_view>

struct lua_State;

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

// Engine objects as scripts see them: a game object, a transform or any registered component, held by a
// weak handle. A destroyed object reads every member as nil, and the core reads it back as null, so a
// script never reaches freed memory. Game objects offer name, tag, layer, activeSelf, activeInHierarchy,
// transform, SetActive and GetComponent (by registered type name); transforms name, parent, childCount,
// GetChild, Find and SetParent; every component gameObject, transform, name, enabled and its registered
// fields (read and written) and methods.
class LuaObjects {
public:
    static void bind(lua_State* L);
    // Pushes the object (nil for null or destroyed).
    static void push(lua_State* L, engine::Object* object);
    // The live object at a stack index; null for a destroyed one or a value that is no engine object.
    static engine::Object* to(lua_State* L, int index);
    static bool is(lua_State* L, int index);
    // A game object's transform, or the transform of a component's object; null for anything else.
    static engine::Transform* transformOf(engine::Object* object);
    // Scripts also find the members of the bound class `className` on every component `is` accepts: a
    // base class's members on its subclasses, whatever their registered type.
    using KindTest = bool (*)(const engine::Object&);
    static void bindKind(std::string_view className, KindTest is);
};

}  // namespace game
