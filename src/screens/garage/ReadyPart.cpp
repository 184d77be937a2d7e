/*
 * Loads the ready part's Lua controller on Awake, then refreshes the bound script object once on
 * Start; both steps are skipped while luareadypart is unset.
 */
#include "screens/garage/ReadyPart.h"

#include "lua/LuaCommonUI.h"
#include "lua/LuaManager.h"
#include "lua/Util.h"

namespace game {

void ReadyPart::Awake() {
    if (luareadypart && Util::luaManager()) Util::luaManager()->Require("Controller.ReadyLua");
}

void ReadyPart::Start() {
    if (auto* part = luareadypart.get()) part->itemRefresh(LuaValue());
}

void ReadyPart::describe(engine::TypeBuilder<ReadyPart>& t) {
    t.field("luareadypart", &ReadyPart::luareadypart);
}

}  // namespace game
