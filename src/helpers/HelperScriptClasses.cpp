#include "helpers/HelperScriptClasses.h"

#include <lua.hpp>

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "helpers/TankUtils.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"

namespace game {
namespace {

using namespace luaarg;

engine::GameObject* gameObjectAt(lua_State* L, int index) {
    engine::Object* object = LuaObjects::to(L, index);
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go;
    auto* component = dynamic_cast<engine::Component*>(object);
    return component ? component->gameObject() : nullptr;
}

int setCanvasRenderCull(lua_State* L) {
    TankUtils::tkuSetCanvasRenderCull(gameObjectAt(L, 1), boolean(L, 2));
    return 0;
}
int setLayer(lua_State* L) {
    TankUtils::tkuSetLayer(gameObjectAt(L, 1), boolean(L, 2), int32(L, 3));
    return 0;
}
int destroy(lua_State* L) {
    TankUtils::tkuDestroy(LuaObjects::to(L, 1), !isNil(L, 2) && boolean(L, 2));
    return 0;
}
int canShowShopEquip(lua_State* L) {
    lua_pushboolean(L, TankUtils::tkuCanShowShopEquip(text(L, 1)));
    return 1;
}
int canShowShopSkin(lua_State* L) {
    lua_pushboolean(L, TankUtils::tkuCanShowShopSkin(text(L, 1)));
    return 1;
}
int tmpFolder(lua_State* L) {
    pushText(L, TankUtils::tkuGetTmpFolder());
    return 1;
}
int resetUIFont(lua_State*) {
    TankUtils::tkuResetUIFont();
    return 0;
}
int localize(lua_State* L) {
    pushText(L, Localization::Get(optText(L, 1), !isNil(L, 2) && boolean(L, 2)));
    return 1;
}

}  // namespace

void HelperScriptClasses::bindClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("TankUtils", "TankUtils")
        .function("tkuSetCanvasRenderCull", setCanvasRenderCull)
        .function("tkuSetLayer", setLayer)
        .function("tkuDestroy", destroy)
        .function("tkuCanShowShopEquip", canShowShopEquip)
        .function("tkuCanShowShopSkin", canShowShopSkin)
        .function("tkuGetTmpFolder", tmpFolder)
        .function("tkuResetUIFont", resetUIFont);
    b.beginClass("Localization", "Localization").function("Get", localize);
    b.endClass();
}

}  // namespace game
