/*
 * Gives Lua scripts access to the battle's C++ objects: small functions here take arguments off
 * the Lua stack, call or read a native member, and return how many results they pushed.
 * bindClasses at the end ties them to script names; templates supply the repetitive getters and
 * setters, with the member as a template argument. Methods of an object find it through
 * object<C>(L) and take their values from index 2, while static functions and the TurManger fields
 * take theirs from index 1. Bad arguments are reported by throwing ArgumentError, and calls closed
 * to scripts by throwing ScriptError.
 */
#include "screens/battle_hud/BattleScriptClasses.h"

#include <lua.hpp>

#include "base/Errors.h"
#include "battle/flow/TutorialScene.h"
#include "battle/tanks/entity/EntityScriptClasses.h"
#include "battle/tanks/entity/LockData.h"
#include "core/TurManger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "lua/LuaRecords.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/DamageDirHelper.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/UIJoystick.h"
#include "screens/startup_login/SysNoviceTask.h"
#include "ui/CDComponent.h"

namespace game {
namespace {

using namespace luaarg;

bool optBool(lua_State* L, int index) {
    return !isNil(L, index) && boolean(L, index);
}
// For calls where a transform may be left out. Nil becomes a null pointer, so the native call that
// receives it has to accept null.
engine::Transform* transformArg(lua_State* L, int index) {
    return isNil(L, index) ? nullptr : LuaObjects::transformOf(LuaObjects::to(L, index));
}
// Stricter than transformArg: the cast gives null both for a null object and for one of another
// kind, and either ends in ArgumentError, so callers get a pointer they need not check.
engine::GameObject* gameObjectArg(lua_State* L, int index) {
    auto* go = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, index));
    if (!go) throw ArgumentError("argument #" + std::to_string(index) + ": a game object expected");
    return go;
}
// Checks the range while the number is still wide. Cast first, 4294967296 would turn into 0 and -1
// into 4294967295, and the call would act on some other effect.
std::uint32_t handleArg(lua_State* L, int index) {
    const auto handle = integer(L, index);
    if (handle < 0 || handle > UINT32_MAX)
        throw ArgumentError("argument #" + std::to_string(index) + ": no effect handle");
    return static_cast<std::uint32_t>(handle);
}

// The field is a template argument, so one body serves many reference fields, and each instance is
// a plain function with no captured state, which is what Lua can register.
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
// These overloads let getField and setField choose the conversion from the field's type at compile
// time. The bool one matters: without it a flag would be promoted to int and reach the script as a
// number, and in Lua even 0 counts as true.
void push(lua_State* L, int value) {
    lua_pushinteger(L, value);
}
void push(lua_State* L, bool value) {
    lua_pushboolean(L, value);
}
void push(lua_State* L, float value) {
    lua_pushnumber(L, value);
}
void push(lua_State* L, const std::string& value) {
    pushText(L, value);
}
// The reading side takes the field by non-const reference, so its type must match exactly. A field
// of a type not listed here, say a 64-bit integer, fails to compile instead of being narrowed.
void read(lua_State* L, int& field) {
    field = int32(L, 2);
}
void read(lua_State* L, bool& field) {
    field = boolean(L, 2);
}
void read(lua_State* L, float& field) {
    field = static_cast<float>(number(L, 2));
}
// Nil clears the text, so a script can reset a string field by assigning nil.
void read(lua_State* L, std::string& field) {
    field = isNil(L, 2) ? std::string() : text(L, 2);
}
// A plain field of an item button, each way.
template <auto Field>
int getField(lua_State* L) {
    push(L, object<PVPPanelItem>(L).*Field);
    return 1;
}
template <auto Field>
int setField(lua_State* L) {
    read(L, object<PVPPanelItem>(L).*Field);
    return 0;
}
using P = PVPPanelItem;

