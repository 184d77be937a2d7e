/*
 * Lets scripts create game-data tables, fill them from JSON and send protocol requests, and
 * registers two record types. A script's `New` call makes a userdata that shares ownership of a
 * C++ table object; member lookups on it go to the bound class table of the same name, where the
 * methods are. Those methods get the userdata back as argument 1 and unpack it through handleOf.
 * Request senders need no wrapper of their own, since one template derives the argument reading
 * from the sender's C++ signature. bindData ties these pieces to their script names.
 */
#include <lua.hpp>

#include <boost/json.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "data/DataIap.h"
#include "data/DataTankTree.h"
#include "data/DataTutorial.h"
#include "data/JsonDataObjBase.h"
#include "lua/DataRecords.h"
#include "lua/LuaArgs.h"
#include "lua/LuaBinder.h"
#include "lua/LuaBindings.h"
#include "net/GameLogicProtocolRequest.h"

namespace game {

namespace luarecord {
// The keys repeat the struct's member names letter for letter, including their uneven case
// ("IapName" but "iapPriceDesc"), because scripts read the fields by these texts. A new member has
// to be added here to become a field.
Fields iapFields(const IapInfo& row) {
    return {{"IapId", row.IapId},
            {"idx", row.idx},
            {"IapIcon", row.IapIcon},
            {"Iapdollar", row.Iapdollar},
            {"IapItemno", row.IapItemno},
            {"IapName", row.IapName},
            {"Iapmoney", row.Iapmoney},
            {"iapPriceDesc", row.iapPriceDesc},
            {"IapOff", row.IapOff},
            {"IapDDCount", row.IapDDCount},
            {"currencyCode", row.currencyCode},
            {"currencyValue", row.currencyValue},
            {"currencySymbol", row.currencySymbol},
            {"sku", row.sku},
            {"skuDesc", row.skuDesc},
            {"IapClientType", row.IapClientType},
            {"vipexp", row.vipexp},
            {"isactive", row.isactive}};
}
Fields tutorialFields(const TutorialInfo& row) {
    // The image list is a script array that a record value cannot hold: it is set apart.
    return {{"turId", row.turId},         {"idx", row.idx},
            {"triggerlv", row.triggerlv}, {"cnum", row.cnum},
            {"ontrigger", row.ontrigger}, {"battleMod", row.battleMod},
            {"turImageList", nullptr}};
}
}  // namespace luarecord

namespace {

using namespace luaarg;

// ------------------------------------------------------------------ game-data tables

// A table a script made: the userdata holds it, its class's bound table holds the methods.
struct DataHandle {
    // Made by make_shared with the concrete type, so the right destructor runs even though the
    // pointer is to the base.
    std::shared_ptr<JsonDataObjBase> table;
    // Not owned: it points to a kScriptName literal, which lives as long as the program. It must
    // equal a name bound with beginClass, or dataIndex finds no methods.
    const char* className;
};
// Registry key of the one metatable that game-data userdata share; creation, type checks and
// release must all use it.
constexpr const char* kDataMeta = "game.data.table";

// luaL_testudata answers null for a foreign value, where luaL_checkudata would raise a Lua error
// and jump over C++ frames. The reference stays good while the userdata is on the stack as
// argument 1.
DataHandle& handleOf(lua_State* L) {
    auto* handle = static_cast<DataHandle*>(luaL_testudata(L, 1, kDataMeta));
    if (!handle) throw ArgumentError("argument #1: a game-data table expected");
    return *handle;
}

// Runs for a read of any member, since the userdata has no fields of its own: `t.jsdInit` looks up
// "jsdInit" in the class table named by the handle. A key that is not a string is looked up and
// reported as "?".
int dataIndex(lua_State* L) {
    const DataHandle& handle = handleOf(L);
    const std::string key = lua_type(L, 2) == LUA_TSTRING ? text(L, 2) : "?";
    LuaBinder::pushBoundClass(L, handle.className);
    // lua_getfield leaves the value on top, so returning 1 hands over just that and Lua drops the
    // class table beneath it. The table test comes first because an unbound class name pushes nil,
    // which must not be indexed.
    if (lua_istable(L, -1) && lua_getfield(L, -1, key.c_str()) != LUA_TNIL) return 1;
    throw ScriptError(std::string(handle.className) + "." + key + " is not a member of the table");
}
// Lua frees the userdata's memory itself but knows nothing of C++ destructors, so the destructor
// is called by hand here to let go of the shared pointer.
int dataRelease(lua_State* L) {
    static_cast<DataHandle*>(luaL_checkudata(L, 1, kDataMeta))->~DataHandle();
    return 0;
}

// Reads no arguments, so scripts call it as `DataTankTree.New()`. T must derive from
// JsonDataObjBase and supply kScriptName.
template <class T>
int dataNew(lua_State* L) {
    // Placement new builds the handle inside memory that Lua owns. The metatable is attached
    // afterwards, so __gc can run only on a finished handle.
    new (lua_newuserdatauv(L, sizeof(DataHandle), 0)) DataHandle{std::make_shared<T>(), T::kScriptName};
    // Pushes the metatable in either case but returns nonzero just the first time in a state, so
    // the fields are set once and later tables reuse them. __gc has to be in place before
    // lua_setmetatable, since Lua marks an object for finalizing at that call.
    if (luaL_newmetatable(L, kDataMeta)) {
        LuaBinder::pushFunction(L, dataIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, dataRelease);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    return 1;
}

// A script value as JSON: tables with a sequence part are arrays, other tables objects with text keys.
boost::json::value jsonOf(lua_State* L, int index, int depth = 0) {
    // Counted from 0 at the outermost value: depth 64 is still converted, 65 throws.
    if (depth > 64) throw ArgumentError("a JSON value nested too deep");
    // Made absolute because the pushes below would shift what a negative index such as -1 refers
    // to.
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TNIL:
        case LUA_TLIGHTUSERDATA:  // cjson's null
            return nullptr;
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            // Keeps the number's kind: 3 becomes a JSON integer and 3.0 a JSON double.
            if (lua_isinteger(L, index)) return lua_tointeger(L, index);
            return lua_tonumber(L, index);
        case LUA_TSTRING:
            return boost::json::string(text(L, index));
        case LUA_TTABLE: {
            // A length above 0 decides for an array, and text keys beside it are dropped: {1, 2, x
            // = 3} gives [1,2]. An empty table has length 0 and becomes {}, never [].
            if (const auto length = lua_rawlen(L, index); length > 0) {
                boost::json::array array;
                for (lua_Integer i = 1; i <= static_cast<lua_Integer>(length); ++i) {
                    lua_rawgeti(L, index, i);
                    array.push_back(jsonOf(L, -1, depth + 1));
                    lua_pop(L, 1);
                }
                return array;
            }
            boost::json::object object;
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                // Checked before the key is read as text: converting a number key to a string in
                // place would confuse lua_next.
                if (lua_type(L, -2) != LUA_TSTRING) throw ArgumentError("a JSON object takes text keys only");
                object[text(L, -2)] = jsonOf(L, -1, depth + 1);
                // Drops the value but leaves the key, which lua_next needs to find the next pair.
                lua_pop(L, 1);
            }
            return object;
        }
        default:
            throw ArgumentError(std::string("no JSON form for a ") + luaL_typename(L, index));
    }
}

// `table:jsdInit(key, data)`: the data a table, or its JSON text.
int dataInit(lua_State* L) {
    DataHandle& handle = handleOf(L);
    const std::string key = text(L, 2);
    boost::json::value data;
    // A string is taken as JSON text to parse, never as a JSON string value. The error_code
    // overload lets a parse failure be reported as an error about argument 3.
    if (lua_type(L, 3) == LUA_TSTRING) {
        boost::system::error_code ec;
        data = boost::json::parse(text(L, 3), ec);
        if (ec) throw ArgumentError("argument #3: unreadable JSON: " + ec.message());
    } else {
        data = jsonOf(L, 3);
    }
    // Applies to both forms. "[1]" and {1, 2} are refused, while {} passes as an empty object.
    if (!data.is_object()) throw ArgumentError("argument #3: a JSON object expected");
    handle.table->jsdInit(key, data.get_object());
    return 0;
}
int dataAllFinished(lua_State* L) {
    handleOf(L).table->jsdAllFinished();
    return 0;
}

int tankTreeRow(lua_State* L) {
    // The method can be called with another kind of table, as in DataTankTree.getData(base, "x"),
    // which passes handleOf because the metatable is shared. The cast tells the kinds apart.
    auto* tree = dynamic_cast<DataTankTree*>(handleOf(L).table.get());
    if (!tree) throw ArgumentError("argument #1: a DataTankTree expected");
    const DataTankTreeItemInfo& row = tree->getData(text(L, 2));
    // A fresh table for each call, so a script that assigns to its fields changes its own table
    // and not the stored row.
    lua_createtable(L, 0, 5);
    const std::pair<const char*, LuaValue> fields[] = {{"id", row.id},
                                                       {"bundleKey", row.bundleKey},
                                                       {"iconName", row.iconName},
                                                       {"leveldesc", row.leveldesc},
                                                       {"position", row.position}};
    for (const auto& [name, value] : fields) {
        luavalue::push(L, value);
        lua_setfield(L, -2, name);
    }
    return 1;
}

// The script names of the tables scripts can make.
struct ScriptBase : JsonDataObjBase {
    static constexpr const char* kScriptName = "JsonDataObjBase";
};
struct ScriptTankTree : DataTankTree {
    static constexpr const char* kScriptName = "DataTankTree";
};

// ------------------------------------------------------------------ protocol requests

template <class T>
T argAt(lua_State* L, int index);
template <>
std::string argAt(lua_State* L, int index) {
    return text(L, index);
}
template <>
std::int32_t argAt(lua_State* L, int index) {
    return int32(L, index);
}
template <>
std::int64_t argAt(lua_State* L, int index) {
    return integer(L, index);
}
template <>
double argAt(lua_State* L, int index) {
    return number(L, index);
}
template <>
bool argAt(lua_State* L, int index) {
    return boolean(L, index);
}
template <>
std::vector<std::int64_t> argAt(lua_State* L, int index) {
    if (!lua_istable(L, index))
        throw ArgumentError("argument #" + std::to_string(index) + ": a list of ids expected");
    std::vector<std::int64_t> ids;
    // Stops at the first nil, so {5, 6, nil, 8} gives 5 and 6, and an empty table gives an empty
    // list.
    for (lua_Integer i = 1; lua_rawgeti(L, index, i) != LUA_TNIL; ++i) {
        ids.push_back(integer(L, -1));
        lua_pop(L, 1);
    }
    // Removes the nil that ended the loop, leaving the stack as it was for the readers of other
    // arguments.
    lua_pop(L, 1);
    return ids;
}

// A request sender with its arguments read by type; a sender that answers pushes whether it was sent.
template <auto F>
int request(lua_State* L) {
    // The lambda is called with F only to let the compiler deduce the result type R and parameter
    // types A, so F must be a static, not overloaded function.
    return [L]<class R, class... A>(R (*)(A...)) {
        const auto send = [L]<std::size_t... I>(std::index_sequence<I...>) {
            return F(argAt<std::decay_t<A>>(L, static_cast<int>(I) + 1)...);
        };
        if constexpr (std::is_void_v<R>) {
            send(std::index_sequence_for<A...>{});
            return 0;
        } else {
            lua_pushboolean(L, send(std::index_sequence_for<A...>{}));
            return 1;
        }
    }(F);
}

}  // namespace

