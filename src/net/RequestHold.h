#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

namespace game::protocol {
enum class Commands : std::int32_t;
}

namespace game {

// The target of a request to several at once: their ids in order, comma-separated.
template <class Ids>
std::string holdTarget(const Ids& ids) {
    std::string target;
    for (const auto& id : ids) {
        if (!target.empty()) target += ',';
        if constexpr (std::is_convertible_v<decltype(id), std::string_view>)
            target += id;
        else
            target += std::to_string(id);
    }
    return target;
}

// One request per press: a request that a press sends is held, per command and per target (a player, a
// day; empty where the command has one target), until its answer or refusal arrives, until the response
// wait time has passed without one, or until the connection it went out on is made again (a reply lost
// with the old connection never comes). The network service owns one and releases it; senders only take.
class RequestHold {
public:
    // True when a request of this kind may go now; it is then held from `now`. A hold older than
    // `waitSeconds` has lapsed and is taken anew.
    bool take(protocol::Commands cmd, std::string_view target, double now, double waitSeconds);
    bool held(protocol::Commands cmd, std::string_view target, double now, double waitSeconds) const;
    // A message of the command arrived: it answers the oldest request of that command still held, as the
    // server answers a connection's requests in order.
    void answered(protocol::Commands cmd);
    // Ends the hold of a request answered on another command (a broadcast) or never sent.
    void release(protocol::Commands cmd, std::string_view target);
    // Ends the holds of every command `onPeer` says went out on a connection made again.
    template <class OnPeer>
    void releaseWhere(OnPeer&& onPeer) {
        std::erase_if(holds_, [&](const Entry& e) { return onPeer(e.cmd); });
    }
    void clear() { holds_.clear(); }
    std::size_t size() const { return holds_.size(); }

private:
    struct Entry {
        protocol::Commands cmd;
        std::string target;
        double since;
    };
    std::deque<Entry> holds_;  // in sending order
};

}  // namespace game
