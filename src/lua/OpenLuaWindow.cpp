/*
 * Hands both the module load and the window opening to Lua; without a Lua manager, Awake does
 * nothing.
 */
#include "lua/OpenLuaWindow.h"

#include "lua/LuaHelper.h"
#include "lua/Util.h"

namespace game {

void OpenLuaWindow::Awake() {
    if (auto* manager = Util::luaManager()) manager->Require(RequireStr);
}

void OpenLuaWindow::OpenWindow() {
    LuaHelper::playUISound("ui_button_click");
    Util::CallMethodP("LuaUIManager.Open", LuaWindowName);
}

}  // namespace game