// Builds a new table on each call, so a script that changes x or y in it does not move the stick.
// Each lua_setfield pops the value just pushed; at that moment the table lies right beneath it, at
// -2.
int stickPosition(lua_State* L) {
    const glm::vec2 at = object<UIJoystick>(L).GetPosition();
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, at.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, at.y);
    lua_setfield(L, -2, "y");
    return 1;
}
int stickReset(lua_State* L) {
    object<UIJoystick>(L).reset();
    return 0;
}
int stickOpType(lua_State* L) {
    lua_pushinteger(L, static_cast<int>(object<UIJoystick>(L).curOpType));
    return 1;
}
// The value is compared with the two modes before the cast, because static_cast would let other
// numbers through and leave curOpType with a value that is no mode.
int stickSetOpType(lua_State* L) {
    const int value = int32(L, 2);
    if (value != int(UIJoystick::OPType::OPT_LOCK) && value != int(UIJoystick::OPType::OPT_FREE))
        throw ArgumentError("argument #2: no stick mode " + std::to_string(value));
    object<UIJoystick>(L).curOpType = static_cast<UIJoystick::OPType>(value);
    return 0;
}

int arrowShow(lua_State* L) {
    object<DamageDirHelper>(L).Show(transformArg(L, 2), transformArg(L, 3));
    return 0;
}
int arrowHide(lua_State* L) {
    object<DamageDirHelper>(L).Hide();
    return 0;
}
// Needs no arrow object: the two points are the first arguments, so scripts call it on the class
// with a dot. A colon would put the class itself at index 1.
int arrowAngle(lua_State* L) {
    lua_pushnumber(L, DamageDirHelper::arrowAngle(point(L, 1), point(L, 2)));
    return 1;
}

// Covers item button methods that take and return nothing. Those with parameters have their own
// functions below, since their arguments must be read from the stack first.
template <void (PVPPanelItem::*Op)()>
int slotOp(lua_State* L) {
    (object<PVPPanelItem>(L).*Op)();
    return 0;
}
int slotRage(lua_State* L) {
    object<PVPPanelItem>(L).msgPlayerRageChaged(static_cast<float>(number(L, 2)));
    return 0;
}
int slotSuperWeaponNotice(lua_State* L) {
    object<PVPPanelItem>(L).SuperWeaponNotice(boolean(L, 2));
    return 0;
}
int slotRefreshCD(lua_State* L) {
    object<PVPPanelItem>(L).msgRefreshCD(boolean(L, 2));
    return 0;
}
// Backs the separate native method with the leading underscore, which needs two flags and an
// integer where msgRefreshCD takes one flag.
int slotRefreshCDAt(lua_State* L) {
    object<PVPPanelItem>(L)._msgRefreshCD(boolean(L, 2), boolean(L, 3), integer(L, 4));
    return 0;
}

// By name (a handle), or by prefab (the effect object). The form with an effect owner takes a core
// object that scripts cannot build.
int effectAttach(lua_State* L) {
    // lua_type is asked instead of lua_isstring, which also says yes to numbers. The owner form is
    // told apart by a boolean in second place, where the name form has a point. It is refused
    // first, or point() would be handed that boolean.
    if (lua_type(L, 1) == LUA_TSTRING && lua_isboolean(L, 2))
        throw ScriptError("ParticleManager.ptmAttach with an effect owner cannot be called from a script");
    if (lua_type(L, 1) == LUA_TSTRING) {
        lua_pushinteger(L, ParticleManager::ptmAttach(text(L, 1), point(L, 2), point(L, 3),
                                                      static_cast<float>(number(L, 4)), transformArg(L, 5),
                                                      optBool(L, 6)));
        return 1;
    }
    LuaObjects::push(L, ParticleManager::ptmAttach(gameObjectArg(L, 1), point(L, 2), point(L, 3),
                                                   static_cast<float>(number(L, 4)), transformArg(L, 5)));
    return 1;
}
// Takes the same arguments as the prefab form of ptmAttach, but answers with an integer instead of
// the effect object.
int effectAttachByPrefab(lua_State* L) {
    lua_pushinteger(L,
                    ParticleManager::ptmAttachByPrefab(gameObjectArg(L, 1), point(L, 2), point(L, 3),
                                                       static_cast<float>(number(L, 4)), transformArg(L, 5)));
    return 1;
}
int effectObject(lua_State* L) {
    LuaObjects::push(L, ParticleManager::ptmGetParticleObj(handleArg(L, 1)));
    return 1;
}
int effectPop(lua_State* L) {
    ParticleManager::ptmPop(handleArg(L, 1));
    return 0;
}

