/*
 * Gives Lua scripts the friend cache, the chat lists, the legion feed and the cached rankings.
 * bindSocialClasses registers the binding functions below; they take their arguments from the Lua
 * stack, call the native services and leave the results on that stack. Lists and maps cross as new
 * tables, so a script that edits one changes nothing in the cache until the table is assigned or
 * passed back. A ranking crosses instead as a userdata that shares ownership of the entry, and its
 * fields are read and written through metamethods.
 */
#include "services/social/SocialScriptClasses.h"

#include <lua.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/LuaRecords.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_ranking.h"
#include "services/ModuleServices.h"
#include "services/social/ChatCaster.h"
#include "services/social/LegionCaster.h"
#include "services/social/SocialCaster.h"
#include "services/social/SocialManager.h"

namespace game {
namespace {

using namespace luaarg;

// Argument 1 is the cache object itself, so the arguments of a method start at index 2. Property
// setters use the same layout, with the new value at 2.
SocialManager& cache(lua_State* L) {
    return object<SocialManager>(L, 1);
}

// ------------------------------------------------------------------ values both ways

template <class T>
void pushList(lua_State* L, const std::vector<T>& values) {
    // Space for all elements is reserved up front. Lua lists count from 1, so values[0] is stored
    // at index 1.
    lua_createtable(L, static_cast<int>(values.size()), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if constexpr (std::is_integral_v<T>) {
            lua_pushinteger(L, static_cast<lua_Integer>(values[i]));
        } else {
            pushText(L, values[i]);
        }
        // The value is on top and the table just below it. lua_rawseti pops the value, which
        // leaves the table on top for the next element and, after the loop, as the result.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

// Keys stay strings even when they look like numbers: the entry for id "42" is found at t["42"],
// not at t[42].
template <class V>
void pushMap(lua_State* L, const std::map<std::string, V>& values) {
    lua_createtable(L, 0, static_cast<int>(values.size()));
    for (const auto& [key, value] : values) {
        if constexpr (std::is_integral_v<V>) {
            lua_pushinteger(L, static_cast<lua_Integer>(value));
        } else {
            pushText(L, value);
        }
        lua_setfield(L, -2, key.c_str());
    }
}

// Has to run before lua_rawlen, lua_rawgeti or lua_next, because lua_next on a value that is no
// table is undefined behaviour. It refuses nil too, so a binding that accepts nil tests for it
// first.
void expectTable(lua_State* L, int index) {
    if (!lua_istable(L, index))
        throw ArgumentError("argument #" + std::to_string(index) + ": a table expected");
}

// The array part of a table, each element read by `read` at the top of the stack.
template <class T, class Read>
std::vector<T> listOf(lua_State* L, int index, Read read) {
    // The index must be an absolute stack position: each element pushed in the loop would shift
    // what a negative index refers to.
    expectTable(L, index);
    std::vector<T> out;
    // The raw length ignores a __len metamethod. For a table with holes it is just some border, so
    // {1, nil, 3} may be read as one element or as three.
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, index));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        // The reader gets the absolute position of the element and must leave the stack as it
        // found it, since the pop below removes a single value.
        out.push_back(read(lua_gettop(L)));
        lua_pop(L, 1);
    }
    return out;
}

std::vector<std::string> textsOf(lua_State* L, int index) {
    return listOf<std::string>(L, index, [L](int at) { return text(L, at); });
}

// Reads every pair of a table, not only its array part. When two keys read as the same text, the
// one visited later wins, and Lua promises no order for the walk.
template <class V, class Read>
std::map<std::string, V> mapOf(lua_State* L, int index, Read read) {
    expectTable(L, index);
    std::map<std::string, V> out;
    // A nil key starts the walk. Each lua_next call then pops the previous key and pushes the next
    // key with its value, or pushes nothing at the end.
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // Keys as text without converting the key in place (that would break the walk).
        lua_pushvalue(L, -2);
        const std::string key = text(L, lua_gettop(L));
        lua_pop(L, 1);
        out[key] = read(lua_gettop(L));
        // Drops the value but leaves the original key on top, because the next lua_next call
        // continues from it.
        lua_pop(L, 1);
    }
    return out;
}

