/*
 * Exposes the item button and the hit arrow to Lua as classes with functions and properties. In
 * each bound function the object is argument 1 and its values start at 2. Getters leave one value
 * on the stack and return 1, while setters and actions return 0. The push and read overloads
 * convert plain fields, and getRef and setRef handle references to engine objects.
 */
#include "screens/battle_hud/HudScriptClasses.h"

#include <lua.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "screens/battle_hud/DamageDirHelper.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "ui/CDComponent.h"

namespace game {
namespace {

using namespace luaarg;

// The member is a template argument because Lua is given a plain function pointer, which cannot
// carry data; each property so gets a function of its own.
template <class C, class T, engine::Ref<T> C::*Field>
int getRef(lua_State* L) {
    LuaObjects::push(L, (object<C>(L).*Field).get());
    return 1;
}
// Nil, or an object of another kind, clears the field.
template <class C, class T, engine::Ref<T> C::*Field>
int setRef(lua_State* L) {
    object<C>(L).*Field = isNil(L, 2) ? nullptr : dynamic_cast<T*>(LuaObjects::to(L, 2));
    return 0;
}
void push(lua_State* L, int value) {
    lua_pushinteger(L, value);
}
// Kept apart from the integer overload so that a bool reaches Lua as a boolean: as a number, false
// would be 0, which Lua treats as true.
void push(lua_State* L, bool value) {
    lua_pushboolean(L, value);
}
void push(lua_State* L, float value) {
    lua_pushnumber(L, value);
}
void push(lua_State* L, const std::string& value) {
    pushText(L, value);
}
// The read overloads write the value at stack index 2 straight into the field, which is passed by
// reference.
void read(lua_State* L, int& field) {
    field = int32(L, 2);
}
void read(lua_State* L, bool& field) {
    field = boolean(L, 2);
}
void read(lua_State* L, float& field) {
    field = static_cast<float>(number(L, 2));
}
void read(lua_State* L, std::string& field) {
    // Nil empties the text, so a script can clear a field by assigning nil.
    field = isNil(L, 2) ? std::string() : text(L, 2);
}
// A plain field of an item button, each way.
template <auto Field>
int getField(lua_State* L) {
    // The field's type picks the push overload when this is compiled. Binding a field of a new
    // type needs a matching push here and a matching read for the setter.
    push(L, object<PVPPanelItem>(L).*Field);
    return 1;
}
template <auto Field>
int setField(lua_State* L) {
    read(L, object<PVPPanelItem>(L).*Field);
    return 0;
}
int onClick(lua_State* L) {
    object<PVPPanelItem>(L).OnClick();
    return 0;
}
int rageChanged(lua_State* L) {
    object<PVPPanelItem>(L).msgPlayerRageChaged(static_cast<float>(number(L, 2)));
    return 0;
}
int superWeaponNotice(lua_State* L) {
    object<PVPPanelItem>(L).SuperWeaponNotice(boolean(L, 2));
    return 0;
}
int showDir(lua_State* L) {
    // Nil, or an object that is no transform, becomes null, and Show then returns at once and
    // leaves the arrow as it was. The same holds for the player at index 3.
    auto* target = isNil(L, 2) ? nullptr : dynamic_cast<engine::Transform*>(LuaObjects::to(L, 2));
    auto* player = isNil(L, 3) ? nullptr : dynamic_cast<engine::Transform*>(LuaObjects::to(L, 3));
    object<DamageDirHelper>(L).Show(target, player);
    return 0;
}

using P = PVPPanelItem;

}  // namespace

void HudScriptClasses::bindClasses(lua_State* L) {
    LuaBinder b(L);
    // The quoted names are what scripts use. A C++ member can be renamed without touching scripts,
    // but a changed text here breaks each script that uses the old one. Getter and setter of a
    // property must name the same member, since nothing checks that they agree.
    b.beginClass("PVPPanelItem", "PVPPanelItem")
        .function("OnClick", onClick)
        .function("msgPlayerRageChaged", rageChanged)
        .function("SuperWeaponNotice", superWeaponNotice)
        .property("itemIdx", getField<&P::itemIdx>, setField<&P::itemIdx>)
        .property("isCD_", getField<&P::isCD_>, setField<&P::isCD_>)
        .property("BuffTime", getField<&P::BuffTime>, setField<&P::BuffTime>)
        .property("shopno", getField<&P::shopno>, setField<&P::shopno>)
        .property("itemNo", getField<&P::itemNo>, setField<&P::itemNo>)
        .property("inputBindKey", getField<&P::inputBindKey>, setField<&P::inputBindKey>)
        .property("BuffCountText", getRef<P, engine::ui::Text, &P::BuffCountText>,
                  setRef<P, engine::ui::Text, &P::BuffCountText>)
        .property("BuffIcon", getRef<P, engine::ui::Image, &P::BuffIcon>,
                  setRef<P, engine::ui::Image, &P::BuffIcon>)
        .property("BuffBtn", getRef<P, engine::ui::Button, &P::BuffBtn>,
                  setRef<P, engine::ui::Button, &P::BuffBtn>)
        .property("cdComponent", getRef<P, CDComponent, &P::cdComponent>,
                  setRef<P, CDComponent, &P::cdComponent>)
        .property("uieffectObj", getRef<P, engine::GameObject, &P::uieffectObj>,
                  setRef<P, engine::GameObject, &P::uieffectObj>)
        .property("emptyBg", getRef<P, engine::ui::Image, &P::emptyBg>,
                  setRef<P, engine::ui::Image, &P::emptyBg>)
        .property("particleObj", getRef<P, engine::GameObject, &P::particleObj>,
                  setRef<P, engine::GameObject, &P::particleObj>);
    // Hide is not bound: after a Show from a script the arrow fades out by its own timer.
    b.beginClass("DamageDirHelper", "DamageDirHelper")
        .function("Show", showDir)
        .property("damageDir", getRef<DamageDirHelper, engine::ui::Image, &DamageDirHelper::damageDir>,
                  setRef<DamageDirHelper, engine::ui::Image, &DamageDirHelper::damageDir>);
    b.endClass();
}

}  // namespace game
