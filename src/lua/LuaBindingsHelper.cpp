/*
 * Makes static calls of LuaHelper available to Lua scripts. A script call lands in a small adapter
 * that reads its arguments from the Lua stack by position, usually forwards them to one LuaHelper
 * call, pushes the result if there is one, and returns how many values it pushed. Position 1 is
 * the first script argument, since these are plain functions without a self. The adapters keep no
 * state between calls and are private to this unit, so scripts reach them through the names that
 * bindHelper registers at the end.
 */
#include <lua.hpp>

#include <glm/vec3.hpp>

#include "core/InputUtils.h"
#include "core/ObjectCache.h"
#include "data/DataAccessor.h"
#include "data/DataIap.h"
#include "data/DataTutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "lua/DataRecords.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaBindings.h"
#include "lua/LuaHelper.h"
#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/Util.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "protocol/team/team_members.h"

namespace game {
namespace {

using namespace luaarg;

// A vector of pointers to M does not convert as a whole to a list of another pointer type, even
// where M derives from its class. The range constructor therefore converts the elements one by
// one, and one push routine serves every record class.
template <class M>
void pushRecordList(lua_State* L, const std::vector<std::shared_ptr<M>>& records) {
    Util::pushRecords(L, Util::RecordList(records.begin(), records.end()));
}
// Wraps the optional as it is, so a missing text takes the same path as a present one and callers
// need no check before pushing.
void pushOptText(lua_State* L, const std::optional<std::string>& value) {
    luavalue::push(L, LuaValue(value));
}

// ---- asset loads and pooled objects
int loadUIPrefab(lua_State* L) {
    // The function at position 3 is handed to the loader, and the script call itself yields
    // nothing: the returned 0 is a count of results, not a status. C++ does not fix the order in
    // which the three reads run, so none may rely on another.
    LuaHelper::LoadUIPrefab(text(L, 1), text(L, 2), function(L, 3));
    return 0;
}
int loadPrefab(lua_State* L) {
    LuaHelper::LoadPrefab(text(L, 1), text(L, 2), function(L, 3));
    return 0;
}
int loadUISprite(lua_State* L) {
    LuaHelper::LoadUISprite(text(L, 1), text(L, 2), function(L, 3));
    return 0;
}
int loadMixUISprite(lua_State* L) {
    // One name instead of two, so the function moves up to position 2.
    LuaHelper::LoadMixUISprite(text(L, 1), function(L, 2));
    return 0;
}
int loadTexture(lua_State* L) {
    LuaHelper::LoadTexture(text(L, 1), text(L, 2), function(L, 3));
    return 0;
}
int loadAudioClip(lua_State* L) {
    LuaHelper::LoadAudioClip(text(L, 1), text(L, 2), function(L, 3));
    return 0;
}
int loadFlag(lua_State* L) {
    // The first argument may be missing here, unlike the names the other loaders read with text.
    // The function still has to be at position 2, so a script passes nil in front of it rather
    // than leaving the argument out.
    LuaHelper::LoadFlag(optText(L, 1), function(L, 2));
    return 0;
}
int loadTextFromResources(lua_State* L) {
    // No function is taken: the text is the result of the call, so the script waits until the
    // helper returns and then has it at once.
    pushText(L, LuaHelper::LoadTextFromResources(text(L, 1)));
    return 1;
}
int vipSmallIconSprite(lua_State* L) {
    pushOptText(L, LuaHelper::GetVipSmallIconSprite(int32(L, 1)));
    return 1;
}
int objectCacheNew(lua_State* L) {
    // A failed pointer cast gives null rather than an error, so an argument that is not a
    // GameObject reaches ObjectCacheNew as null.
    auto* templateObj = dynamic_cast<engine::GameObject*>(LuaObjects::to(L, 2));
    // The position comes as three separate numbers at 4, 5 and 6, not as a table. Lua
    // floating-point numbers are doubles by default, and the narrowing to float keeps about seven
    // significant digits: 16777217 becomes 16777216.
    const glm::vec3 position{static_cast<float>(number(L, 4)), static_cast<float>(number(L, 5)),
                             static_cast<float>(number(L, 6))};
    // The object at position 3 is reduced to its transform before the call. Whatever
    // ObjectCacheNew returns is the single result the script receives.
    LuaObjects::push(L, LuaHelper::ObjectCacheNew(text(L, 1), templateObj,
                                                  LuaObjects::transformOf(LuaObjects::to(L, 3)), position));
    return 1;
}
// The pooled object itself, or the scene object that carries it.
int objectCacheStore(lua_State* L) {
    engine::Object* given = LuaObjects::to(L, 1);
    auto* cache = dynamic_cast<ObjectCache*>(given);
    // The component lookup runs only when the argument is a scene object and the direct cast found
    // nothing. A script that passes the ObjectCache itself skips it. An argument that is neither
    // leaves cache null, and that null is passed on.
    if (auto* go = dynamic_cast<engine::GameObject*>(given); go && !cache)
        cache = go->GetComponent<ObjectCache>();
    LuaHelper::ObjectCacheStore(cache);
    return 0;
}

int playUISound2(lua_State* L) {
    LuaHelper::playUISound2(text(L, 1), optText(L, 2));
    return 0;
}
int admStop(lua_State* L) {
    LuaHelper::AudioManagerAdmStop(text(L, 1));
    return 0;
}
// Lets a script name a scene object directly or through any component on it. The GameObject cast
// is tried first; a component is then resolved to its owner, so passing a button gives the object
// the button sits on. Any other kind of argument gives null.
engine::GameObject* gameObjectArg(lua_State* L, int index) {
    engine::Object* given = LuaObjects::to(L, index);
    if (auto* go = dynamic_cast<engine::GameObject*>(given)) return go;
    auto* component = dynamic_cast<engine::Component*>(given);
    return component ? component->gameObject() : nullptr;
}
int addCanvas(lua_State* L) {
    LuaObjects::push(L, LuaHelper::AddCanvasToGMobj(gameObjectArg(L, 1)));
    return 1;
}
int addRaycaster(lua_State* L) {
    LuaObjects::push(L, LuaHelper::AddGraphicRaycasterToGMobj(gameObjectArg(L, 1)));
    return 1;
}

// ---- request senders
int wareEquip(lua_State* L) {
    LuaHelper::eqphWareEquipRequest(text(L, 1), boolean(L, 2));
    return 0;
}
int buyEquip(lua_State* L) {
    // The positions are a contract with the scripts. Adding a parameter anywhere but at the end
    // shifts the later ones, so existing script calls would deliver their values to the wrong
    // parameters.
    LuaHelper::BuyEquipRequest(text(L, 1), int32(L, 2), int32(L, 3), boolean(L, 4));
    return 0;
}
int equipPartLvSpeed(lua_State* L) {
    LuaHelper::EquipPartLvSpeedRequest(text(L, 1), text(L, 2), text(L, 3), int32(L, 4));
    return 0;
}
int tacticsLvup(lua_State* L) {
    LuaHelper::sevTacticsLvupRequest(text(L, 1), text(L, 2), int32(L, 3));
    return 0;
}
// The state is unnamed because the stack is not touched: arguments a script passes are ignored and
// no result is pushed.
int refreshLimitItem(lua_State*) {
    LuaHelper::RefreshLimitItem();
    return 0;
}
int buyLimitItem(lua_State* L) {
    LuaHelper::BuyLimitItemRequest(text(L, 1));
    return 0;
}
int buyItem(lua_State* L) {
    LuaHelper::BuyItemRequest(text(L, 1), int32(L, 2), int32(L, 3), boolean(L, 4), boolean(L, 5));
    return 0;
}
int exitRequest(lua_State*) {
    LuaHelper::exitRequest();
    return 0;
}
int memberLeave(lua_State*) {
    LuaHelper::rmMemberLeave();
    return 0;
}
int chatInvited(lua_State* L) {
    LuaHelper::setChatIsInvited(boolean(L, 1));
    return 0;
}
int vipReward(lua_State* L) {
    LuaHelper::opencurvipreward(int32(L, 1));
    return 0;
}
int cardReward(lua_State* L) {
    LuaHelper::GetCardReward(text(L, 1));
    return 0;
}
int commonActiveReward(lua_State* L) {
    LuaHelper::actGetCommonActiveRewardRequest(text(L, 1), text(L, 2));
    return 0;
}
int continueReward(lua_State*) {
    LuaHelper::actGetContinueRewardRequest();
    return 0;
}
int activeCfgList(lua_State*) {
    LuaHelper::actActiveCfgListRequest();
    return 0;
}
int signIn(lua_State* L) {
    LuaHelper::actSignRequest(int32(L, 1), boolean(L, 2));
    return 0;
}
int goldFactoryReward(lua_State*) {
    LuaHelper::actGetGoldFactoryRewardRequest();
    return 0;
}
int termReward(lua_State* L) {
    LuaHelper::actGetTermRewardRequest(int32(L, 1));
    return 0;
}
int totalCostReward(lua_State* L) {
    // The optional text sits in the middle, so a script without one must still pass nil to keep
    // the last number at position 4, as in ("a", 2, nil, 5).
    LuaHelper::actGetTotalCostRewardRequest(text(L, 1), int32(L, 2), optText(L, 3), int32(L, 4));
    return 0;
}
int dayOnlineReward(lua_State*) {
    LuaHelper::GetDayOnLineReward();
    return 0;
}
int questReward(lua_State* L) {
    // bindHelper registers this adapter twice, as qstGetQuestRewardRequest and as FinishQuest, so
    // a change here alters both script calls.
    LuaHelper::qstGetQuestRewardRequest(text(L, 1));
    return 0;
}
int questTime(lua_State*) {
    LuaHelper::qstGetQuestTimeRequest();
    return 0;
}
int activeCostIdx(lua_State* L) {
    lua_pushinteger(L, LuaHelper::getNoticeActiveCostIdx(text(L, 1), text(L, 2)));
    return 1;
}
int questCanFinish(lua_State* L) {
    lua_pushboolean(L, LuaHelper::questCanFinish(text(L, 1)));
    return 1;
}
int questIsFinish(lua_State* L) {
    lua_pushboolean(L, LuaHelper::questIsFinish(text(L, 1)));
    return 1;
}
int watchUser(lua_State* L) {
    // LuaValue is the common carrier for unlike results, so this goes out through the same
    // luavalue::push as an optional text or a record table.
    luavalue::push(L, LuaValue(LuaHelper::GetWatchUser()));
    return 1;
}
int watchLegion(lua_State* L) {
    luavalue::push(L, LuaValue(LuaHelper::GetWatchLegion()));
    return 1;
}
int focusedFriend(lua_State* L) {
    // Read with integer rather than int32, as for the std::int64_t argument of guidCheck below.
    // Cutting such a value to 32 bits could make two different ones equal: 4294967297 would turn
    // into 1.
    lua_pushboolean(L, LuaHelper::isFocusedFriend(integer(L, 1)));
    return 1;
}
int friendApplied(lua_State* L) {
    lua_pushboolean(L, LuaHelper::ApplyFriendListContains(integer(L, 1)));
    return 1;
}
int friendApply(lua_State* L) {
    LuaHelper::sevFriendApplyRequest(integer(L, 1));
    return 0;
}
int curLegion(lua_State* L) {
    luavalue::push(L, LuaValue(LuaHelper::GetCurLegion()));
    return 1;
}
int legionMembers(lua_State* L) {
    // NewRecordTable first turns the member list into a table for the script, and that table is
    // then pushed as a single value.
    luavalue::push(L, LuaValue(Util::NewRecordTable(LuaHelper::GetLegionMemberList())));
    return 1;
}
int attemptCostDD(lua_State* L) {
    // The function is passed along with the integer and not called here, so whether and when it
    // runs is up to AttemptCostDD. AttemptCostCoin is bound in the same way.
    LuaHelper::AttemptCostDD(integer(L, 1), function(L, 2));
    return 0;
}
int attemptCostCoin(lua_State* L) {
    LuaHelper::AttemptCostCoin(integer(L, 1), function(L, 2));
    return 0;
}
int createTeam(lua_State* L) {
    LuaHelper::CreateTeamRequest(text(L, 1), text(L, 2));
    return 0;
}
int stopWaitDistributeInfo(lua_State*) {
    LuaHelper::StopWaitDistributeInfo();
    return 0;
}

// ---- state
template <bool (*Get)(std::int64_t)>
int guidCheck(lua_State* L) {
    // Get is a template argument, not a runtime one, so each getter produces its own plain
    // function with the signature Lua expects. A lambda that captured the getter could not be
    // converted to such a function pointer.
    lua_pushboolean(L, Get(integer(L, 1)));
    return 1;
}
template <bool (*Get)()>
int flag(lua_State* L) {
    lua_pushboolean(L, Get());
    return 1;
}
template <std::string (*Get)()>
int textOf(lua_State* L) {
    // For getters that return a plain std::string; optTextOf takes those that return an optional.
    // The getter's type must match the template parameter exactly, so a getter bound through the
    // wrong one of the two does not compile.
    pushText(L, Get());
    return 1;
}
template <std::optional<std::string> (*Get)()>
int optTextOf(lua_State* L) {
    pushOptText(L, Get());
    return 1;
}
int roomCurSevRmTime(lua_State* L) {
    lua_pushinteger(L, LuaHelper::GetRoomCurSevRmTime());
    return 1;
}
int roomLeftTime(lua_State* L) {
    lua_pushinteger(L, LuaHelper::GetRoomLeftTime());
    return 1;
}
int isRoomState(lua_State* L) {
    lua_pushboolean(L, LuaHelper::IsRoomState(int32(L, 1)));
    return 1;
}
int popUser(lua_State* L) {
    const auto users = LuaHelper::RumGetPopUser(integer(L, 1));
    // A missing list becomes nil, while a list that is present but empty still goes through
    // pushRecordList. Both branches put one value on the stack, as the returned 1 promises.
    if (users)
        pushRecordList(L, *users);
    else
        lua_pushnil(L);
    return 1;
}
int queueUsers(lua_State* L) {
    // There is no missing case here, as getQueueUsers gives the vector itself and not something to
    // test first.
    pushRecordList(L, LuaHelper::getQueueUsers());
    return 1;
}
int setIsGoGar(lua_State* L) {
    LuaHelper::SetIsGoGar(int32(L, 1));
    return 0;
}
int setInitiativeHost(lua_State* L) {
    LuaHelper::SetinitiativeHost(boolean(L, 1));
    return 0;
}
int militaryIdSelect(lua_State* L) {
    pushText(L, LuaHelper::MilitaryIdSelect(integer(L, 1)));
    return 1;
}
int scoreIdGetBylv(lua_State* L) {
    pushText(L, LuaHelper::scoreIdGetBylv(int32(L, 1)));
    return 1;
}
int needKillCount(lua_State* L) {
    lua_pushinteger(L, LuaHelper::dtcGetNeedKillCount());
    return 1;
}
int battleWinningNum(lua_State* L) {
    lua_pushinteger(L, LuaHelper::dtcGetBattleWinningNum(int32(L, 1)));
    return 1;
}
int weatherParticleSupport(lua_State* L) {
    const auto list = LuaHelper::dtcGetWeatherParticleSupport();
    // Same split as in popUser: nil stands for no list, and an empty list is still pushed as a
    // list.
    if (list)
        pushTexts(L, *list);
    else
        lua_pushnil(L);
    return 1;
}
// The triggered tutorial steps by name, each a table of its row's fields.
int childTurDic(lua_State* L) {
    const auto tutorials = DataAccessor::instance().tutGetData();
    lua_newtable(L);
    // Without tutorial data the script gets the empty table, not nil, so it can loop over the
    // result with pairs without checking it first.
    if (!tutorials) return 1;
    for (const auto& [name, step] : tutorials->getChildTurDic()) {
        luarecord::push(L, "TutorialInfo", luarecord::tutorialFields(*step));
        // The step's table is on top and the outer table under it. pushTexts puts the image list
        // above both; the first lua_setfield pops the list into the step's table at -2, and the
        // second pops that table into the outer one, by then at -2. Swapping the two would store
        // the list inside the step's table under the step's name.
        pushTexts(L, step->turImageList);
        lua_setfield(L, -2, "turImageList");
        lua_setfield(L, -2, name.c_str());
    }
    return 1;
}
int turImageList(lua_State* L) {
    pushTexts(L, LuaHelper::getTurImageList(int32(L, 1)));
    return 1;
}
// The parameter table's entries as texts (numbers in their Lua form); nil is no parameters.
int expression(lua_State* L) {
    std::vector<std::pair<std::string, std::string>> params;
    // Any argument that is not a table, not just nil, leaves params empty.
    if (lua_istable(L, 2)) {
        // lua_next pops the previous key and pushes the next key and its value; the nil starts the
        // walk. The pairs come in no fixed order, so params has none either.
        lua_pushnil(L);
        while (lua_next(L, 2)) {
            // Entries with other kinds of key are skipped. This also keeps the walk intact:
            // lua_tostring would turn a number key into a string in place, and lua_next could no
            // longer find its position from it.
            if (lua_type(L, -2) == LUA_TSTRING) {
                // The conversion works on a copy, leaving the value as it was. With the copy on
                // top, the value is at -2 and the key at -3, which is why the key is read from
                // there.
                lua_pushvalue(L, -1);
                const char* value = lua_tostring(L, -1);
                // For {lv = 5, ok = true, [1] = "a"} params gets ("lv", "5") and ("ok", ""):
                // lua_tostring gives null for a boolean, and the entry under 1 was skipped above.
                params.emplace_back(lua_tostring(L, -3), value ? value : "");
                lua_pop(L, 1);
            }
            // Drops the value but leaves the key, which the next lua_next needs to go on. Popping
            // both would break the loop.
            lua_pop(L, 1);
        }
    }
    lua_pushnumber(L, LuaHelper::GetExpression(optText(L, 1), params));
    return 1;
}
int itemType(lua_State* L) {
    pushText(L, LuaHelper::actGetItemType(text(L, 1)));
    return 1;
}
int typeName(lua_State* L) {
    pushText(L, LuaHelper::GetTypeName(text(L, 1)));
    return 1;
}
int equipNoByOrder(lua_State* L) {
    pushTexts(L, LuaHelper::GetEquipNoByOrder(optText(L, 1)));
    return 1;
}
int isTempEquip(lua_State* L) {
    LuaHelper::HelperUtilshlpIsTempEquip(int32(L, 1));
    return 0;
}

int activeGoTo(lua_State* L) {
    LuaHelper::CallActiveGoTo(text(L, 1), int32(L, 2));
    return 0;
}
// A recharge product as its record, or nil.
int iapInfo(lua_State* L) {
    const auto row = LuaHelper::getiapinfo(text(L, 1));
    // The comma operator pushes nil first and then yields 1, so a missing row still counts as one
    // result.
    if (!row) return lua_pushnil(L), 1;
    luarecord::push(L, "IapInfo", luarecord::iapFields(*row));
    return 1;
}
int goToQuest(lua_State* L) {
    LuaHelper::GoToQuest(text(L, 1));
    return 0;
}
int messageNoticeOpen(lua_State* L) {
    LuaHelper::MessageNoticeisOpen(boolean(L, 1));
    return 0;
}
int inputJoystick(lua_State* L) {
    engine::Object* given = LuaObjects::to(L, 1);
    auto* stick = dynamic_cast<IJoyStick*>(given);
    // Only a scene object that is not itself a joystick is searched. The walk stops at the first
    // component that casts to IJoyStick, so with several the earliest wins. If none does, stick is
    // null at the end and is passed on as null.
    if (auto* go = dynamic_cast<engine::GameObject*>(given); go && !stick)
        for (const auto& c : go->components())
            if ((stick = dynamic_cast<IJoyStick*>(c.get()))) break;
    LuaHelper::InputUtilsJoystick(stick);
    return 0;
}
int platformShare(lua_State* L) {
    LuaHelper::PlatformShareMthod(text(L, 1), text(L, 2), text(L, 3));
    return 0;
}
// A protocol room vector as the scene point {x, y, z}.
int roomV3ToV3(lua_State* L) {
    auto* vector = dynamic_cast<protocol::RoomVector3f*>(LuaProtocol::to(L, 1).get());
    // A record of another class and no record at all both arrive here as null. The script call
    // then fails before anything is pushed, instead of returning a point.
    if (!vector) throw ArgumentError("argument #1: a room vector expected");
    const glm::vec3 point = protocol::RoomVectors::toScene(*vector);
    // The size hints reserve no array part and three named fields, which matches the loop below.
    lua_createtable(L, 0, 3);
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        // Component i goes with axes[i], so the point (1, 2, 3) becomes {x = 1, y = 2, z = 3}.
        // lua_setfield pops the number and leaves the table on top for the return.
        lua_pushnumber(L, point[i]);
        lua_setfield(L, -2, axes[i]);
    }
    return 1;
}
int gameRecord(lua_State* L) {
    LuaHelper::GameRecord(text(L, 1), text(L, 2), boolean(L, 3));
    return 0;
}
int gmmGC(lua_State*) {
    // The arguments are fixed here, so a script can trigger the call but not choose them.
    LuaHelper::gmmGC(true, true, 1.0f);
    return 0;
}
int setSimpleOperate(lua_State* L) {
    LuaHelper::SettingUtilsetSimpleOperate(boolean(L, 1));
    return 0;
}

}  // namespace

