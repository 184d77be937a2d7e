#pragma once

struct lua_State;

namespace game {

// The script-facing classes of the layers above the bridge, bound into every new Lua state after the
// bridge's own.
class ScriptClasses {
public:
    static constexpr const char* kServiceName = "script classes";
    virtual ~ScriptClasses() = default;
    virtual void bindClasses(lua_State* L) = 0;
};

}  // namespace game