// The TurManger accessors work on the one instance, so no object lies on the stack: the getters
// read no argument, and the setters find the new value at index 1. Scripts and C++ share these
// fields, and a change from either side shows at the next read.
template <bool TurManger::*Flag>
int turFlag(lua_State* L) {
    lua_pushboolean(L, TurManger::instance().*Flag);
    return 1;
}
template <bool TurManger::*Flag>
int setTurFlag(lua_State* L) {
    TurManger::instance().*Flag = boolean(L, 1);
    return 0;
}
template <int TurManger::*Field>
int turNumber(lua_State* L) {
    lua_pushinteger(L, TurManger::instance().*Field);
    return 1;
}
template <int TurManger::*Field>
int setTurNumber(lua_State* L) {
    TurManger::instance().*Field = static_cast<int>(integer(L, 1));
    return 0;
}
template <engine::Ref<engine::GameObject> TurManger::*Field>
int turObject(lua_State* L) {
    LuaObjects::push(L, (TurManger::instance().*Field).get());
    return 1;
}
// Nil, or an object of another kind, clears the field.
template <engine::Ref<engine::GameObject> TurManger::*Field>
int setTurObject(lua_State* L) {
    TurManger::instance().*Field =
        isNil(L, 1) ? nullptr : dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 1));
    return 0;
}
int turMaskImage(lua_State* L) {
    LuaObjects::push(L, TurManger::instance().maskCanvasImage.get());
    return 1;
}
int setTurMaskImage(lua_State* L) {
    TurManger::instance().maskCanvasImage =
        isNil(L, 1) ? nullptr : dynamic_cast<engine::ui::Image*>(LuaObjects::to(L, 1));
    return 0;
}
// Copies the list into a fresh table, shifting from C++ indices that start at 0 to Lua's that
// start at 1. Adding to that table leaves turwinList as it was; a script has to assign the table
// back.
int turWindows(lua_State* L) {
    const auto& windows = TurManger::instance().turwinList;
    lua_createtable(L, static_cast<int>(windows.size()), 0);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        LuaObjects::push(L, windows[i].get());
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return 1;
}
// Reads up to the first nil, so {a, b, nil, c} gives two windows, and a nil argument empties the
// list. The new list is complete before it replaces the old one: if an entry is not a game object,
// gameObjectArg throws and turwinList stays as it was.
int setTurWindows(lua_State* L) {
    std::vector<engine::Ref<engine::GameObject>> windows;
    if (!isNil(L, 1)) {
        if (!lua_istable(L, 1)) throw ArgumentError("argument #1: a list of objects expected");
        // Each round pushes one value, which the body pops. The nil that ends the loop is still on
        // the stack afterwards and needs the extra pop below.
        for (lua_Integer i = 1; lua_rawgeti(L, 1, i) != LUA_TNIL; ++i) {
            windows.emplace_back(gameObjectArg(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    TurManger::instance().turwinList = std::move(windows);
    return 0;
}
int turCurrentId(lua_State* L) {
    lua_pushinteger(L, TurManger::instance().GetCurTutorialID());
    return 1;
}
// The one manager is the class table itself: `TurManger.instance.isTuring` reads the same field.
int turInstance(lua_State* L) {
    LuaBinder::pushBoundClass(L, "TurManger");
    return 1;
}

// The object is fetched when the function runs; no pointer to it is kept here. sceneInstance works
// the same way.
int toolInstance(lua_State* L) {
    LuaObjects::push(L, SysNoviceTaskTool::instance());
    return 1;
}
int evtClick(lua_State* L) {
    object<SysNoviceTask_Evt>(L).ClickMethod();
    return 0;
}
int evtSign(lua_State* L) {
    lua_pushstring(L, object<SysNoviceTask_Evt>(L).SysSignStr.c_str());
    return 1;
}
int evtSetSign(lua_State* L) {
    object<SysNoviceTask_Evt>(L).SysSignStr = text(L, 2);
    return 0;
}
int evtNeedName(lua_State* L) {
    lua_pushboolean(L, object<SysNoviceTask_Evt>(L).isneedsignname);
    return 1;
}
int evtSetNeedName(lua_State* L) {
    object<SysNoviceTask_Evt>(L).isneedsignname = boolean(L, 2);
    return 0;
}

int sceneInstance(lua_State* L) {
    LuaObjects::push(L, TutorialScene::instance);
    return 1;
}
int sceneTakeBigAttackItem(lua_State* L) {
    object<TutorialScene>(L).takeBigAttackItem(text(L, 2), integer(L, 3), boolean(L, 4));
    return 0;
}
int sceneAttackOther(lua_State* L) {
    object<TutorialScene>(L).msgAttackOther(int32(L, 2));
    return 0;
}
int sceneDamage(lua_State* L) {
    object<TutorialScene>(L).msgDamage(integer(L, 2), integer(L, 3), int32(L, 4), int32(L, 5), boolean(L, 6));
    return 0;
}
// Slots run from 1 to 7; 0 and 8 are both refused before the scene is touched.
int sceneSpawnSlot(lua_State* L) {
    const int slot = int32(L, 2);
    if (slot < 1 || slot > 7) throw ArgumentError("argument #2: no bot slot " + std::to_string(slot));
    object<TutorialScene>(L).spawnSlot(slot, text(L, 3), integer(L, 4));
    return 0;
}
// Throws whatever the arguments are, so the stack is not even read. The name is bound all the
// same, which gives a calling script this message. sceneWayPoint does likewise.
int sceneBuffAdd(lua_State*) {
    throw ScriptError("TutorialScene.msgBuffAdd cannot be called from a script");
}
int sceneWayPoint(lua_State*) {
    throw ScriptError("TutorialScene.msgPointWayOnTriggerEnter cannot be called from a script");
}
int sceneWeaponPoint(lua_State* L) {
    pushPoint(L, object<TutorialScene>(L).supperWeaponPoint);
    return 1;
}
int sceneSetWeaponPoint(lua_State* L) {
    object<TutorialScene>(L).supperWeaponPoint = point(L, 2);
    return 0;
}

// A kill record as scripts build it: a table of its fields, in the constructor's order.
int killNew(lua_State* L) {
    // The nth entry names the nth argument, so revenge is argument 6 and equipno argument 10. The
    // type decides both how a value is read and what stands in for a missing one: 0, false or
    // empty text. New(5) gives killerId 5 and the defaults in the other ten fields.
    const std::pair<const char*, int> fields[] = {
        {"killerId", LUA_TNUMBER},   {"killerExp", LUA_TNUMBER},  {"killedId", LUA_TNUMBER},
        {"helperId", LUA_TNUMBER},   {"helperExp", LUA_TNUMBER},  {"revenge", LUA_TBOOLEAN},
        {"killdollar", LUA_TNUMBER}, {"killscor", LUA_TNUMBER},   {"helpkillscor", LUA_TNUMBER},
        {"equipno", LUA_TSTRING},    {"killcrystal", LUA_TNUMBER}};
    // Missing arguments become nils, so the record's table lies above all of them.
    lua_settop(L, static_cast<int>(std::size(fields)));
    // Without the lua_settop above, New(5) would put this table at index 2, where it would be read
    // as killerExp. Surplus arguments are cut off by the same call, so the table has index 12 in
    // every case.
    lua_createtable(L, 0, std::size(fields));
    int index = 1;
    for (const auto& [name, type] : fields) {
        if (isNil(L, index)) {
            if (type == LUA_TBOOLEAN)
                lua_pushboolean(L, false);
            else if (type == LUA_TSTRING)
                lua_pushliteral(L, "");
            else
                lua_pushinteger(L, 0);
        } else if (type == LUA_TBOOLEAN) {
            lua_pushboolean(L, boolean(L, index));
        } else if (type == LUA_TSTRING) {
            pushText(L, text(L, index));
        } else {
            lua_pushinteger(L, integer(L, index));
        }
        // Pops the value and stores it in the table beneath, so each round ends with the table on
        // top, ready to be returned after the last.
        lua_setfield(L, -2, name);
        ++index;
    }
    return 1;
}

// A lock on an entity's part, as the entity classes hand locks to scripts.
int lockNew(lua_State* L) {
    pushLock(L, LockData(integer(L, 1), transformArg(L, 2), optText(L, 3).value_or("")));
    return 1;
}

}  // namespace

// Each beginClass opens the next class and the calls chained to it add to that class; endClass
// comes once, after the last. The strings are the names scripts use, so a changed spelling breaks
// those scripts. The names given to classInstance and pushBoundClass must match the ones given to
// beginClass.
void BattleScriptClasses::bindClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("UIJoystick", "UIJoystick")
        .function("GetPosition", stickPosition)
        .function("reset", stickReset)
        .property("curOpType", stickOpType, stickSetOpType);
    // The constants come from the C++ enum, which keeps them in step with the values
    // stickSetOpType accepts.
    b.enumeration("UIJoystick.OPType", {{"OPT_LOCK", int(UIJoystick::OPType::OPT_LOCK)},
                                        {"OPT_FREE", int(UIJoystick::OPType::OPT_FREE)}});
    b.beginClass("DamageDirHelper", "DamageDirHelper")
        .function("Show", arrowShow)
        .function("Hide", arrowHide)
        .function("arrowAngle", arrowAngle)
        .property("damageDir", getRef<DamageDirHelper, engine::ui::Image, &DamageDirHelper::damageDir>,
                  setRef<DamageDirHelper, engine::ui::Image, &DamageDirHelper::damageDir>);
    // getField and setField are written for PVPPanelItem alone and handle its plain values. Fields
    // that refer to widgets or objects go through getRef and setRef, which need the target type
    // for their cast.
    b.beginClass("PVPPanelItem", "PVPPanelItem")
        .function("OnClick", slotOp<&PVPPanelItem::OnClick>)
        .function("msgPlayerRageChaged", slotRage)
        .function("SuperWeaponNotice", slotSuperWeaponNotice)
        .function("_msgRefreshCD", slotRefreshCDAt)
        .function("msgRefreshCD", slotRefreshCD)
        .function("msgBattleRealStart", slotOp<&PVPPanelItem::msgBattleRealStart>)
        .function("msgItemUpdate", slotOp<&PVPPanelItem::msgItemUpdate>)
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
    b.beginClass("ParticleManager", "ParticleManager")
        .function("ptmAttach", effectAttach)
        .function("ptmAttachByPrefab", effectAttachByPrefab)
        .function("ptmGetParticleObj", effectObject)
        .function("ptmPop", effectPop);
    // The state stays in the C++ manager, as each of these fields is a pair of getter and setter.
    // Only instance has a getter alone.
    b.beginClass("TurManger", "TurManger")
        .staticField("isTuring", turFlag<&TurManger::isTuring>, setTurFlag<&TurManger::isTuring>)
        .staticField("battleTur", turFlag<&TurManger::battleTur>, setTurFlag<&TurManger::battleTur>)
        .staticField("turReturn", turFlag<&TurManger::turReturn>, setTurFlag<&TurManger::turReturn>)
        .staticField("closeTur", turFlag<&TurManger::closeTur>, setTurFlag<&TurManger::closeTur>)
        .staticField("modelID", turNumber<&TurManger::modelID>, setTurNumber<&TurManger::modelID>)
        .staticField("lastmodelId", turNumber<&TurManger::lastmodelId>, setTurNumber<&TurManger::lastmodelId>)
        .staticField("noticeID", turNumber<&TurManger::noticeID>, setTurNumber<&TurManger::noticeID>)
        .staticField("ImageIdx", turNumber<&TurManger::ImageIdx>, setTurNumber<&TurManger::ImageIdx>)
        .staticField("turNotice", turObject<&TurManger::turNotice>, setTurObject<&TurManger::turNotice>)
        .staticField("turNotice2", turObject<&TurManger::turNotice2>, setTurObject<&TurManger::turNotice2>)
        .staticField("turImage", turObject<&TurManger::turImage>, setTurObject<&TurManger::turImage>)
        .staticField("turImage2", turObject<&TurManger::turImage2>, setTurObject<&TurManger::turImage2>)
        .staticField("turNoticeHand", turObject<&TurManger::turNoticeHand>,
                     setTurObject<&TurManger::turNoticeHand>)
        .staticField("turNoticeHand2", turObject<&TurManger::turNoticeHand2>,
                     setTurObject<&TurManger::turNoticeHand2>)
        .staticField("aniImgTransImg", turObject<&TurManger::aniImgTransImg>,
                     setTurObject<&TurManger::aniImgTransImg>)
        .staticField("maskCanvas", turObject<&TurManger::maskCanvas>, setTurObject<&TurManger::maskCanvas>)
        .staticField("handTemplate", turObject<&TurManger::handTemplate>,
                     setTurObject<&TurManger::handTemplate>)
        .staticField("maskCanvasImage", turMaskImage, setTurMaskImage)
        .staticField("turwinList", turWindows, setTurWindows)
        .function("GetCurTutorialID", turCurrentId)
        .staticField("instance", turInstance);
    using Tool = SysNoviceTaskTool;
    // The Get functions reuse the getters of the properties, so GetmainCa() and mainCa give the
    // same field.
    b.beginClass("SysNoviceTaskTool", "SysNoviceTaskTool")
        .property("maskCanvas", getRef<Tool, engine::GameObject, &Tool::maskCanvas>,
                  setRef<Tool, engine::GameObject, &Tool::maskCanvas>)
        .property("mainCa", getRef<Tool, engine::ui::Canvas, &Tool::mainCa>,
                  setRef<Tool, engine::ui::Canvas, &Tool::mainCa>)
        .property("noticetextobj", getRef<Tool, engine::GameObject, &Tool::noticetextobj>,
                  setRef<Tool, engine::GameObject, &Tool::noticetextobj>)
        .property("noticetext", getRef<Tool, engine::ui::Text, &Tool::noticetext>,
                  setRef<Tool, engine::ui::Text, &Tool::noticetext>)
        .property("noticeimgobjtrs", getRef<Tool, engine::Transform, &Tool::noticeimgobjtrs>,
                  setRef<Tool, engine::Transform, &Tool::noticeimgobjtrs>)
        .function("GetMaskCanvas", getRef<Tool, engine::GameObject, &Tool::maskCanvas>)
        .function("GetmainCa", getRef<Tool, engine::ui::Canvas, &Tool::mainCa>)
        .function("GetNoticeTextObj", getRef<Tool, engine::GameObject, &Tool::noticetextobj>)
        .function("GetNoticeText", getRef<Tool, engine::ui::Text, &Tool::noticetext>)
        .function("GetNoticeImgObjTr", getRef<Tool, engine::Transform, &Tool::noticeimgobjtrs>);
    b.beginClass("SysNoviceTask_Evt", "SysNoviceTask_Evt")
        .function("ClickMethod", evtClick)
        .property("SysSignStr", evtSign, evtSetSign)
        .property("isneedsignname", evtNeedName, evtSetNeedName)
        .property("notivetarget",
                  getRef<SysNoviceTask_Evt, engine::Transform, &SysNoviceTask_Evt::notivetarget>,
                  setRef<SysNoviceTask_Evt, engine::Transform, &SysNoviceTask_Evt::notivetarget>);
    b.beginClass("TutorialScene", "TutorialScene")
        .function("takeBigAttackItem", sceneTakeBigAttackItem)
        .function("msgAttackOther", sceneAttackOther)
        .function("msgDamage", sceneDamage)
        .function("msgBuffAdd", sceneBuffAdd)
        .function("msgPointWayOnTriggerEnter", sceneWayPoint)
        .function("spawnSlot", sceneSpawnSlot)
        .property("supperWeaponPoint", sceneWeaponPoint, sceneSetWeaponPoint);
    b.beginClass("RMKillMsg", "RMKillMsg").function("New", killNew);
    b.beginClass("LockData", "LockData").function("New", lockNew);
    b.endClass();
    // A default-constructed record supplies the starting values, so they are written down once, in
    // the C++ struct, and the script record follows when they change.
    const BattlePanelToResultData result;
    luarecord::bind(L, "BattlePanelToResultData",
                    {{"curexp", result.curexp},
                     {"mvpid", result.mvpid},
                     {"lv", result.lv},
                     {"teamscore", result.teamscore},
                     {"upRank", result.upRank}});
    LuaBinder::classInstance(L, "TutorialScene", sceneInstance);
    LuaBinder::classInstance(L, "SysNoviceTaskTool", toolInstance);
}

}  // namespace game
