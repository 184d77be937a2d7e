#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "protocol/codec/Message.h"
#include "protocol/codec/MessagePool.h"
#include "protocol/codec/WireWriter.h"

namespace game::protocol {

// A generated message type seen without its static type: for dispatch tables, script access and
// debug printing. `write` and `read` expect an object of exactly this type.
struct MessageType {
    std::string_view name;  // nested types as "Outer.Inner"
    const std::type_info& type;
    std::span<const FieldInfo> fields;
    std::span<const FieldAccess> access;  // one entry per row of `fields`
    std::shared_ptr<Message> (*create)();
    void (*write)(const Message& message, WireWriter& writer);
    void (*read)(Message& message, WireReader& reader);
    std::string (*encode)(const Message& message);  // the whole payload, by encodePayload
};

namespace detail {
template <class T>
std::shared_ptr<Message> newErased() {
    return makePooled<T>();
}
template <class T>
void writeErased(const Message& message, WireWriter& writer) {
    Write(static_cast<const T&>(message), writer);
}
template <class T>
std::string encodeErased(const Message& message) {
    return encodePayload(static_cast<const T&>(message));
}
template <class T>
void readErased(Message& message, WireReader& reader) {
    Read(static_cast<T&>(message), reader);
}
}  // namespace detail

// The entry of a generated class (its Write and Read declared before).
template <class T>
constexpr MessageType messageTypeOf() {
    return {T::kTypeName,
            typeid(T),
            T::kFields,
            T::kAccess,
            &detail::newErased<T>,
            &detail::writeErased<T>,
            &detail::readErased<T>,
            &detail::encodeErased<T>};
}

// Every message type of the protocol, sorted by name with letters folded to lower case.
std::span<const MessageType* const> allMessageTypes();
// The entry of a type name ("Equip.EquipBuff"), or null.
const MessageType* findMessageType(std::string_view name);

}  // namespace game::protocol
