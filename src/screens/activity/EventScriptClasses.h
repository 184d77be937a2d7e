#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// The advert content panel as scripts use it: its element references, its click action, its refresh
// and its click entry.
class EventScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
