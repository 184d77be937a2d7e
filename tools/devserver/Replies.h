#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sodium.h>

#include "DevServer.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/envelopes.h"

namespace devserver {

inline std::int64_t wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One line of the server's log, written at once.
inline void logLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The envelope of a reply: the request's command and number, the code and the server time.
inline std::shared_ptr<game::protocol::ResponseBase> envelope(const DecodedFrame& frame, std::int32_t code) {
    auto base = std::make_shared<game::protocol::ResponseBase>();
    base->set_act(frame.cmd);
    base->set_seq(frame.seq);
    base->set_code(code);
    base->set_time(wallClockMs());
    return base;
}

// `bytes` random bytes from libsodium, as hex: tokens and codes nobody can guess.
inline std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

// A required text of a message: null reads as empty.
inline std::string text(const std::optional<std::string>& value) {
    return value.value_or("");
}

// A message's wire form, for sends to several members.
template <class Message>
std::string bytes(const Message& message) {
    return game::protocol::ProtocolSerializerTable::SerializeData(message);
}

template <class Message>
void sendTo(DevServer& server, const Session& session, Commands cmd, const Message& message) {
    server.send(session, cmd, game::protocol::ProtocolSerializerTable::SerializeData(message));
}

template <class Response>
void reply(DevServer& server, const Session& session, const DecodedFrame& frame, const Response& response) {
    sendTo(server, session, frame.cmd, response);
}

// A reply of its envelope alone, or with a change set.
template <class Response>
void replyCode(DevServer& server, const Session& session, const DecodedFrame& frame, std::int32_t code,
               std::shared_ptr<game::protocol::ChangeData> change = nullptr) {
    Response response;
    auto base = envelope(frame, code);
    if (change) base->set_change(std::move(change));
    response.set_responseBase(base);
    reply(server, session, frame, response);
}

template <class Request>
std::shared_ptr<Request> decode(const DecodedFrame& frame) {
    return game::protocol::ProtocolSerializerTable::DeserializeData<Request>(frame.payload);
}

}  // namespace devserver