// Attaches the adapters to the class table under the names scripts call. Those strings are
// independent of the C++ names, so an adapter can be renamed freely, while changing a string
// breaks the scripts that use it. Simple getters have no adapter of their own: flag, guidCheck,
// textOf and optTextOf are instantiated in place, and the choice among them follows the getter's
// parameter and return type.
void LuaBindings::bindHelper(lua_State* L) {
    using H = LuaHelper;
    LuaBinder b(L);
    b.beginClass("Ostrevel.LuaHelper")
        .function("LoadUIPrefab", loadUIPrefab)
        .function("LoadPrefab", loadPrefab)
        .function("LoadUISprite", loadUISprite)
        .function("LoadMixUISprite", loadMixUISprite)
        .function("LoadTexture", loadTexture)
        .function("LoadAudioClip", loadAudioClip)
        .function("LoadFlag", loadFlag)
        .function("LoadTextFromResources", loadTextFromResources)
        .function("GetVipSmallIconSprite", vipSmallIconSprite)
        .function("playUISound2", playUISound2)
        .function("AudioManagerAdmStop", admStop)
        .function("AddCanvasToGMobj", addCanvas)
        .function("AddGraphicRaycasterToGMobj", addRaycaster)
        .function("ObjectCacheNew", objectCacheNew)
        .function("ObjectCacheStore", objectCacheStore)
        .function("eqphWareEquipRequest", wareEquip)
        .function("BuyEquipRequest", buyEquip)
        .function("EquipPartLvSpeedRequest", equipPartLvSpeed)
        .function("sevTacticsLvupRequest", tacticsLvup)
        .function("RefreshLimitItem", refreshLimitItem)
        .function("BuyLimitItemRequest", buyLimitItem)
        .function("BuyItemRequest", buyItem)
        .function("exitRequest", exitRequest)
        .function("rmMemberLeave", memberLeave)
        .function("setChatIsInvited", chatInvited)
        .function("opencurvipreward", vipReward)
        .function("GetWatchUser", watchUser)
        .function("GetWatchLegion", watchLegion)
        .function("isFocusedFriend", focusedFriend)
        .function("ApplyFriendListContains", friendApplied)
        .function("sevFriendApplyRequest", friendApply)
        .function("IsHaveLegion", flag<&H::IsHaveLegion>)
        .function("GetCurLegion", curLegion)
        .function("GetLegionMemberList", legionMembers)
        .function("GetCardReward", cardReward)
        .function("actGetCommonActiveRewardRequest", commonActiveReward)
        .function("actGetContinueRewardRequest", continueReward)
        .function("actActiveCfgListRequest", activeCfgList)
        .function("actSignRequest", signIn)
        .function("actGetGoldFactoryRewardRequest", goldFactoryReward)
        .function("actGetTermRewardRequest", termReward)
        .function("actGetTotalCostRewardRequest", totalCostReward)
        .function("GetDayOnLineReward", dayOnlineReward)
        .function("qstGetQuestRewardRequest", questReward)
        .function("FinishQuest", questReward)
        .function("qstGetQuestTimeRequest", questTime)
        .function("getNoticeActiveCostIdx", activeCostIdx)
        .function("questCanFinish", questCanFinish)
        .function("questIsFinish", questIsFinish)
        .function("AttemptCostDD", attemptCostDD)
        .function("AttemptCostCoin", attemptCostCoin)
        .function("CreateTeamRequest", createTeam)
        .function("StopWaitDistributeInfo", stopWaitDistributeInfo)
        .function("roomIsStart", flag<&H::roomIsStart>)
        .function("GetRoomId", optTextOf<&H::GetRoomId>)
        .function("GetSceneId", optTextOf<&H::GetSceneId>)
        .function("GetRoomCurSevRmTime", roomCurSevRmTime)
        .function("GetRoomLeftTime", roomLeftTime)
        .function("IsRoomState", isRoomState)
        .function("isValidRoomState", flag<&H::isValidRoomState>)
        .function("RumGetPopUser", popUser)
        .function("GetIsInQueue", guidCheck<&H::GetIsInQueue>)
        .function("Getqueueisprepare", guidCheck<&H::Getqueueisprepare>)
        .function("isPrepare", guidCheck<&H::isPrepare>)
        .function("IsQueueAllPrepare", flag<&H::IsQueueAllPrepare>)
        .function("GetTeamSuccessList", guidCheck<&H::GetTeamSuccessList>)
        .function("GetCurRoomId", textOf<&H::GetCurRoomId>)
        .function("getQueueUsers", queueUsers)
        .function("SetIsGoGar", setIsGoGar)
        .function("SetinitiativeHost", setInitiativeHost)
        .function("isvipopen", flag<&H::isvipopen>)
        .function("getPlayerUserMilitaryRankID", textOf<&H::getPlayerUserMilitaryRankID>)
        .function("MilitaryIdSelect", militaryIdSelect)
        .function("getPlayerUserTermScoreID", textOf<&H::getPlayerUserTermScoreID>)
        .function("getPlayerUserTermScoreMaxID", textOf<&H::getPlayerUserTermScoreMaxID>)
        .function("scoreIdGetBylv", scoreIdGetBylv)
        .function("IsTurProfect", flag<&H::IsTurProfect>)
        .function("dtcGetNeedKillCount", needKillCount)
        .function("dtcGetBattleWinningNum", battleWinningNum)
        .function("dtcGetWeatherParticleSupport", weatherParticleSupport)
        .function("getTurImageList", turImageList)
        .function("getChildTurDic", childTurDic)
        .function("GetExpression", expression)
        .function("actGetItemType", itemType)
        .function("GetTypeName", typeName)
        .function("GetEquipNoByOrder", equipNoByOrder)
        .function("HelperUtilshlpIsTempEquip", isTempEquip)
        .function("CallActiveGoTo", activeGoTo)
        .function("GoToQuest", goToQuest)
        .function("PlatformShareMthod", platformShare)
        .function("MessageNoticeisOpen", messageNoticeOpen)
        .function("InputUtilsJoystick", inputJoystick)
        .function("getiapinfo", iapInfo)
        .function("hlpRoomV3ToV3", roomV3ToV3)
        .function("GetCurContry", textOf<&H::GetCurContry>)
        .function("getCurPublicType", textOf<&H::getCurPublicType>)
        .function("ShareGetURL", optTextOf<&H::ShareGetURL>)
        .function("GameRecord", gameRecord)
        .function("gmmGC", gmmGC)
        .function("SettingUtilisSimpleOperate", flag<&H::SettingUtilisSimpleOperate>)
        .function("SettingUtilsetSimpleOperate", setSimpleOperate)
        .function("SettingUtilisScopeLeftHand", flag<&H::SettingUtilisScopeLeftHand>);
}

}  // namespace game
