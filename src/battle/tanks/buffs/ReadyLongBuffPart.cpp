#include "battle/tanks/buffs/ReadyLongBuffPart.h"

#include "lua/LuaCommonUI.h"
#include "lua/LuaManager.h"
#include "lua/Util.h"

namespace game {

void ReadyLongBuffPart::describe(engine::TypeBuilder<ReadyLongBuffPart>& t) {
    t.field("luareadylongbuffpart", &ReadyLongBuffPart::luareadylongbuffpart);
}

void ReadyLongBuffPart::Awake() {
    // Through the script loader, which runs only the verified script bundles.
    if (LuaManager* manager = Util::luaManager(); manager && luareadylongbuffpart) manager->Require(kModule);
}

void ReadyLongBuffPart::Start() {
    if (LuaUICacheObject* part = luareadylongbuffpart.get()) part->itemRefresh(nullptr);
}

}  // namespace game
