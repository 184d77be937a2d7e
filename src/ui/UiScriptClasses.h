#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// The UI components' members that scripts call with more than one argument or with tables and
// functions: the list panel's fills, the element helper's look-ups and its hand-over table.
class UiScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
