#pragma once
#include <span>
#include <string_view>
#include <typeinfo>

#include "protocol/codec/MessageType.h"

namespace game::protocol {

// One type of the protocol's type table: a message class or an enumeration.
struct ProtocolTypeEntry {
    std::string_view name;              // nested types as "Outer.Inner"
    const MessageType* message;         // null for an enumeration
    const std::type_info* enumeration;  // null for a message class

    const std::type_info& type() const { return message ? message->type : *enumeration; }
};

// Every protocol type in key order (the folded order of the names), generated from the .proto files.
std::span<const ProtocolTypeEntry> protocolTypeTable();

}  // namespace game::protocol
