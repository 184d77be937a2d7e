#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "net/GameMessage.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {

// A reply body read as T; no body reads as an empty message. Malformed bytes raise, and the drain that
// called the handler logs them per message.
template <class T>
std::shared_ptr<T> decodeBody(const std::optional<Bytes>& data) {
    const std::string_view bytes =
        data ? std::string_view(reinterpret_cast<const char*>(data->data()), data->size())
             : std::string_view();
    return protocol::ProtocolSerializerTable::DeserializeData<T>(bytes);
}

}  // namespace game