void LuaBindings::bindData(lua_State* L) {
    LuaBinder b(L);
    // The init and finish functions are bound to both table classes, since they reach the object
    // through its base type. A member missing here is unknown to dataIndex, even if the C++ class
    // has it.
    b.beginClass("JsonDataObjBase", "JsonDataObjBase")
        .function("New", dataNew<ScriptBase>)
        .function("jsdInit", dataInit)
        .function("jsdAllFinished", dataAllFinished);
    b.beginClass("DataTankTree", "DataTankTree")
        .function("New", dataNew<ScriptTankTree>)
        .function("jsdInit", dataInit)
        .function("jsdAllFinished", dataAllFinished)
        .function("getData", tankTreeRow);
    using G = GameLogicProtocolRequest;
    b.beginClass("GameLogicProtocolRequest", "GameLogicProtocolRequest")
        .function("sdkLogin", request<&G::sdkLogin>)
        .function("sdkSwitchUser", request<&G::sdkSwitchUser>)
        .function("sdkCustomRegister", request<&G::sdkCustomRegister>)
        .function("sdkBindAccount", request<&G::sdkBindAccount>)
        .function("sdkShowCustomService", request<&G::sdkShowCustomService>)
        .function("sdkRoleInfoUpdate", request<&G::sdkRoleInfoUpdate>)
        .function("SDKUserCenter", request<&G::SDKUserCenter>)
        .function("SDKLogout", request<&G::SDKLogout>)
        .function("logicUserReportRequest", request<&G::logicUserReportRequest>)
        .function("sevOpenChestRequest", request<&G::sevOpenChestRequest>)
        .function("sevItemLvupRequest", request<&G::sevItemLvupRequest>)
        .function("sevLogicUseItemRequest", request<&G::sevLogicUseItemRequest>)
        .function("sevNewFinishRequest", request<&G::sevNewFinishRequest>)
        .function("sevAddTeamRequest", request<&G::sevAddTeamRequest>)
        .function("sevOnLineStateRequest", request<&G::sevOnLineStateRequest>)
        .function("sevInviteTeamRequest", request<&G::sevInviteTeamRequest>)
        .function("sevRandomUserRequest", request<&G::sevRandomUserRequest>)
        .function("sevMateTeamRequest", request<&G::sevMateTeamRequest>)
        .function("sevOutTeamRequest", request<&G::sevOutTeamRequest>)
        .function("sevPrepareTeamRequest", request<&G::sevPrepareTeamRequest>)
        .function("sevKickOutTeamRequest", request<&G::sevKickOutTeamRequest>)
        .function("sevPKInviteAnswerRequest", request<&G::sevPKInviteAnswerRequest>)
        .function("sevGetGmNoticeListRequest", request<&G::sevGetGmNoticeListRequest>)
        .function("sevWatchUserRequest", request<&G::sevWatchUserRequest>)
        .function("sevSomeUserRequest", request<&G::sevSomeUserRequest>)
        .function("sevLegionCreateRequest", request<&G::sevLegionCreateRequest>)
        .function("sevLegionInfoRequest", request<&G::sevLegionInfoRequest>)
        .function("sevLegionSuggestRequest", request<&G::sevLegionSuggestRequest>)
        .function("sevLegionSearchRequest", request<&G::sevLegionSearchRequest>);
    b.endClass();
    // The records are described by the fields of a default-constructed row, so the field lists
    // above are the one place that names them.
    luarecord::bind(L, "IapInfo", luarecord::iapFields(IapInfo{}));
    luarecord::bind(L, "TutorialInfo", luarecord::tutorialFields(TutorialInfo{}));
}

}  // namespace game
