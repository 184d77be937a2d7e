#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// The battle widgets' script-facing members: the item buttons ("PVPPanelItem") and the hit-direction
// arrow ("DamageDirHelper").
class HudScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
