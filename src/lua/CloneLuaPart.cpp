/*
 * Requires the module in Awake and refreshes the part in Start, so the refresh comes second;
 * without a linked part neither step does anything.
 */
#include "lua/CloneLuaPart.h"

#include "lua/LuaCommonUI.h"
#include "lua/Util.h"

namespace game {

void CloneLuaPart::Awake() {
    auto* manager = Util::luaManager();
    if (luapart && manager) manager->Require(requieStr);
}

void CloneLuaPart::Start() {
    if (auto* part = luapart.get()) part->itemRefresh(datavalue);
}

void CloneLuaPart::describe(engine::TypeBuilder<CloneLuaPart>& t) {
    t.field("datavalue", &CloneLuaPart::datavalue)
        .field("requieStr", &CloneLuaPart::requieStr)
        .field("luapart", &CloneLuaPart::luapart);
}

}  // namespace game
