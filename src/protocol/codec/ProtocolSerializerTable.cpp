/*
 * Writes and reads protocol values by numeric key, a key being the position of a row in
 * protocolTypeTable. A map from C++ type to key is built once and only read afterwards; from the
 * key, control passes to the row's MessageType and its write, read or encode function. Commands
 * takes a separate path because its value is a number and not a message object. SerializeData and
 * deserializeRoot start from a C++ type, look up its key and refuse a type that has none.
 */
#include "protocol/codec/ProtocolSerializerTable.h"

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "base/Errors.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/ProtocolTypeTable.h"
#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/codec/commands.h"

namespace game::protocol {

namespace {

struct Table {
    std::unordered_map<std::type_index, std::int32_t> keys;
};

// Keys are row indexes, so moving a row changes the key of its type. If a type occurs in two rows,
// emplace keeps the first key.
Table buildTable() {
    const auto entries = protocolTypeTable();
    Table table;
    table.keys.reserve(entries.size());
    for (std::size_t key = 0; key < entries.size(); ++key)
        table.keys.emplace(entries[key].type(), static_cast<std::int32_t>(key));
    return table;
}

const Table& table() {
    // Built on the first call; the language makes this initialisation happen once even when
    // threads race for it.
    static const Table instance = buildTable();
    return instance;
}

bool inTable(std::int32_t key) {
    return key >= 0 && key < ProtocolSerializerTable::kTypeCount;
}

// Does no range check: callers have already dealt with keys outside the table and with the
// Commands key.
const MessageType& messageType(std::int32_t key) {
    return *protocolTypeTable()[static_cast<std::size_t>(key)].message;
}

[[noreturn]] void invalidCast(std::int32_t key, std::string_view held) {
    throw ArgumentError("cannot cast " + std::string(held) + " to the protocol type " +
                        std::string(ProtocolSerializerTable::TypeName(key)));
}

// The message a value holds for the key's class: null when the value holds nothing (or a null
// object), an invalid cast for anything but an object of exactly that class.
Message* messageFor(std::int32_t key, const ProtocolValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    const auto* message = std::get_if<std::shared_ptr<Message>>(&value);
    if (!message) invalidCast(key, "an integer value");
    if (!*message) return nullptr;
    const Message& object = **message;
    // typeid of the dereferenced object gives its dynamic type, so even a derived class is
    // refused. The type's write and read functions cast without checking and depend on this.
    if (typeid(object) != messageType(key).type) invalidCast(key, typeid(object).name());
    return message->get();
}

// The number a value holds for the Commands key: none when it holds nothing (or a null object); an
// invalid cast for a message object.
std::optional<std::int32_t> numberFor(const ProtocolValue& value) {
    if (const auto* command = std::get_if<Commands>(&value)) return static_cast<std::int32_t>(*command);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    // A null message pointer falls through to nullopt and counts as holding nothing.
    if (const auto* message = std::get_if<std::shared_ptr<Message>>(&value); message && *message) {
        const Message& object = **message;
        invalidCast(ProtocolSerializerTable::kCommandsKey, typeid(object).name());
    }
    return std::nullopt;
}

}  // namespace

std::int32_t ProtocolSerializerTable::GetTypeKey(const std::type_info& type) {
    const auto& keys = table().keys;
    const auto found = keys.find(std::type_index(type));
    // No key is negative, so -1 can stand for an unknown type; callers test for it before using
    // the result as an index.
    return found == keys.end() ? -1 : found->second;
}

std::string_view ProtocolSerializerTable::TypeName(std::int32_t key) {
    return inTable(key) ? protocolTypeTable()[static_cast<std::size_t>(key)].name : std::string_view();
}

std::size_t ProtocolSerializerTable::Size() {
    return table().keys.size();
}

void ProtocolSerializerTable::Serialize(std::int32_t key, const ProtocolValue& value, WireWriter& writer) {
    // Writing nothing for a type outside the table would pass an unsent message off as sent.
    if (!inTable(key)) throw ArgumentError("no protocol type has the key " + std::to_string(key));
    if (key == kCommandsKey) {
        const auto number = numberFor(value);
        // Zero is a number like the others here; only a value that holds nothing is refused.
        if (!number) throw ArgumentError("null Commands value to serialize");
        Write(static_cast<Commands>(*number), writer);
        return;
    }
    const Message* message = messageFor(key, value);
    if (!message) throw ArgumentError("null " + std::string(TypeName(key)) + " to serialize");
    messageType(key).write(*message, writer);
}

ProtocolValue ProtocolSerializerTable::Deserialize(std::int32_t key, const ProtocolValue& value,
                                                   WireReader& reader) {
    // Unlike Serialize, an unknown key raises no error: the result is empty and the reader is not
    // advanced.
    if (!inTable(key)) return {};
    if (key == kCommandsKey) return ReadCommandsRoot(value, reader);
    const MessageType& type = messageType(key);
    std::shared_ptr<Message> target;
    // A message passed in is filled in place and returned as the same object, so its other owners
    // see the new fields. A new one is created only when the value holds none.
    if (messageFor(key, value))
        target = std::get<std::shared_ptr<Message>>(value);
    else
        target = type.create();
    type.read(*target, reader);
    return target;
}

ProtocolValue ProtocolSerializerTable::ReadCommandsRoot(const ProtocolValue& value, WireReader& reader) {
    // The number is discarded; the call is made for the error it raises when the value holds a
    // message object.
    numberFor(value);
    return ReadCommands(reader);
}

std::string ProtocolSerializerTable::SerializeData(const Message& message) {
    // The key comes from the object's dynamic type, so a message passed by its base reference is
    // still encoded as its own class.
    const std::int32_t key = GetTypeKey(typeid(message));
    if (key < 0) throw ArgumentError(std::string("not a protocol message type: ") + typeid(message).name());
    return messageType(key).encode(message);
}

std::shared_ptr<Message> ProtocolSerializerTable::deserializeRoot(const std::type_info& type,
                                                                  std::string_view bytes) {
    const std::int32_t key = GetTypeKey(type);
    // Commands has a key but yields no message pointer, so the std::get below would throw; it is
    // refused up front with an ArgumentError.
    if (key < 0 || key == kCommandsKey)
        throw ArgumentError(std::string("not a protocol message type: ") + type.name());
    WireReader reader(bytes);
    return std::get<std::shared_ptr<Message>>(Deserialize(key, {}, reader));
}

}  // namespace game::protocol
