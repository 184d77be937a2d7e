#pragma once
#include <memory>

struct lua_State;

namespace game {

// The one Lua state of the bridge as its references see it: null once the state is closed.
struct LuaStateHandle {
    lua_State* L = nullptr;
};

// A script value that the core holds between calls: an entry of the state's registry. Whoever holds
// the reference releases it (`Release`, or by dropping the last handle); after the state closes it
// reads as released.
class LuaRef {
public:
    LuaRef(std::weak_ptr<LuaStateHandle> owner, int ref) : owner_(std::move(owner)), ref_(ref) {}
    virtual ~LuaRef();
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;

    void Release();
    bool released() const;
    // Pushes the value onto L's stack when it belongs to L; false (nothing pushed) otherwise.
    bool pushInto(lua_State* L) const;

private:
    std::weak_ptr<LuaStateHandle> owner_;
    int ref_;
};

class LuaFunction final : public LuaRef {
public:
    using LuaRef::LuaRef;
};

class LuaTable final : public LuaRef {
public:
    using LuaRef::LuaRef;
};

}  // namespace game
