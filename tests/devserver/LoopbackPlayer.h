#pragma once
#include <enet/enet.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"

namespace devserver {

// One player's client on plain ENet with a socket of its own, so that several players in one test
// process come from different addresses as real clients do. Speaks the native library's frames
// (kind, flags, command, user id, payload; a hello announces the server's type) and is serviced on the
// test's thread.
class LoopbackPlayer {
public:
    enum Link { Login, Logic, Room };
    struct Received {
        Link link;
        game::protocol::Commands cmd;
        std::string bytes;
    };

    LoopbackPlayer() {
        enet_initialize();
        host_ = enet_host_create(nullptr, 4, 2, 0, 0);
    }
    ~LoopbackPlayer() {
        for (auto& [link, peer] : peers_) enet_peer_reset(peer);
        if (host_) enet_host_destroy(host_);
    }
    LoopbackPlayer(const LoopbackPlayer&) = delete;
    LoopbackPlayer& operator=(const LoopbackPlayer&) = delete;

    void connect(Link link, int port) {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        peers_[link] = enet_host_connect(host_, &address, 2, 1);
    }
    bool up(Link link) const { return upLinks_.count(link) > 0; }
    // Whether the server has acknowledged everything sent on `link`: it got there.
    bool acknowledged(Link link) const { return enet_list_empty(&peers_.at(link)->sentReliableCommands); }
    void close(Link link) {
        if (const auto it = peers_.find(link); it != peers_.end()) {
            enet_peer_disconnect_now(it->second, 1);
            peers_.erase(it);
            upLinks_.erase(link);
        }
    }

    void sendBytes(Link link, game::protocol::Commands cmd, const std::string& body) {
        std::vector<unsigned char> frame{0, 0};
        const auto put = [&](auto value) {
            for (std::size_t i = 0; i < sizeof(value); ++i)
                frame.push_back(static_cast<unsigned char>(value >> (8 * i)));
        };
        put(static_cast<std::int32_t>(cmd));
        put(static_cast<std::int64_t>(0));
        frame.insert(frame.end(), body.begin(), body.end());
        enet_peer_send(peers_.at(link), 0,
                       enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }
    template <class Message>
    void send(Link link, game::protocol::Commands cmd, const Message& message) {
        sendBytes(link, cmd, game::protocol::ProtocolSerializerTable::SerializeData(message));
    }
    // A request with its envelope filled in.
    template <class Request>
    void request(Link link, game::protocol::Commands cmd, Request& message) {
        auto base = std::make_shared<game::protocol::RequestBase>();
        base->set_act(cmd);
        base->set_seq(++seq_);
        message.set_requestBase(base);
        send(link, cmd, message);
    }

    void service() {
        ENetEvent event;
        while (host_ && enet_host_service(host_, &event, 0) > 0) {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const unsigned char* b = event.packet->data;
            const std::size_t n = event.packet->dataLength;
            for (auto& [link, peer] : peers_) {
                if (peer != event.peer || n < 2) continue;
                if (b[0] == 1) {
                    upLinks_.insert(link);
                } else if (n >= 14) {
                    const std::size_t header = 14 + ((b[1] & 1) ? 8 : 0);
                    std::int32_t cmd = 0;
                    for (int i = 0; i < 4; ++i) cmd |= static_cast<std::int32_t>(b[2 + i]) << (8 * i);
                    if (n >= header)
                        inbox.push_back({link, static_cast<game::protocol::Commands>(cmd),
                                         std::string(reinterpret_cast<const char*>(b + header), n - header)});
                }
            }
            enet_packet_destroy(event.packet);
        }
    }

    // The first message under `cmd` (on `link` when given), taken out of the inbox.
    std::optional<std::string> take(game::protocol::Commands cmd, std::optional<Link> link = std::nullopt) {
        for (auto it = inbox.begin(); it != inbox.end(); ++it) {
            if (it->cmd != cmd || (link && it->link != *link)) continue;
            std::string bytes = std::move(it->bytes);
            inbox.erase(it);
            return bytes;
        }
        return std::nullopt;
    }
    bool has(game::protocol::Commands cmd) const {
        for (const Received& r : inbox)
            if (r.cmd == cmd) return true;
        return false;
    }

    std::deque<Received> inbox;
    std::int64_t id = 0;  // the account, once logged in

private:
    ENetHost* host_ = nullptr;
    std::map<Link, ENetPeer*> peers_;
    std::set<Link> upLinks_;
    std::int32_t seq_ = 0;
};

}  // namespace devserver
