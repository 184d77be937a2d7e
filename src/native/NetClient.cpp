#include "native/NetClient.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Frame layout (little endian): kind, flags, then for a message the command, the user id, the send
// time when flagged, and the payload; a hello carries the sender's peer type.
enum : unsigned char { kFrameMessage = 0, kFrameHello = 1 };
enum : unsigned char { kFlagTimestamp = 1 };
constexpr std::size_t kMessageHeader = 2 + 4 + 8;
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
// Disconnect codes: 0 is what ENet reports for a time-out.
enum : enet_uint32 { kCodeSilence = 0, kCodeClosed = 1, kCodeRepeat = 2 };
// A listener's connections; the connections this end dials (a client's login, logic and room servers
// and the other clients it talks to directly) are far fewer.
constexpr std::size_t kMaxPeers = 256;
constexpr std::size_t kMaxClientPeers = 64;
// ENet walks every slot of a host, used or not, each time it sends or serves it (and so does dueOf): a
// host shows ENet this many of its slots at first and twice as many whenever a new connection would find
// none of them free (see openSlot).
constexpr std::size_t kFirstSlots = 8;
// What each descriptor of the service thread's epoll set stands for; listener i is kFirstListenerTag + i.
enum : std::uint32_t { kWakeTag = 0, kResendTag = 1, kClientTag = 2, kFirstListenerTag = 3 };
// The longest the service thread sleeps with nothing due; ENet's own timers are looked up each time.
constexpr enet_uint32 kMaxSleepMs = 1000;
// While one host keeps the service thread busy, the others are still served this often.
constexpr enet_uint32 kIdleMs = 5;
constexpr long long kHelloWaitMs = 5000;
// How often the round trips that ping() answers are brought up to date.
constexpr long long kRttEveryMs = 100;
// An attempt whose remote end has not answered the handshake by then fails, so that a dead address is
// reported in seconds and the caller's next attempt follows (ENet itself would wait up to half a minute).
constexpr long long kConnectWaitMs = 8000;
// A frame the library cannot read is dropped with a line naming its sender; a flood of them prints at most
// this many lines a second per connection, and the next line counts the ones left unsaid.
constexpr int kDropLinesPerSecond = 10;

// Makes sure ENet finds a free slot among those of `host` it is shown, showing it more of the `capacity`
// slots enet_host_create set up when none is free. ENet takes a slot only for a connection it dials or
// one that a connect request opens, and it never looks past peerCount: the slots beyond stay as
// enet_host_create left them until they are shown.
void openSlot(ENetHost* host, std::size_t capacity) {
    for (const ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer)
        if (peer->state == ENET_PEER_STATE_DISCONNECTED) return;
    host->peerCount = std::min(capacity, host->peerCount * 2);
}

// A host of `capacity` slots that shows ENet kFirstSlots of them.
ENetHost* createHost(const ENetAddress* address, std::size_t capacity) {
    ENetHost* host = enet_host_create(address, capacity, 2, 0, 0);
    if (host) host->peerCount = std::min(capacity, kFirstSlots);
    return host;
}

