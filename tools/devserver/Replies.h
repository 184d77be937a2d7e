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

// Weighted length: a character of three UTF-8 bytes weighs 2, any other 1. Fails on invalid UTF-8 or
// a control character.
inline std::optional<std::int64_t> weightedLength(const std::string& text) {
    std::int64_t weight = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return std::nullopt;
        std::uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 2) return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return std::nullopt;
        weight += n == 3 ? 2 : 1;
        i += n;
    }
    return weight;
}

// A text within 1..limit weighted characters, valid UTF-8 without control characters.
inline bool validText(const std::string& text, std::int64_t limit) {
    const auto weight = weightedLength(text);
    return weight && *weight >= 1 && *weight <= limit;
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

// The request, or null (with a log line) when its bytes do not decode.
template <class Request>
std::shared_ptr<Request> tryDecode(const DecodedFrame& frame) {
    try {
        return decode<Request>(frame);
    } catch (const std::exception& error) {
        logLine(std::string("undecodable request: ") + error.what());
        return nullptr;
    }
}

}  // namespace devserver
