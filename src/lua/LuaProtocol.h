#pragma once
#include <memory>
#include <string_view>

struct lua_State;

namespace game {

namespace protocol {
class Message;
struct MessageType;
}  // namespace protocol

// The protocol records as scripts see them: every generated message type under the namespace
// table "com.qv.server.app.vandroket.protocol" (nested types as fields of their outer type), with
// `New()`, `Decode(bytes)`, every field and its `xSpecified` read and written by name, and `Encode()`.
// Repeated fields read as a new array and are replaced whole by assigning an array.
class LuaProtocol {
public:
    static constexpr std::string_view kNamespace = "com.qv.server.app.vandroket.protocol";

    static void bind(lua_State* L);
    // Pushes a record as a script value (nil for null); the script shares the object.
    static void push(lua_State* L, std::shared_ptr<protocol::Message> record);
    // The record at a stack index, or null when the value is no record.
    static std::shared_ptr<protocol::Message> to(lua_State* L, int index);
    // The generated type of a record, or null for a message of no known type.
    static const protocol::MessageType* typeOf(const protocol::Message& message);
};

}  // namespace game
