#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// The battle's remaining script-facing classes: the movement stick, the hit-direction arrow, the item
// buttons, the effects, the tutorial's scene and state, and the kill and lock records; the tutorial's task
// classes, which this client does not have, name the member a script asks for.
class BattleScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
