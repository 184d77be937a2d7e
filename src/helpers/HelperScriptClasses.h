#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// The helper families' members that scripts call: TankUtils' object and shop checks, Localization's
// look-up, the client configuration's operations and the timer manager's.
class HelperScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
