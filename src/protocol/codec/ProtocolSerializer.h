#pragma once
#include <memory>

#include "protocol/codec/Message.h"

namespace game::protocol {

namespace detail {
// Unqualified calls, so that argument-dependent lookup finds the generated overload of each type.
template <class T>
void writeMessage(const T& message, WireWriter& writer) {
    Write(message, writer);
}
template <class T>
std::shared_ptr<T> readMessage(std::shared_ptr<T> message, WireReader& reader) {
    return Read(std::move(message), reader);
}
}  // namespace detail

// The codec's entry: the encoder and decoder of every generated type, by overload.
//   Write(message, writer) appends the message's fields (no tag and no length of its own).
//   Read(message or null, reader) reads one message into the given object, or into a new one, and
//   returns it; never null.
class ProtocolSerializer {
public:
    template <class T>
    static void Write(const T& message, WireWriter& writer) {
        detail::writeMessage(message, writer);
    }
    template <class T>
    static std::shared_ptr<T> Read(std::shared_ptr<T> message, WireReader& reader) {
        return detail::readMessage(std::move(message), reader);
    }
};

}  // namespace game::protocol