// A datagram that no connection sent yet: a connect request, which takes a free slot.
bool opensConnection(const ENetHost* host) {
    if (host->receivedDataLength < sizeof(enet_uint16)) return false;
    const auto* bytes = static_cast<const unsigned char*>(host->receivedData);
    const unsigned peerId =
        static_cast<unsigned>(bytes[0] << 8 | bytes[1]) &
        ~static_cast<unsigned>(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    return peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

template <class T>
void putLe(std::vector<unsigned char>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
template <class T>
void putLe(unsigned char* out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}
template <class T>
T getLe(const unsigned char* in) {
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(in[i]) << (8 * i);
    return static_cast<T>(value);
}

std::string addressText(const ENetAddress& address) {
    char text[64] = {};
    if (enet_address_get_host_ip(&address, text, sizeof text) != 0) return {};
    return text;
}

enum class LinkState { Connecting, AwaitingHello, Up, Closing };

struct Link {
    long long netId = 0;
    ENetPeer* peer = nullptr;
    bool outgoing = false;
    LinkState state = LinkState::Connecting;
    bool notifyClose = false;
    std::string host;  // as dialled (outgoing) or the remote address (incoming)
    int port = 0;
    // ms: a remote end that does not answer the handshake, or never announces its type, is not reached
    long long deadline = 0;
    long long dropWindowMs = 0;  // when the current second of dropped-frame lines began
    int dropLines = 0, dropsUnsaid = 0;
};

// When the peers of one host next need the service thread (ENet time), kept from one wait to the next:
// ENet changes a host's peers only inside calls on that host, so it is worked out again only once the
// host has been served or sent on since.
struct HostDue {
    bool stale = true;
    bool any = false;  // some peer needs it at `at`
    enet_uint32 at = 0;
};

struct Listener {
    ENetHost* host = nullptr;
    HostDue due;
    int peerType = 0;
    std::string address;
    int port = 0;
};

// The running library: the ENet hosts live on the service thread only; other threads hand it work
// through `commands`. The round-trip table is the one thing read from outside.
class NetService {
public:
    explicit NetService(const NetCallbacks& callbacks) : callbacks_(callbacks) {}
    ~NetService() {
        for (const int fd : {wake_, resendTimer_, poller_})
            if (fd >= 0) ::close(fd);
    }

    bool start() {
        wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        resendTimer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        poller_ = ::epoll_create1(EPOLL_CLOEXEC);
        if (wake_ < 0 || resendTimer_ < 0 || poller_ < 0) return false;
        client_ = createHost(nullptr, kMaxClientPeers);
        if (!client_) return false;
        client_->intercept = intercept;
        if (!watch(wake_, kWakeTag) || !watch(resendTimer_, kResendTag) ||
            !watch(client_->socket, kClientTag))
            return false;
        thread_ = std::thread([this] { run(); });
        return true;
    }

    // Wakes the service thread only when it waits for its sockets: at work, it looks at the commands
    // before it waits again.
    void post(std::function<void()> command) {
        bool waiting = false;
        {
            std::lock_guard lock(mutex_);
            commands_.push_back(std::move(command));
            waiting = waiting_;
        }
        if (waiting) wake();
    }

    void wake() {
        const std::uint64_t one = 1;  // a counter that cannot take more is awake already
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

    // Sends at once, without waking the service thread: from another thread while the service thread
    // waits for its sockets, and from a callback while it serves a host (a reply leaves at once). Behind
    // commands still queued (which keep their order and run there), from the service thread's commands,
    // or while the service thread is at work (it is awake and takes the command on its next round,
    // sooner than a wait for the hosts would end), it goes the way of every other command.
    void sendNow(long long netId, long long uid, int cmd, const unsigned char* body, std::size_t size,
                 bool reliable, bool timestamp) {
        const bool onService = std::this_thread::get_id() == serviceThread_.load();
        std::unique_lock host(hostLock_, std::defer_lock);
        if (!onService) host.try_lock();
        if (onService ? serving_ : host.owns_lock()) {
            bool queued = false;
            {
                std::lock_guard lock(mutex_);
                queued = !commands_.empty();
            }
            if (!queued && running_) {
                send(netId, uid, cmd, body, size, reliable, timestamp);
                flushPeerOf(netId);
                // A resend falls due sooner than the sleeping service thread means to look.
                if (!onService && reliable) wakeForResend(netId);
                return;
            }
        }
        post([this, netId, uid, cmd, copy = std::vector<unsigned char>(body, body + size), reliable,
              timestamp] { send(netId, uid, cmd, copy.data(), copy.size(), reliable, timestamp); });
    }

    // Runs `command` on the service thread and waits for its result.
    template <class R>
    R call(std::function<R()> command) {
        std::promise<R> result;
        auto future = result.get_future();
        post([&] { result.set_value(command()); });
        return future.get();
    }

    void stop(int reason) {
        post([this, reason] {
            stopReason_ = reason;
            running_ = false;
        });
        if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) thread_.join();
    }

    int ping(long long netId) {
        std::lock_guard lock(mutex_);
        const auto it = rtt_.find(netId);
        return it == rtt_.end() ? -1 : it->second;
    }

    // Service-thread operations.
    void connect(const std::string& host, int port) {
        for (auto& [id, link] : links_) {
            if (link.outgoing && link.state == LinkState::Up && link.host == host && link.port == port) {
                if (callbacks_.onAlreadyConnected) callbacks_.onAlreadyConnected(id, host.c_str(), port);
                return;
            }
        }
        ENetAddress address{};
        ENetPeer* peer = nullptr;
        if (port > 0 && port <= 65535 && enet_address_set_host(&address, host.c_str()) == 0) {
            address.port = static_cast<enet_uint16>(port);
            openSlot(client_, kMaxClientPeers);
            peer = enet_host_connect(client_, &address, 2, NET_PEER_TYPE_CLIENT);
        }
        if (!peer) {
            if (callbacks_.onConnectionFail) callbacks_.onConnectionFail(host.c_str(), port);
            return;
        }
        applyTimeout(peer);
        Link& link = add(peer, true);
        link.host = host;
        link.port = port;
        link.deadline = nowMs() + waitMs(kConnectWaitMs);
    }

    void close(long long netId, bool notify, enet_uint32 code = kCodeClosed) {
        const auto it = links_.find(netId);
        if (it == links_.end()) return;
        Link& link = it->second;
        if (link.state != LinkState::Up) {
            ENetPeer* peer = link.peer;
            forget(link);
            enet_peer_reset(peer);  // an attempt in progress ends quietly
            return;
        }
        link.state = LinkState::Closing;
        link.notifyClose = notify;
        enet_peer_disconnect(link.peer, code);
    }

    void send(long long netId, long long uid, int cmd, const unsigned char* body, std::size_t size,
              bool reliable, bool timestamp) {
        const auto it = links_.find(netId);
        if (it == links_.end() || it->second.state != LinkState::Up) return;
        // The frame is written straight into the packet's own bytes.
        const std::size_t header = kMessageHeader + (timestamp ? 8 : 0);
        ENetPacket* packet =
            enet_packet_create(nullptr, header + size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (!packet) return;
        unsigned char* out = packet->data;
        out[0] = kFrameMessage;
        out[1] = timestamp ? kFlagTimestamp : 0;
        putLe<std::int32_t>(out + 2, cmd);
        putLe<std::int64_t>(out + 6, uid);
        if (timestamp) putLe<std::int64_t>(out + kMessageHeader, nowMs());
        if (size > 0) std::memcpy(out + header, body, size);
        touch(it->second.peer->host);
        if (enet_peer_send(it->second.peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
            enet_packet_destroy(packet);
    }

    void flushPeerOf(long long netId) {
        if (const auto it = links_.find(netId); it != links_.end()) enet_host_flush(it->second.peer->host);
    }

    int listen(const std::string& host, int port, int peerType) {
        ENetAddress address{};
        if (port < 0 || port > 65535 || enet_address_set_host(&address, host.c_str()) != 0) return -1;
        address.port = static_cast<enet_uint16>(port);
        ENetHost* server = createHost(&address, kMaxPeers);
        if (!server) return -1;
        ENetAddress bound{};
        if (enet_socket_get_address(server->socket, &bound) != 0) {
            enet_host_destroy(server);
            return -1;
        }
        server->intercept = intercept;
        if (!watch(server->socket, kFirstListenerTag + static_cast<std::uint32_t>(listeners_.size()))) {
            enet_host_destroy(server);
            return -1;
        }
        listeners_.push_back({server, {}, peerType, host, bound.port});
        return bound.port;
    }

    // Silences one connection for `ms`: what its remote end sends to that host is dropped (new
    // connection attempts from it too), and what is sent to it goes to a sink socket. False when there
    // is no such connection.
    bool blackout(long long netId, int ms) {
        const auto it = links_.find(netId);
        if (it == links_.end() || ms <= 0 || !openSink()) return false;
        ENetPeer* peer = it->second.peer;
        const long long until = nowMs() + ms;
        const auto same = [&](const Blackout& b) { return b.netId == netId; };
        const auto old = std::find_if(blackouts_.begin(), blackouts_.end(), same);
        if (old != blackouts_.end()) {
            old->until = std::max(old->until, until);
            return true;
        }
        blackouts_.push_back({netId, peer, peer->host, peer->address, until});
        peer->address = sinkAddress_;
        return true;
    }

    std::atomic<int> timeoutMs{0};

private:
    struct Blackout {
        long long netId;
        ENetPeer* peer;
        ENetHost* host;
        ENetAddress remote;  // the connection's real address, given back when the time is up
        long long until;     // ms
    };

    // Every datagram a host reads passes here first (on the service thread): one from a connection that is
    // blacked out is dropped, and a connect request finds a free slot among those shown to ENet.
    static int intercept(ENetHost* host, ENetEvent*) {
        NetService* self = tServing;
        if (!self) return 0;
        if (self->blackedOut(host)) return 1;
        if (opensConnection(host)) openSlot(host, host == self->client_ ? kMaxClientPeers : kMaxPeers);
        return 0;
    }

    bool blackedOut(const ENetHost* host) const {
        if (blackouts_.empty()) return false;
        const long long now = nowMs();
        for (const Blackout& b : blackouts_)
            if (b.host == host && now < b.until && b.remote.host == host->receivedAddress.host &&
                b.remote.port == host->receivedAddress.port)
                return true;
        return false;
    }

    bool watch(int fd, std::uint32_t tag) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u32 = tag;
        return ::epoll_ctl(poller_, EPOLL_CTL_ADD, fd, &event) == 0;
    }

    bool openSink() {
        if (sink_ != ENET_SOCKET_NULL) return true;
        sink_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (sink_ == ENET_SOCKET_NULL) return false;
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        if (enet_socket_bind(sink_, &address) != 0 || enet_socket_get_address(sink_, &sinkAddress_) != 0) {
            enet_socket_destroy(sink_);
            sink_ = ENET_SOCKET_NULL;
            return false;
        }
        return true;
    }

    // A connection whose silence is over talks to its real address again, if it is still there.
    void endBlackouts(long long now) {
        for (auto it = blackouts_.begin(); it != blackouts_.end();) {
            if (now < it->until) {
                ++it;
                continue;
            }
            const auto link = links_.find(it->netId);
            if (link != links_.end() && link->second.peer == it->peer) it->peer->address = it->remote;
            it = blackouts_.erase(it);
        }
    }

    // Sleeps until a socket, the wake-up counter or the resend timer has something (one epoll set, kept
    // from wait to wait), or until the next of ENet's timers (resends, pings, time-outs) or a handshake's
    // deadline falls due.
    void run() {
        serviceThread_ = std::this_thread::get_id();
        tServing = this;
        std::unique_lock host(hostLock_);
        std::vector<epoll_event> events;
        std::vector<unsigned char> readable;  // by tag
        while (running_) {
            enet_uint32 now = enet_time_get();
            const enet_uint32 sleep = sleepMs(now);
            wakeAt_ = now + sleep;
            bool idle = false;
            {
                std::lock_guard lock(mutex_);
                idle = waiting_ = commands_.empty();
            }
            events.resize(kFirstListenerTag + listeners_.size());
            readable.assign(events.size(), 0);
            int ready = 0;  // with commands queued, straight on to them
            if (idle) {
                host.unlock();  // senders on other threads use the hosts meanwhile
                ready = ::epoll_wait(poller_, events.data(), static_cast<int>(events.size()),
                                     static_cast<int>(sleep));
                host.lock();
            }
            for (int i = 0; i < ready; ++i)
                if (events[i].data.u32 < readable.size()) readable[events[i].data.u32] = 1;
            // A listener opened by this round's commands was not waited for: the commands serve every host.
            const auto isReadable = [&](std::uint32_t tag) {
                return ready < 0 || (ready > 0 && tag < readable.size() && readable[tag] != 0);
            };
            if (isReadable(kWakeTag)) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
            }
            if (isReadable(kResendTag)) {  // gone off: the hosts are served below
                std::uint64_t count = 0;
                if (::read(resendTimer_, &count, sizeof count) == sizeof count) resendTimerSet_ = false;
            }
            std::vector<std::function<void()>> work;
            {
                std::lock_guard lock(mutex_);
                waiting_ = false;
                work.swap(commands_);
            }
            for (auto& command : work) command();
            if (!running_) break;
            // Every host on a timer (its own or the resend timer), at least every kIdleMs, and after
            // commands (they may have queued packets); in between only those with something to read.
            now = enet_time_get();
            const bool all = ready <= 0 || isReadable(kResendTag) || !work.empty() ||
                             ENET_TIME_DIFFERENCE(now, allServed_) >= kIdleMs;
            if (all) allServed_ = now;
            if (all || isReadable(kClientTag)) serviceHost(client_, nullptr);
            for (std::size_t i = 0; i < listeners_.size(); ++i)
                if (all || isReadable(kFirstListenerTag + static_cast<std::uint32_t>(i)))
                    serviceHost(listeners_[i].host, &listeners_[i]);
            const long long wallNow = nowMs();
            updateRtt(wallNow);
            dropSilentHandshakes(wallNow);
            if (!blackouts_.empty()) endBlackouts(wallNow);
        }
        shutdown();
    }

    // How long nothing needs the service thread: until the earliest resend or time-out check of a peer
    // with reliable data unacknowledged, keep-alive ping of a quiet peer, or handshake deadline.
    enet_uint32 sleepMs(enet_uint32 now) {
        enet_uint32 sleep = kMaxSleepMs;
        const auto due = [&](ENetHost* host, HostDue& next) {
            if (next.stale) next = dueOf(host, now);
            if (next.any) sleep = std::min(sleep, ENET_TIME_LESS(now, next.at) ? next.at - now : 0);
        };
        due(client_, clientDue_);
        for (Listener& listener : listeners_) due(listener.host, listener.due);
        long long wallNow = -1;  // looked up only with a handshake under way
        for (const long long id : dialled_) {
            const Link& link = links_.at(id);
            if (!handshaking(link)) continue;
            if (wallNow < 0) wallNow = nowMs();
            sleep = static_cast<enet_uint32>(
                std::clamp<long long>(link.deadline + 1 - wallNow, 0, static_cast<long long>(sleep)));
        }
        return sleep;
    }

    static HostDue dueOf(const ENetHost* host, enet_uint32 now) {
        HostDue next;
        next.stale = false;
        const auto due = [&](enet_uint32 at) {
            if (!next.any || ENET_TIME_LESS(at, next.at)) next.at = at;
            next.any = true;
        };
        for (const ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
            if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE)
                continue;
            if (!enet_list_empty(&peer->sentReliableCommands))
                due(peer->nextTimeout);
            else if (!enet_list_empty(&peer->outgoingCommands))
                due(now + 1);  // held back by ENet: tried again shortly
            else if (peer->state == ENET_PEER_STATE_CONNECTED)
                due(peer->lastReceiveTime + peer->pingInterval);
        }
        return next;
    }

    // Whatever ENet was asked to do on `host` may have changed when its peers need the service thread.
    void touch(const ENetHost* host) {
        if (host == client_) {
            clientDue_.stale = true;
            return;
        }
        for (Listener& listener : listeners_)
            if (listener.host == host) listener.due.stale = true;
    }

    // Sets the resend timer when the peer of `netId` has a resend due before the sleeping service thread
    // means to look: a timer, not the wake-up counter, since the acknowledgement mostly comes first. A
    // timer that goes off by then already is left as it is, and one no longer needed is left to go off
    // (the service thread then looks at its hosts once): clearing and setting it again would cost a call
    // on nearly every send and every wake-up.
    void wakeForResend(long long netId) {
        const auto it = links_.find(netId);
        if (it == links_.end()) return;
        const ENetPeer* peer = it->second.peer;
        if (enet_list_empty(&peer->sentReliableCommands) || !ENET_TIME_LESS(peer->nextTimeout, wakeAt_))
            return;
        if (resendTimerSet_ && !ENET_TIME_LESS(peer->nextTimeout, resendAt_)) {
            wakeAt_ = resendAt_;
            return;
        }
        wakeAt_ = peer->nextTimeout;
        const enet_uint32 now = enet_time_get();
        const enet_uint32 ms = ENET_TIME_LESS(now, wakeAt_) ? wakeAt_ - now : 0;
        itimerspec due{};
        due.it_value.tv_sec = ms / 1000;
        due.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000 + 1;  // zero would disarm it
        if (::timerfd_settime(resendTimer_, 0, &due, nullptr) != 0) return;
        resendTimerSet_ = true;
        resendAt_ = wakeAt_;
    }

    void shutdown() {
        for (auto& [id, link] : links_) enet_peer_disconnect_now(link.peer, kCodeClosed);
        links_.clear();
        dialled_.clear();
        {
            std::lock_guard lock(mutex_);
            rtt_.clear();
        }
        for (const Listener& listener : listeners_) enet_host_destroy(listener.host);
        listeners_.clear();
        enet_host_destroy(client_);
        client_ = nullptr;
        blackouts_.clear();
        if (sink_ != ENET_SOCKET_NULL) enet_socket_destroy(sink_);
        sink_ = ENET_SOCKET_NULL;
        if (callbacks_.onStopNet) callbacks_.onStopNet(stopReason_);
    }

    // One pass of ENet over the host (its sends, resends and time-outs, and up to 256 datagrams read),
    // then every event that pass queued, without reading the socket again: whatever arrives meanwhile
    // keeps the socket readable for the next wait, which then returns at once. A pass that hands over
    // messages only has sent everything before it returns them (what the callbacks send leaves at once);
    // a connection that comes up (its hello) or goes, or a failing pass, may leave something to flush.
    void serviceHost(ENetHost* host, const Listener* listener) {
        serving_ = true;
        touch(host);
        bool flush = false;
        ENetEvent event;
        int got = enet_host_service(host, &event, 0);
        for (; got > 0; got = enet_host_check_events(host, &event)) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    onConnect(event, listener);
                    flush = true;
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    onReceive(event);
                    enet_packet_destroy(event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    onDisconnect(event);
                    flush = true;
                    break;
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        serving_ = false;
        if (flush || got < 0) enet_host_flush(host);
    }

    // An incoming connection reports the remote address as private and the listening address as public.
    void onConnect(const ENetEvent& event, const Listener* listener) {
        if (Link* link = find(event.peer)) {  // our own attempt: wait for the remote end's type
            link->state = LinkState::AwaitingHello;
            link->deadline = nowMs() + waitMs(kHelloWaitMs);
            return;
        }
        if (!listener) return;
        applyTimeout(event.peer);
        Link& link = add(event.peer, false);
        link.host = addressText(event.peer->address);
        link.port = event.peer->address.port;
        link.state = LinkState::Up;
        rttDue_ = true;
        std::vector<unsigned char> hello{kFrameHello, 0};
        putLe<std::int32_t>(hello, listener->peerType);
        enet_peer_send(event.peer, kReliableChannel,
                       enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
        if (callbacks_.onNewConnnection)
            callbacks_.onNewConnnection(static_cast<int>(event.data), link.netId, link.netId,
                                        link.host.c_str(), link.port, listener->address.c_str(),
                                        listener->port);
    }

    static void dropped(Link& link, const ENetPeer* peer, std::size_t size, const char* why) {
        const long long now = nowMs();
        if (now - link.dropWindowMs >= 1000) {
            link.dropWindowMs = now;
            link.dropLines = 0;
        }
        if (link.dropLines >= kDropLinesPerSecond) {
            ++link.dropsUnsaid;
            return;
        }
        ++link.dropLines;
        std::fprintf(stderr, "client: dropped a frame of %zu bytes from %s:%u: %s", size,
                     addressText(peer->address).c_str(), static_cast<unsigned>(peer->address.port), why);
        if (link.dropsUnsaid > 0) std::fprintf(stderr, " (and %d more before it)", link.dropsUnsaid);
        std::fputc('\n', stderr);
        link.dropsUnsaid = 0;
    }

    void onReceive(const ENetEvent& event) {
        Link* link = find(event.peer);
        const unsigned char* bytes = event.packet->data;
        const std::size_t size = event.packet->dataLength;
        if (!link) return;
        if (size < 2) return dropped(*link, event.peer, size, "shorter than a frame's kind and flags");
        if (bytes[0] == kFrameHello) {
            if (size < 6) return dropped(*link, event.peer, size, "a hello cut short");
            if (link->state != LinkState::AwaitingHello) return;
            link->state = LinkState::Up;
            rttDue_ = true;
            const std::string ip = addressText(event.peer->address);
            if (callbacks_.onNewConnnection)
                callbacks_.onNewConnnection(getLe<std::int32_t>(bytes + 2), link->netId, link->netId,
                                            ip.c_str(), event.peer->address.port, link->host.c_str(),
                                            link->port);
            return;
        }
        const bool timestamp = (bytes[1] & kFlagTimestamp) != 0;
        const std::size_t header = kMessageHeader + (timestamp ? 8 : 0);
        if (bytes[0] != kFrameMessage) return dropped(*link, event.peer, size, "a frame of an unknown kind");
        if (size < header) return dropped(*link, event.peer, size, "a message header cut short");
        if (link->state != LinkState::Up) return;
        const long long occurred = timestamp ? getLe<std::int64_t>(bytes + kMessageHeader) : 0;
        if (callbacks_.onMessage)
            callbacks_.onMessage(link->netId, getLe<std::int64_t>(bytes + 6), getLe<std::int32_t>(bytes + 2),
                                 bytes + header, static_cast<int>(size - header), occurred, nowMs());
    }

    void onDisconnect(const ENetEvent& event) {
        Link* link = find(event.peer);
        if (!link) return;
        const Link gone = *link;
        forget(*link);
        if (gone.state == LinkState::Connecting || gone.state == LinkState::AwaitingHello) {
            if (gone.outgoing && callbacks_.onConnectionFail)
                callbacks_.onConnectionFail(gone.host.c_str(), gone.port);
            return;
        }
        if (gone.state == LinkState::Closing && !gone.notifyClose) return;
        const char* reason = gone.state == LinkState::Closing ? "closed"
                             : event.data == kCodeSilence     ? "disconnect_silence"
                             : event.data == kCodeRepeat      ? "repeat"
                                                              : "closed";
        if (callbacks_.onDisconnect) callbacks_.onDisconnect(gone.netId, reason);
    }

    // How long a handshake step may take: the update time-out when one is set, else `fallback`.
    long long waitMs(long long fallback) const {
        const int ms = timeoutMs.load();
        return ms > 0 ? ms : fallback;
    }

    void applyTimeout(ENetPeer* peer) {
        const int ms = timeoutMs.load();
        if (ms > 0) enet_peer_timeout(peer, 0, static_cast<enet_uint32>(ms), static_cast<enet_uint32>(ms));
    }

    Link& add(ENetPeer* peer, bool outgoing) {
        const long long netId = nextNetId_++;
        peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(netId));
        Link& link = links_[netId];
        link.netId = netId;
        link.peer = peer;
        link.outgoing = outgoing;
        if (outgoing) dialled_.insert(netId);
        return link;
    }

    Link* find(ENetPeer* peer) {
        const auto it = links_.find(static_cast<long long>(reinterpret_cast<std::intptr_t>(peer->data)));
        return it == links_.end() || it->second.peer != peer ? nullptr : &it->second;
    }

    void forget(Link& link) {
        link.peer->data = nullptr;
        std::lock_guard lock(mutex_);
        rtt_.erase(link.netId);
        dialled_.erase(link.netId);
        links_.erase(link.netId);
    }

    static bool handshaking(const Link& link) {
        return link.outgoing &&
               (link.state == LinkState::Connecting || link.state == LinkState::AwaitingHello);
    }

    void dropSilentHandshakes(long long now) {
        std::vector<Link> failed;
        for (const long long id : dialled_)
            if (const Link& link = links_.at(id); handshaking(link) && now > link.deadline)
                failed.push_back(link);
        for (Link& link : failed) {
            ENetPeer* peer = link.peer;
            forget(links_.at(link.netId));
            touch(peer->host);
            enet_peer_reset(peer);
            if (callbacks_.onConnectionFail) callbacks_.onConnectionFail(link.host.c_str(), link.port);
        }
    }

    // Every link's round trip, for ping(): a pass over all of them, so at most every kRttEveryMs, and at
    // once when a link has come up.
    void updateRtt(long long now) {
        if (!rttDue_ && now - rttAt_ < kRttEveryMs) return;
        rttDue_ = false;
        rttAt_ = now;
        std::lock_guard lock(mutex_);
        for (const auto& [id, link] : links_)
            if (link.state == LinkState::Up) rtt_[id] = static_cast<int>(link.peer->roundTripTime);
    }

    NetCallbacks callbacks_;
    ENetHost* client_ = nullptr;
    HostDue clientDue_;
    std::vector<Listener> listeners_;
    std::map<long long, Link> links_;
    long long nextNetId_ = 1;
    bool running_ = true;
    int stopReason_ = 0;
    enet_uint32 allServed_ = 0;  // ENet time of the last round that served every host
    std::thread thread_;
    std::atomic<std::thread::id> serviceThread_{};
    std::mutex mutex_;
    // Held by the service thread except while it waits for its sockets: whoever holds it owns the hosts,
    // the links and the running flag.
    std::mutex hostLock_;
    enet_uint32 wakeAt_ = 0;  // when the service thread means to look again (ENet time), under hostLock_
    bool serving_ = false;    // the service thread is inside serviceHost (its callbacks may send at once)
    bool waiting_ = false;    // the service thread waits for its sockets (or is about to), under mutex_
    int wake_ = -1;           // an eventfd: commands for the waiting service thread
    int resendTimer_ = -1;    // a timerfd the service thread watches with its sockets
    int poller_ = -1;         // the epoll set of both, the client socket and the listeners' sockets
    bool resendTimerSet_ = false;  // set and not yet gone off, under hostLock_
    enet_uint32 resendAt_ = 0;     // when it goes off (ENet time), under hostLock_
    std::vector<std::function<void()>> commands_;
    std::map<long long, int> rtt_;
    long long rttAt_ = 0;  // ms: the last update of rtt_
    bool rttDue_ = false;  // a link came up since
    // The links this end dialled, the only ones that wait on a handshake: the service thread looks at
    // their deadlines at every wake, which must not cost a pass over every server link.
    std::set<long long> dialled_;
    std::vector<Blackout> blackouts_;  // service thread only
    ENetSocket sink_ = ENET_SOCKET_NULL;
    ENetAddress sinkAddress_{};
    static inline thread_local NetService* tServing = nullptr;
};

std::mutex g_lifecycle;
std::unique_ptr<NetService> g_service;
std::atomic<int> g_timeoutMs{0};
long long g_startCount = 0;

NetService* service() {
    std::lock_guard lock(g_lifecycle);
    return g_service.get();
}

}  // namespace

extern "C" {

long long startNet(NetOnNewConnection onNewConnnection, NetOnConnectionFail onConnectionFail,
                   NetOnMessage onMessage, NetOnDisconnect onDisconnect,
                   NetOnAlreadyConnected onAlreadyConnected, NetOnPong onPong,
                   NetOnPunchSuccess onPunchSuccess, NetOnPunchFail onPunchFail,
                   NetOnPunchOtherFail onPunchOtherFail, NetOnNetUpdate onNetUpdate, NetOnStopNet onStopNet,
                   const char*, int, int) {
    static const bool initialised = enet_initialize() == 0;
    std::lock_guard lock(g_lifecycle);
    if (!initialised || g_service) return -1;
    const NetCallbacks callbacks{onNewConnnection,   onConnectionFail, onMessage,      onDisconnect,
                                 onAlreadyConnected, onPong,           onPunchSuccess, onPunchFail,
                                 onPunchOtherFail,   onNetUpdate,      onStopNet};
    auto started = std::make_unique<NetService>(callbacks);
    started->timeoutMs = g_timeoutMs.load();
    if (!started->start()) return -1;
    g_service = std::move(started);
    return ++g_startCount;
}

void connectTo(const char* host, int port) {
    NetService* net = service();
    if (!net) return;
    std::string text = host ? host : "";
    net->post([net, text, port] { net->connect(text, port); });
}

void closeConnection(long long peerNetId, int notify) {
    if (NetService* net = service())
        net->post([net, peerNetId, notify] { net->close(peerNetId, notify != 0); });
}

void kickConnection(long long peerNetId) {
    if (NetService* net = service())
        net->post([net, peerNetId] { net->close(peerNetId, false, kCodeRepeat); });
}

void shutdownNet(int stopReason) {
    std::unique_ptr<NetService> stopping;
    {
        std::lock_guard lock(g_lifecycle);
        stopping = std::move(g_service);
    }
    if (stopping) stopping->stop(stopReason);
}

void sendMsg(long long toPeerNetId, long long uid, int cmd, const unsigned char* data, int dataLength,
             int reliable, int, int useTimestamp) {
    NetService* net = service();
    if (!net || dataLength < 0 || (dataLength > 0 && !data)) return;
    net->sendNow(toPeerNetId, uid, cmd, data, static_cast<std::size_t>(dataLength), reliable != 0,
                 useTimestamp != 0);
}

int getAveragePing(long long peerNetId) {
    NetService* net = service();
    return net ? net->ping(peerNetId) : -1;
}

void setUpdateTimeout(int milliseconds) {
    g_timeoutMs = milliseconds > 0 ? milliseconds : 0;
    if (NetService* net = service()) net->timeoutMs = g_timeoutMs.load();
}

int getUpdateTimeout(void) {
    return g_timeoutMs.load();
}

int blackoutConnection(long long peerNetId, int milliseconds) {
    NetService* net = service();
    if (!net) return 0;
    return net->call<bool>([net, peerNetId, milliseconds] { return net->blackout(peerNetId, milliseconds); })
               ? 1
               : 0;
}

int listenOn(const char* host, int port, int peerType) {
    NetService* net = service();
    if (!net || !host) return -1;
    std::string text = host;
    return net->call<int>([net, text, port, peerType] { return net->listen(text, port, peerType); });
}

}  // extern "C"
