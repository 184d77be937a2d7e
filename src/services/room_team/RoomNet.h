#pragma once
#include <memory>
#include <string>

#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "net/RequestEnvelope.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/envelopes.h"

namespace game::roomnet {

// Sends a request through the running network service (reliable); nothing without one.
inline bool send(protocol::Commands cmd, const std::shared_ptr<protocol::Message>& message,
                 bool useTimestamp = false, bool mustOnline = false) {
    GameNet* net = GameNet::instance();
    return net && net->SvcNetSend(cmd, message, 1, mustOnline, useTimestamp);
}

// The envelope of a logic-server request: the command and the next sequence number.
inline std::shared_ptr<protocol::RequestBase> envelope(protocol::Commands cmd) {
    GameNet* net = GameNet::instance();
    if (net) return RequestEnvelope::make(cmd, *net);
    auto base = std::make_shared<protocol::RequestBase>();  // no network service: nothing is sent anyway
    base->set_act(cmd);
    return base;
}

template <class... A>
void broadcast(GameEvents event, bool toScripts, A... args) {
    Messenger::Broadcast(gameEventKey(event), args..., toScripts);
}

inline void toast(const std::string& text) {
    broadcast(GameEvents::EVT_UI_MESSAGE_POP, false, text);
}

inline void log(const std::string& text, std::string_view colour = "white") {
    Logger::Log(text, colour);
}

// The logged-in user's id; 0 without one.
inline std::int64_t localUserId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

// Game-clock seconds of the running engine.
inline float gameClock() {
    return static_cast<float>(engine::Engine::current().clock().time());
}

template <class I>
I& need() {
    return Services::current().get<I>();
}

}  // namespace game::roomnet
