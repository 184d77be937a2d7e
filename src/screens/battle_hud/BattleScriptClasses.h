#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// The battle's remaining script-facing classes: the movement stick, the hit-direction arrow, the item
// buttons, the effects, the tutorial's scene, state and novice tasks, and the kill, lock and
// result records.
class BattleScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
