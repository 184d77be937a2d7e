#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "DevServer.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/envelopes.h"

namespace devserver {

inline std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One line of the server's log, written at once.
inline void logLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Every reply carries the server time.
inline std::shared_ptr<game::protocol::ResponseBase> envelope(const DecodedFrame& frame, std::int32_t code) {
    auto base = std::make_shared<game::protocol::ResponseBase>();
    base->set_act(frame.cmd);
    base->set_seq(frame.seq);
    base->set_code(code);
    base->set_time(nowMs());
    return base;
}

template <class Response>
void reply(DevServer& server, const Session& session, const DecodedFrame& frame, const Response& response) {
    server.send(session, frame.cmd, game::protocol::ProtocolSerializerTable::SerializeData(response));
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

}  // namespace devserver