// nil becomes a null pointer, while a value that does not convert to record type M raises an error
// that names the expected type. Callers therefore have to expect null but never a record of the
// wrong type.
template <class M>
std::shared_ptr<M> recordOf(lua_State* L, int index) {
    if (isNil(L, index)) return nullptr;
    auto record = std::dynamic_pointer_cast<M>(LuaProtocol::to(L, index));
    if (!record)
        throw ArgumentError("argument #" + std::to_string(index) + ": a " + std::string(M::kTypeName) +
                            " record expected");
    return record;
}

// A hole within the counted length is read as nil and so ends up as a null entry in the vector; it
// is not skipped.
std::vector<std::shared_ptr<protocol::User>> usersOf(lua_State* L, int index) {
    return listOf<std::shared_ptr<protocol::User>>(L, index,
                                                   [L](int at) { return recordOf<protocol::User>(L, at); });
}

constexpr const char* kUserInfoClass = "SocialManager.SocialUserInfo";
// Supplies the fields both for registering the class and for each pushed record, so a field added
// here reaches both. The state crosses as its number, for example 1 for SOS_ONLINE.
luarecord::Fields userInfoFields(const SocialManager::SocialUserInfo& info) {
    return {{"user", info.user}, {"onlineState", static_cast<int>(info.onlineState)}};
}
void pushUserInfo(lua_State* L, const SocialManager::SocialUserInfo& info) {
    luarecord::push(L, kUserInfoClass, userInfoFields(info));
}

