/*
 * Gives scripts protocol messages as records whose fields are read and written by name, driven by
 * the field tables of each message type. `bind` builds the record metatable and one class table
 * per message type with `New` and `Decode`; both create a message and hand it to `push`. A record
 * shares ownership of its message with the C++ side, so both see the same edits. Field access goes
 * through `fieldIndex` to find a name's position, then through the accessor at that position.
 * `bind` must come before the first `push` in a state.
 */
#include "lua/LuaProtocol.h"

#include <lua.hpp>

#include <map>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "lua/LuaBinder.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/WireReader.h"

namespace game {
namespace {

using protocol::FieldAccess;
using protocol::FieldInfo;
using protocol::FieldKind;
using protocol::FieldLabel;
using protocol::FieldValue;
using protocol::MessageType;

constexpr const char* kRecordMeta = "game.protocolRecord";

// Built only by `LuaProtocol::push`, which refuses a null message and an unknown type, so both
// pointers are set in every record.
struct Record {
    std::shared_ptr<protocol::Message> message;
    const MessageType* type;
};

// Fields kept from the scripts: a duel notice's legion id is the server's business.
bool hiddenFromScripts(const MessageType& type, std::string_view field) {
    // The filter sits in the name index that reads, writes and the `Specified` lookups share:
    // reading the field gives nil and setting it raises "no such field". `Encode` takes the whole
    // message and does not consult the index.
    return type.name == "PKInvitePKNotice" && field == "legionid";
}

// The fields of a type by name, built on first use.
const std::unordered_map<std::string_view, std::size_t>& fieldIndex(const MessageType& type) {
    // A std::map does not move its entries, so a returned reference stays valid when other types
    // are added later. The keys are views of the names in `type.fields`, which must outlive the
    // cache.
    static std::map<const MessageType*, std::unordered_map<std::string_view, std::size_t>> cache;
    auto [it, added] = cache.try_emplace(&type);
    if (added)
        for (std::size_t i = 0; i < type.fields.size(); ++i)
            if (!hiddenFromScripts(type, type.fields[i].name)) it->second.emplace(type.fields[i].name, i);
    return it->second;
}

// The reference points into the userdata's own memory, so it holds only while the record is alive,
// here as argument 1.
Record& self(lua_State* L) {
    auto* record = static_cast<Record*>(luaL_testudata(L, 1, kRecordMeta));
    if (!record) throw ArgumentError("a protocol record expected");
    return *record;
}

void pushField(lua_State* L, const FieldValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        lua_pushinteger(L, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        lua_pushnumber(L, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        luaarg::pushText(L, *s);
    } else if (const auto* m = std::get_if<std::shared_ptr<protocol::Message>>(&value)) {
        // A nested message becomes a record of its own that shares the message; a null one becomes
        // nil.
        LuaProtocol::push(L, *m);
    } else {
        lua_pushnil(L);
    }
}

FieldValue readField(lua_State* L, int index, const FieldInfo& info) {
    // Nil becomes an empty value, which is handed to the field's accessor like any other value.
    if (lua_isnil(L, index)) return {};
    switch (info.kind) {
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::Enum:
            return luaarg::integer(L, index);
        case FieldKind::Float:
        case FieldKind::Double:
            return luaarg::number(L, index);
        case FieldKind::String:
            return luaarg::text(L, index);
        case FieldKind::Message:
            if (auto record = LuaProtocol::to(L, index)) return record;
            throw ArgumentError(std::string(info.name) + ": a " + std::string(info.typeName) +
                                " record expected");
    }
    return {};
}

std::string fieldName(const MessageType& type, std::string_view field) {
    return std::string(type.name) + "." + std::string(field);
}

// record.field, record.fieldSpecified, record:Encode()
int recordIndex(lua_State* L) {
    Record& record = self(L);
    const std::string key = luaarg::text(L, 2);
    const auto& index = fieldIndex(*record.type);
    if (const auto it = index.find(key); it != index.end()) {
        const FieldInfo& info = record.type->fields[it->second];
        const FieldAccess& access = record.type->access[it->second];
        if (info.label == FieldLabel::Repeated) {
            const std::size_t n = access.size(*record.message);
            // The script gets a new table on each read. Adding to or removing from it does not
            // change the record until the table is assigned back to the field.
            lua_createtable(L, static_cast<int>(n), 0);
            for (std::size_t i = 0; i < n; ++i) {
                pushField(L, access.at(*record.message, i));
                lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
            }
        } else {
            pushField(L, access.get(*record.message));
        }
        return 1;
    }
    if (key.ends_with("Specified")) {
        // "Specified" has 9 letters, so "countSpecified" (14) leaves "count". A field whose real
        // name ends this way was already found above. A field without a `specified` accessor falls
        // through to nil.
        const auto it = index.find(std::string_view(key).substr(0, key.size() - 9));
        if (it != index.end() && record.type->access[it->second].specified) {
            lua_pushboolean(L, record.type->access[it->second].specified(*record.message));
            return 1;
        }
    }
    if (key == "Encode" || key == "GetTypeName") {
        // The methods are stored in the metatable beside the metamethods. The metatable may stay
        // on the stack, since returning 1 hands over just the top value.
        lua_getmetatable(L, 1);
        lua_getfield(L, -1, key.c_str());
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

int recordNewIndex(lua_State* L) {
    Record& record = self(L);
    const std::string key = luaarg::text(L, 2);
    const auto& index = fieldIndex(*record.type);
    // A GameError raised while converting or storing is thrown again with the type and field in
    // front, as in "Item.count: ...", so the script's author can see which assignment failed.
    try {
        if (const auto it = index.find(key); it != index.end()) {
            const FieldInfo& info = record.type->fields[it->second];
            const FieldAccess& access = record.type->access[it->second];
            if (info.label != FieldLabel::Repeated) {
                access.set(*record.message, readField(L, 3, info));
                return 0;
            }
            if (!lua_isnil(L, 3) && !lua_istable(L, 3)) throw ArgumentError("an array expected");
            std::vector<FieldValue> values;
            // Assigning nil to a repeated field counts as an empty array and clears it.
            const lua_Integer n = lua_isnil(L, 3) ? 0 : static_cast<lua_Integer>(lua_rawlen(L, 3));
            for (lua_Integer i = 1; i <= n; ++i) {
                lua_rawgeti(L, 3, i);
                values.push_back(readField(L, lua_gettop(L), info));
                lua_pop(L, 1);
            }
            // All elements are converted before the old ones are cleared, so a wrong third element
            // raises its error with the record's list unchanged.
            access.clear(*record.message);
            for (const auto& v : values) access.add(*record.message, v);
            return 0;
        }
        if (key.ends_with("Specified")) {
            const auto it = index.find(std::string_view(key).substr(0, key.size() - 9));
            if (it != index.end() && record.type->access[it->second].setSpecified) {
                record.type->access[it->second].setSpecified(*record.message, luaarg::boolean(L, 3));
                return 0;
            }
        }
    } catch (const GameError& e) {
        throw ArgumentError(fieldName(*record.type, key) + ": " + e.what());
    }
    throw ArgumentError(fieldName(*record.type, key) + ": no such field");
}

int recordEncode(lua_State* L) {
    const Record& record = self(L);
    luaarg::pushText(L, protocol::ProtocolSerializerTable::SerializeData(*record.message));
    return 1;
}

int recordTypeName(lua_State* L) {
    luaarg::pushText(L, self(L).type->name);
    return 1;
}

int recordToString(lua_State* L) {
    luaarg::pushText(L, self(L).type->name);
    return 1;
}

// Compares which message is shared, not the contents: two records decoded from the same bytes are
// unequal, while two pushes of one message are equal. Userdata of another kind compares as
// unequal.
int recordEquals(lua_State* L) {
    auto* a = static_cast<Record*>(luaL_testudata(L, 1, kRecordMeta));
    auto* b = static_cast<Record*>(luaL_testudata(L, 2, kRecordMeta));
    lua_pushboolean(L, a && b && a->message == b->message);
    return 1;
}

// Lua frees the userdata's memory without running C++ destructors, so the record's share of the
// message has to be released here or the message would never be freed.
int recordGc(lua_State* L) {
    if (auto* record = static_cast<Record*>(luaL_testudata(L, 1, kRecordMeta))) record->~Record();
    return 0;
}

const MessageType& classType(lua_State* L) {
    return *static_cast<const MessageType*>(lua_touserdata(L, lua_upvalueindex(2)));
}

// Type.New()
int classNew(lua_State* L) {
    LuaProtocol::push(L, classType(L).create());
    return 1;
}

// Type.Decode(bytes)
int classDecode(lua_State* L) {
    const MessageType& type = classType(L);
    std::size_t n = 0;
    // The length is taken along with the pointer because encoded bytes may contain zeros. The
    // bytes are argument 1, so scripts call `Type.Decode(bytes)` with a dot; a colon would put the
    // class table there.
    const char* bytes = lua_tolstring(L, 1, &n);
    if (!bytes) throw ArgumentError("Decode: the encoded bytes expected");
    auto message = type.create();
    {
        protocol::WireReader reader(bytes, n);
        // Runs before the message reaches Lua, so if reading throws, the script gets no
        // half-filled record.
        type.read(*message, reader);
    }
    LuaProtocol::push(L, std::move(message));
    return 1;
}

}  // namespace

const MessageType* LuaProtocol::typeOf(const protocol::Message& message) {
    // Built once, on the first call. The lookup uses the message's dynamic type, so a message held
    // through the base class still finds its own entry; a type not in the table gives null.
    static const auto byType = [] {
        std::unordered_map<std::type_index, const MessageType*> map;
        for (const MessageType* t : protocol::allMessageTypes()) map.emplace(t->type, t);
        return map;
    }();
    const auto it = byType.find(typeid(message));
    return it == byType.end() ? nullptr : it->second;
}

void LuaProtocol::bind(lua_State* L) {
    luaL_newmetatable(L, kRecordMeta);
    const std::pair<const char*, LuaCFunction> meta[] = {{"__index", recordIndex},
                                                         {"__newindex", recordNewIndex},
                                                         {"__tostring", recordToString},
                                                         {"Encode", recordEncode},
                                                         {"GetTypeName", recordTypeName}};
    for (const auto& [name, f] : meta) {
        LuaBinder::pushFunction(L, f);
        lua_setfield(L, -2, name);
    }
    // These two check their arguments with `luaL_testudata` and throw nothing, so they are set as
    // plain C functions. Lua marks a userdata for finalising when its metatable is set, so `__gc`
    // must be in place before any record is pushed.
    lua_pushcfunction(L, recordGc);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, recordEquals);
    lua_setfield(L, -2, "__eq");
    lua_pop(L, 1);

    // Outer types come before their nested ones ("Item" < "Item.ItemBuff" in the sorted table).
    for (const MessageType* entry : protocol::allMessageTypes()) {
        const MessageType& type = *entry;
        LuaBinder::pushPath(L, std::string(kNamespace) + "." + std::string(type.name));
        for (const auto& [name, f] :
             {std::pair<const char*, LuaCFunction>{"New", classNew}, {"Decode", classDecode}}) {
            // The pointer goes to the type's table entry and owns nothing. `classType` reads it
            // back as upvalue 2.
            lua_pushlightuserdata(L, const_cast<MessageType*>(&type));
            LuaBinder::pushFunction(L, f, 1);
            lua_setfield(L, -2, name);
        }
        lua_pop(L, 1);
    }
}

void LuaProtocol::push(lua_State* L, std::shared_ptr<protocol::Message> record) {
    // The type is looked up while `record` still holds the message; the move below empties it.
    const MessageType* type = record ? LuaProtocol::typeOf(*record) : nullptr;
    if (!type) {
        lua_pushnil(L);
        return;
    }
    // The record is fully built before it gets the metatable, so `__gc` cannot run on raw memory.
    new (lua_newuserdatauv(L, sizeof(Record), 0)) Record{std::move(record), type};
    luaL_setmetatable(L, kRecordMeta);
}

std::shared_ptr<protocol::Message> LuaProtocol::to(lua_State* L, int index) {
    auto* record = static_cast<Record*>(luaL_testudata(L, index, kRecordMeta));
    return record ? record->message : nullptr;
}

}  // namespace game
