#pragma once
#include "lua/ScriptClasses.h"

namespace game {

// SettingUtil for scripts: its operations, its preference keys and its tuning fields, read and written
// on the class table.
class SettingScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
