#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "protocol/codec/Message.h"

namespace game::protocol {

enum class Commands : std::int32_t;
class WireWriter;
class WireReader;

// A value handed to the dispatch without its static type: nothing, a message object, or a 32-bit
// integer value (a Commands member, or a plain number standing for one).
using ProtocolValue = std::variant<std::monostate, std::shared_ptr<Message>, Commands, std::int32_t>;

// The type table of the protocol and the dispatch of whole payloads. Every protocol type (every
// message class, nested ones included, and Commands) has a key, its position in the order of the
// type names compared with letters folded to lower case. Keys never leave the process.
class ProtocolSerializerTable {
public:
    // Both generated with the table from the .proto files.
    static const std::int32_t kTypeCount;
    static const std::int32_t kCommandsKey;

    // The key of exactly this type, or -1 for a type outside the table.
    static std::int32_t GetTypeKey(const std::type_info& type);
    // The protocol name of a key ("Equip.EquipBuff"); empty outside the table.
    static std::string_view TypeName(std::int32_t key);
    // Number of entries of the table (always kTypeCount once built).
    static std::size_t Size();

    // Writes the value as the root message of the key's type. Fails with ArgumentError, before
    // anything is written, for a key outside the table, a null value and a value of another type.
    static void Serialize(std::int32_t key, const ProtocolValue& value, WireWriter& writer);
    // Reads a root message of the key's type into the value's object, or into a new one when the
    // value holds nothing, and returns that object. A key outside the table reads nothing and gives
    // an empty value; a value of another type fails with ArgumentError before anything is read.
    static ProtocolValue Deserialize(std::int32_t key, const ProtocolValue& value, WireReader& reader);
    // The root reader of Commands: the value takes no part beyond its type check.
    static ProtocolValue ReadCommandsRoot(const ProtocolValue& value, WireReader& reader);

    // The whole payload of a message: its fields and nothing else. A type outside the table is an
    // ArgumentError.
    static std::string SerializeData(const Message& message);
    // A new object of T read from a whole payload.
    template <class T>
    requires std::is_base_of_v<Message, T>
    static std::shared_ptr<T> DeserializeData(std::string_view bytes) {
        return std::static_pointer_cast<T>(deserializeRoot(typeid(T), bytes));
    }

private:
    static std::shared_ptr<Message> deserializeRoot(const std::type_info& type, std::string_view bytes);
};

}  // namespace game::protocol