void pushUserInfos(lua_State* L, const std::vector<SocialManager::SocialUserInfo>& infos) {
    lua_createtable(L, static_cast<int>(infos.size()), 0);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        pushUserInfo(L, infos[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

// ------------------------------------------------------------------ friend cache members

template <class T, T SocialManager::*field>
int read(lua_State* L) {
    // The member pointer is a template argument, so each property gets a plain function of its own
    // and needs no lookup by name.
    const T& value = cache(L).*field;
    // bool has to be tested before the integral case, since it is an integral type as well. Pushed
    // as a number, false would become 0, which Lua treats as true.
    if constexpr (std::is_same_v<T, bool>) {
        lua_pushboolean(L, value);
    } else if constexpr (std::is_integral_v<T>) {
        lua_pushinteger(L, static_cast<lua_Integer>(value));
    } else if constexpr (std::is_same_v<T, std::map<std::string, std::int32_t>> ||
                         std::is_same_v<T, std::map<std::string, std::string>>) {
        pushMap(L, value);
    } else {
        pushList(L, value);
    }
    return 1;
}

// The new list is read completely before the assignment, so a bad element raises an error and
// leaves the old list in place.
int setApplyFriendList(lua_State* L) {
    cache(L).ApplyFriendList = listOf<std::int64_t>(L, 2, [L](int at) { return integer(L, at); });
    return 0;
}
// The table replaces the whole map. To change one id, a script reads the property, edits the table
// it got and assigns it back.
int setAcceptTimes(lua_State* L) {
    cache(L).curacceptidtimemap =
        mapOf<std::int32_t>(L, 2, [L](int at) { return static_cast<std::int32_t>(integer(L, at)); });
    return 0;
}
int setApplyTimes(lua_State* L) {
    cache(L).curapplyidtimemap =
        mapOf<std::int32_t>(L, 2, [L](int at) { return static_cast<std::int32_t>(integer(L, at)); });
    return 0;
}
int setSocialIds(lua_State* L) {
    cache(L).gameIdToSocialUIDMap = mapOf<std::string>(L, 2, [L](int at) { return text(L, at); });
    return 0;
}
int setLoginReward(lua_State* L) {
    cache(L).isGetSocialLoginReward = boolean(L, 2);
    return 0;
}
// Scripts can tell two cases apart: nil when the cache holds no id list at all, and an empty table
// when it holds a list without ids.
int getFocusIds(lua_State* L) {
    const auto& ids = cache(L).curFocusFriendsId;
    if (!ids) return lua_pushnil(L), 1;
    pushList(L, *ids);
    return 1;
}
// The connector as scripts see it: its login state, readiness and platform name; nil without one.
int getCurActive(lua_State* L) {
    QVSocialFriend::BaseSocialFriend* connector = cache(L).curActive();
    if (!connector) return lua_pushnil(L), 1;
    // The three values are taken at this moment. A table that a script keeps does not follow a
    // later login or logout, so the property has to be read again.
    lua_createtable(L, 0, 3);
    lua_pushboolean(L, connector->isLogin());
    lua_setfield(L, -2, "isLogin");
    lua_pushboolean(L, connector->isFriendDataReady);
    lua_setfield(L, -2, "isFriendDataReady");
    pushText(L, connector->sfPlatformName());
    lua_setfield(L, -2, "platformName");
    return 1;
}

// nil is passed on as an absent list and {} as an empty one; the two must not be merged, as the
// cache's own field keeps the same distinction.
int focusIdsChanged(lua_State* L) {
    std::optional<std::vector<std::string>> ids;
    if (!isNil(L, 2)) ids = textsOf(L, 2);
    cache(L).focusIdsChanged(ids, boolean(L, 3));
    return 0;
}
int acceptIdsChanged(lua_State* L) {
    std::optional<std::vector<SocialManager::SocialAcceptInfo>> infos;
    if (!isNil(L, 2)) {
        infos = listOf<SocialManager::SocialAcceptInfo>(L, 2, [L](int at) {
            expectTable(L, at);
            lua_getfield(L, at, "acceptid");
            lua_getfield(L, at, "accepttime");
            // acceptid was pushed first and lies at -2, with accepttime at -1. Both are copied
            // into the struct before the pop, which leaves the list element on top as listOf
            // expects.
            SocialManager::SocialAcceptInfo info{text(L, -2), static_cast<std::int32_t>(integer(L, -1))};
            lua_pop(L, 2);
            return info;
        });
    }
    cache(L).acceptIdsChanged(infos, boolean(L, 3));
    return 0;
}
// The ids go in as texts, although the cache keeps curSendRewardFriendsId as 64-bit integers, so a
// script that reads that property gets numbers back.
int sendRewardUpdate(lua_State* L) {
    cache(L).sendRewardUpdate(textsOf(L, 2), static_cast<std::int32_t>(integer(L, 3)));
    return 0;
}
int onSetFocusId(lua_State* L) {
    cache(L).onSetFocusId(text(L, 2), boolean(L, 3));
    return 0;
}
// A nil argument reaches the cache as a null user.
int setCacheUser(lua_State* L) {
    cache(L).setCacheUser(recordOf<protocol::User>(L, 2));
    return 0;
}
int setCacheUsers(lua_State* L) {
    cache(L).setCacheUsers(usersOf(L, 2));
    return 0;
}
int setFocusFriends(lua_State* L) {
    lua_pushboolean(L, cache(L).setFocusFriends(usersOf(L, 2), boolean(L, 3)));
    return 1;
}
int setAccetpFriends(lua_State* L) {
    lua_pushboolean(L, cache(L).setAccetpFriends(usersOf(L, 2), boolean(L, 3)));
    return 1;
}
int onPushSocialUsers(lua_State* L) {
    lua_pushboolean(L, cache(L).onPushSocialUsers(usersOf(L, 2), boolean(L, 3)));
    return 1;
}
int isInCacheFriend(lua_State* L) {
    lua_pushboolean(L, cache(L).isInCacheFriend(text(L, 2)));
    return 1;
}
int updateUserOnlineState(lua_State* L) {
    cache(L).updateUserOnlineState(text(L, 2), static_cast<std::int32_t>(integer(L, 3)));
    return 0;
}
int getFocusFriends(lua_State* L) {
    pushUserInfos(L, cache(L).getFocusFriends());
    return 1;
}
int getAcceptFriends(lua_State* L) {
    pushUserInfos(L, cache(L).getAcceptFriends());
    return 1;
}
// The cache answers with a value and not a pointer, so a script gets a record and never nil. It
// has to look at the record's user field, which is empty by default.
int getSocialUser(lua_State* L) {
    pushUserInfo(L, cache(L).getSocialUser(text(L, 2)));
    return 1;
}
int isLogin(lua_State* L) {
    lua_pushboolean(L, cache(L).isLogin());
    return 1;
}
int isRequestFriend(lua_State* L) {
    lua_pushboolean(L, cache(L).isRequestFriend());
    return 1;
}
int onLogin(lua_State* L) {
    cache(L).onLogin(boolean(L, 2));
    return 0;
}
// Makes a binding out of a method without arguments or result. The method is fixed at compile
// time, so each registration below gets its own function.
template <void (SocialManager::*method)()>
int call(lua_State* L) {
    (cache(L).*method)();
    return 0;
}

// `SocialManager.instance`: the live cache, or nil.
int instance(lua_State* L) {
    LuaObjects::push(L, SocialManager::instance());
    return 1;
}

// ------------------------------------------------------------------ chat and ranking entries

// A copy of one chat entry as a table: its id, record, translation, channel and pointer object.
void pushChatData(lua_State* L, const ChatData& entry) {
    lua_createtable(L, 0, 6);
    lua_pushinteger(L, entry.chatId);
    lua_setfield(L, -2, "chatId");
    LuaProtocol::push(L, entry.chatData);
    lua_setfield(L, -2, "chatData");
    lua_pushboolean(L, entry.isTranslated);
    lua_setfield(L, -2, "isTranslated");
    lua_pushinteger(L, entry.type);
    lua_setfield(L, -2, "type");
    LuaObjects::push(L, entry.CenterPointerObj.get());
    lua_setfield(L, -2, "CenterPointerObj");
    // An entry without a translation simply lacks this field, and scripts read it as nil. The
    // isTranslated inside the inner table comes from the translation and is separate from the
    // entry's own flag above.
    if (entry.translateData) {
        const TranslateData& t = *entry.translateData;
        lua_createtable(L, 0, 5);
        pushText(L, t.markId);
        lua_setfield(L, -2, "markId");
        pushText(L, t.lang);
        lua_setfield(L, -2, "lang");
        pushText(L, t.translateBeforeContent);
        lua_setfield(L, -2, "translateBeforeContent");
        pushText(L, t.translateAfterContent);
        lua_setfield(L, -2, "translateAfterContent");
        lua_pushboolean(L, t.isTranslated);
        lua_setfield(L, -2, "isTranslated");
        // The finished inner table is on top and the entry's table below it, so this call attaches
        // one to the other and leaves the entry's table as the result.
        lua_setfield(L, -2, "translateData");
    }
}

// `LuaHelper.GetChatData(type)`: a new list of the team (3) or world (100) entries, else empty.
int getChatData(lua_State* L) {
    // The helper functions have no object in front, so their arguments start at index 1.
    const std::int64_t type = integer(L, 1);
    // Stays null for every other type, which then yields an empty table: GetChatData(7) returns {}
    // and not nil, and scripts can loop over it without a test.
    const ChatList* list = nullptr;
    if (type == 3) list = &ChatCaster::GetTeamChatData();
    if (type == 100) list = &ChatCaster::GetWorldChatData();
    const int n = list ? static_cast<int>(list->size()) : 0;
    lua_createtable(L, n, 0);
    for (int i = 0; i < n; ++i) {
        pushChatData(L, *(*list)[static_cast<std::size_t>(i)]);
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

// A number parameter of a legion event; 0 when it is missing or no number.
template <class T>
T numberParam(const std::vector<std::string>& params, std::size_t i) {
    // std::from_chars leaves the value alone when it fails, so "", "abc" and a number too large
    // for T all give 0. It stops at the first character that does not fit, so "12abc" gives 12.
    T value = 0;
    if (i < params.size()) std::from_chars(params[i].data(), params[i].data() + params[i].size(), value);
    return value;
}

std::string textParam(const std::vector<std::string>& params, std::size_t i) {
    return i < params.size() ? params[i] : std::string();
}

// A line of the legion feed as the chat screens hold it (`ChatLegionItemData`); its translation and its
// pointer object are set by the screens.
constexpr const char* kLegionLineClass = "ChatLegionItemData";
// Shared by the registration of the class and by the live lines, which keeps their field names the
// same. The translation and the pointer object start as nil and the flag as false.
luarecord::Fields legionLineFields(std::string eventId, std::string chattype, std::int64_t guid,
                                   std::string name, std::string content, std::int32_t jobType,
                                   std::string curCountry, std::int64_t curTime, std::int64_t militray) {
    return {{"eventId", std::move(eventId)},
            {"chattype", std::move(chattype)},
            {"guid", guid},
            {"name", std::move(name)},
            {"content", std::move(content)},
            {"jobType", jobType},
            {"curCountry", std::move(curCountry)},
            {"curTime", curTime},
            {"translateData", nullptr},
            {"isTranslated", false},
            {"militray", militray},
            {"CenterPointerObj", nullptr}};
}

// `LuaHelper.GetChatLegionData()`: every event of the own legion read as a chat line (name, job,
// country, text and rank from its parameters; no translation); empty without a logged-in player.
int getChatLegionData(lua_State* L) {
    ModuleServices* services = ModuleServices::loggedIn();
    // An empty list for the case without a player, so that one loop serves both cases. It is a
    // named local because events may refer to it until the function returns.
    const Records<protocol::LegionEvent> none;
    const auto& events = services ? services->legionHandle.GetLegionEventList() : none;
    lua_createtable(L, static_cast<int>(events.size()), 0);
    // Counts pushed lines, not events, so a null event leaves no hole: for an event, a null and
    // another event the rows are 1 and 2.
    int row = 0;
    for (const auto& event : events) {
        if (!event) continue;
        const auto& p = event->cparam();
        // The parameters go by position: 0 name, 1 job, 2 country, 3 content, 4 militray. Missing
        // ones become empty text or 0, so {"A", "2"} gives name A, jobType 2, empty country and
        // content, and militray 0.
        luarecord::push(L, kLegionLineClass,
                        legionLineFields(event->id().value_or(""), "chat", event->guid(), textParam(p, 0),
                                         textParam(p, 3), numberParam<std::int32_t>(p, 1), textParam(p, 2),
                                         event->ctime(), numberParam<std::int64_t>(p, 4)));
        lua_rawseti(L, -2, ++row);
    }
    return 1;
}

// A cached ranking as scripts hold it: a handle that shares the cache's entry, so reads and writes of its
// nine fields go to the entry itself.
constexpr const char* kRankMeta = "game.RankStruct";
using RankHandle = std::shared_ptr<RankStruct>;

// The userdata holds a shared_ptr, hence the double dereference: first to the pointer, then to the
// ranking. This relies on no handle being null; getMyRanks tests before it pushes and newRank
// creates the object. Another kind of value at index 1 raises a Lua error.
RankStruct& rankOf(lua_State* L) {
    auto* handle = static_cast<RankHandle*>(luaL_checkudata(L, 1, kRankMeta));
    return **handle;
}

// The key is the page number itself, so pages 1 and 3 appear at t[1] and t[3] with nothing
// between. The tables are built anew on each read; adding a row to one does not reach the ranking
// until datas is assigned again.
void pushRankPages(lua_State* L, const RankStruct& rank) {
    lua_createtable(L, 0, static_cast<int>(rank.datas.size()));
    for (const auto& [page, rows] : rank.datas) {
        lua_createtable(L, static_cast<int>(rows.size()), 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            LuaProtocol::push(L, rows[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
        lua_rawseti(L, -2, page);
    }
}

void readRankPages(lua_State* L, int index, RankStruct& rank) {
    expectTable(L, index);
    // Pages are collected apart and moved in at the end, so an error in one row leaves the ranking
    // with its old pages.
    std::vector<std::pair<std::int32_t, Records<protocol::Rank>>> pages;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        const auto page = static_cast<std::int32_t>(integer(L, lua_gettop(L) - 1));
        // The value's absolute position is needed here because listOf pushes the rows on top of
        // it.
        const int rows = lua_gettop(L);
        pages.emplace_back(page, listOf<std::shared_ptr<protocol::Rank>>(
                                     L, rows, [L](int at) { return recordOf<protocol::Rank>(L, at); }));
        lua_pop(L, 1);
    }
    // lua_next visits keys in no fixed order, so the pages are sorted by number: visited as 3, 1,
    // 2, they are stored as 1, 2, 3.
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rank.datas = std::move(pages);
}

// A userdata has no fields of its own, so each read lands here with the handle at 1 and the key at
// 2. An unknown name raises an error instead of giving nil, which makes a misspelt field show at
// once.
int rankIndex(lua_State* L) {
    const RankStruct& rank = rankOf(L);
    const std::string key = text(L, 2);
    if (key == "ranktype")
        pushText(L, rank.ranktype);
    else if (key == "term")
        lua_pushinteger(L, rank.term);
    else if (key == "place")
        lua_pushinteger(L, rank.place);
    else if (key == "datas")
        pushRankPages(L, rank);
    else if (key == "totalPage")
        lua_pushinteger(L, rank.totalPage);
    else if (key == "selfdata")
        LuaProtocol::push(L, rank.selfdata);
    else if (key == "myRankId")
        lua_pushinteger(L, rank.myRankId);
    else if (key == "myRankValue")
        pushText(L, rank.myRankValue);
    else if (key == "endTime")
        lua_pushinteger(L, rank.endTime);
    else
        throw ScriptError("RankStruct." + key + " is not a field of the record");
    return 1;
}

// The counterpart of rankIndex and of the same set of names: a new field has to be added to both.
// Assigning nil to selfdata clears it, whereas datas insists on a table.
int rankNewIndex(lua_State* L) {
    RankStruct& rank = rankOf(L);
    const std::string key = text(L, 2);
    // Reads the value only when a branch calls it. Read up front, a text meant for ranktype or a
    // table meant for datas would be taken as a number.
    const auto int32 = [L] { return static_cast<std::int32_t>(integer(L, 3)); };
    if (key == "ranktype")
        rank.ranktype = text(L, 3);
    else if (key == "term")
        rank.term = int32();
    else if (key == "place")
        rank.place = int32();
    else if (key == "datas")
        readRankPages(L, 3, rank);
    else if (key == "totalPage")
        rank.totalPage = int32();
    else if (key == "selfdata")
        rank.selfdata = recordOf<protocol::Rank>(L, 3);
    else if (key == "myRankId")
        rank.myRankId = int32();
    else if (key == "myRankValue")
        rank.myRankValue = text(L, 3);
    else if (key == "endTime")
        rank.endTime = int32();
    else
        throw ScriptError("RankStruct." + key + " is not a field of the record");
    return 0;
}

// Lua frees the memory of the userdata but knows nothing of C++ destructors, so the shared_ptr is
// destroyed by hand. This gives up one share; the ranking lives on while the cache or another
// handle holds it.
int rankRelease(lua_State* L) {
    static_cast<RankHandle*>(luaL_checkudata(L, 1, kRankMeta))->~RankHandle();
    return 0;
}

void pushRank(lua_State* L, RankHandle rank) {
    // Builds the shared_ptr in memory that Lua owns. This comes before the metatable is set, so
    // __gc can only ever run on a constructed handle.
    new (lua_newuserdatauv(L, sizeof(RankHandle), 0)) RankHandle(std::move(rank));
    // True only the first time this name is used in a Lua state, so the metamethods are set once.
    // Otherwise the existing metatable is pushed; either way it is on top for lua_setmetatable.
    if (luaL_newmetatable(L, kRankMeta)) {
        LuaBinder::pushFunction(L, rankIndex);
        lua_setfield(L, -2, "__index");
        LuaBinder::pushFunction(L, rankNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, rankRelease);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
}

// `LuaHelper.GetMyRanks(key)`: the cached ranking of that key, or nil.
int getMyRanks(lua_State* L) {
    ModuleServices* services = ModuleServices::loggedIn();
    // Without a logged-in player the key is not read at all and the result is nil, the same as for
    // a key without a ranking.
    RankHandle rank = services ? services->socHandle.socGetRanks(text(L, 1)) : nullptr;
    if (!rank) return lua_pushnil(L), 1;
    // Every call makes a new userdata. Two handles of one ranking see each other's writes, yet
    // compare as different in Lua, since there is no __eq.
    pushRank(L, std::move(rank));
    return 1;
}
// `RankStruct.New()`: an empty ranking of the script's own.
int newRank(lua_State* L) {
    // Nothing else shares this ranking, so it is destroyed once the script drops its last
    // reference and the handle is collected.
    pushRank(L, std::make_shared<RankStruct>());
    return 1;
}

}  // namespace

// The first five properties of the cache come with a setter; the others are registered with a
// getter alone. The names are what scripts use, odd spellings such as setAccetpFriends included,
// so renaming one here breaks its callers.
void bindSocialClasses(lua_State* L) {
    LuaBinder b(L);
    b.beginClass("SocialManager", "SocialManager")
        .function("FBLogin", call<&SocialManager::FBLogin>)
        .function("acceptIdsChanged", acceptIdsChanged)
        .function("focusIdsChanged", focusIdsChanged)
        .function("getAcceptFriends", getAcceptFriends)
        .function("getFocusFriends", getFocusFriends)
        .function("getSocialUser", getSocialUser)
        .function("isInCacheFriend", isInCacheFriend)
        .function("isLogin", isLogin)
        .function("isRequestFriend", isRequestFriend)
        .function("onInitSocialGameUsers", call<&SocialManager::onInitSocialGameUsers>)
        .function("onLogin", onLogin)
        .function("onLogout", call<&SocialManager::onLogout>)
        .function("onPushSocialUsers", onPushSocialUsers)
        .function("onSetFocusId", onSetFocusId)
        .function("sendRewardUpdate", sendRewardUpdate)
        .function("setAccetpFriends", setAccetpFriends)
        .function("setCacheUser", setCacheUser)
        .function("setCacheUsers", setCacheUsers)
        .function("setFocusFriends", setFocusFriends)
        .function("somCheckShareRequest", call<&SocialManager::somCheckShareRequest>)
        .function("somFBLogout", call<&SocialManager::somFBLogout>)
        .function("updateUserOnlineState", updateUserOnlineState)
        .property("ApplyFriendList", read<std::vector<std::int64_t>, &SocialManager::ApplyFriendList>,
                  setApplyFriendList)
        .property("curacceptidtimemap",
                  read<std::map<std::string, std::int32_t>, &SocialManager::curacceptidtimemap>,
                  setAcceptTimes)
        .property("curapplyidtimemap",
                  read<std::map<std::string, std::int32_t>, &SocialManager::curapplyidtimemap>, setApplyTimes)
        .property("gameIdToSocialUIDMap",
                  read<std::map<std::string, std::string>, &SocialManager::gameIdToSocialUIDMap>,
                  setSocialIds)
        .property("isGetSocialLoginReward", read<bool, &SocialManager::isGetSocialLoginReward>,
                  setLoginReward)
        .property("curAccetpFriendsId", read<std::vector<std::string>, &SocialManager::curAccetpFriendsId>)
        .property("curActive", getCurActive)
        .property("curFocusFriendsId", getFocusIds)
        .property("curFriendSendRewardCount", read<std::int32_t, &SocialManager::curFriendSendRewardCount>)
        .property("curSendRewardFriendsId",
                  read<std::vector<std::int64_t>, &SocialManager::curSendRewardFriendsId>)
        .property("isAcceptFriendsDirty", read<bool, &SocialManager::isAcceptFriendsDirty>)
        .property("isApplyFriendsDirty", read<bool, &SocialManager::isApplyFriendsDirty>)
        .property("isFocusDirty", read<bool, &SocialManager::isFocusDirty>);
    // The constants are the same numbers that a record's onlineState carries, so scripts can
    // compare the two directly and pass them to updateUserOnlineState.
    b.beginClass("SocialManager.SocialOnlineState")
        .constant("SOS_OFFLINE", SocialManager::SOS_OFFLINE)
        .constant("SOS_ONLINE", SocialManager::SOS_ONLINE)
        .constant("SOS_BATTLE", SocialManager::SOS_BATTLE);
    // Only the constructor is registered here. The fields of a ranking are served by the metatable
    // that pushRank attaches to each handle.
    b.beginClass("RankStruct", "RankStruct").function("New", newRank);
    b.beginClass("Ostrevel.LuaHelper")
        .function("GetChatData", getChatData)
        .function("GetChatLegionData", getChatLegionData)
        .function("GetMyRanks", getMyRanks);
    b.endClass();
    // The sample values come from the same functions as the live records, so both have the same
    // fields. The sample militray is -1, while a live line without that parameter carries 0.
    luarecord::bind(L, kUserInfoClass, userInfoFields({}));
    luarecord::bind(L, kLegionLineClass, legionLineFields("", "", 0, "", "", 0, "", 0, -1));
    // Passes the function and not the object, so the live cache is looked up when the function
    // runs and no pointer is stored at binding time.
    LuaBinder::classInstance(L, "SocialManager", instance);
}

}  // namespace game
