#pragma once
#include <memory>
#include <utility>
#include <vector>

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

// Several layers' classes bound one after the other, in the order given.
class ScriptClassList final : public ScriptClasses {
public:
    explicit ScriptClassList(std::vector<std::shared_ptr<ScriptClasses>> parts) : parts_(std::move(parts)) {}
    void bindClasses(lua_State* L) override {
        for (const auto& part : parts_)
            if (part) part->bindClasses(L);
    }

private:
    std::vector<std::shared_ptr<ScriptClasses>> parts_;
};

}  // namespace game
