#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "FrameCodec.h"

namespace devserver {

// The three servers of the development server, one port each.
enum class Role { Login, Logic, Room };
const char* roleName(Role role);

struct Ports {
    int login = 0;
    int logic = 0;
    int room = 0;
};

// One client connection.
struct Session {
    std::int64_t netId = 0;
    Role role = Role::Logic;
    std::string address;  // remote host:port
};

// The development server's transport: the native library listening on the three ports, the library's
// callbacks handed to the thread that pumps (or, once handleOnArrival is on, handled on the library's
// thread while no other thread holds the servers), every frame decoded, and a handler table per port and
// command. A command without a handler is answered with kCodeNotHandled.
class DevServer {
public:
    using Handler = std::function<void(DevServer& server, const Session& session, const DecodedFrame& frame)>;
    using ConnectionHandler = std::function<void(DevServer& server, const Session& session)>;
    static constexpr std::int32_t kCodeNotHandled = 404;

    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Starts the library and listens; the bound ports, or nothing (logged) when it cannot.
    std::optional<Ports> start(const std::string& host, const Ports& requested);
    // `enveloped`: the request carries its RequestBase (some login and logic requests do not).
    void setHandler(Role role, Commands cmd, Handler handler, bool enveloped = true);
    // Told of each new connection to, and each loss of a connection from, the port of `role`.
    void setConnectHandler(Role role, ConnectionHandler handler);
    void setGoneHandler(Role role, ConnectionHandler handler);
    const Session* session(std::int64_t netId) const;
    // The connection to the port of `role` that comes from `address` (host:port); a client's connections
    // all leave from one socket, so this finds a player's other connection.
    const Session* sessionFrom(Role role, const std::string& address) const;
    // Handles what has arrived, waiting up to `waitMs` for something to arrive or for wake().
    void pump(int waitMs);
    // From now on each arrival is handled at once on the library's thread, so that its reply leaves in
    // the same round, unless another thread holds the servers (hold()): then it waits for pump().
    // `afterArrival` runs after each arrival handled there. Off by default, for those who look at the
    // servers' state from their own thread between pumps.
    void handleOnArrival(std::function<void()> afterArrival);
    // Back to handling arrivals in pump() only; returns once none is handled elsewhere.
    void handleInPump();
    // Keeps arrivals from being handled on the library's thread while the caller works on the servers.
    [[nodiscard]] std::unique_lock<std::mutex> hold() { return std::unique_lock(serving_); }
    // Ends the wait of pump at once; any thread.
    void wake();
    void stop();

    void send(const Session& session, Commands cmd, const std::string& body, bool reliable = true);
    void replyCode(const Session& session, const DecodedFrame& frame, std::int32_t code);
    // Closes a connection so that the client reads it as its login taken over ("repeat").
    void kick(std::int64_t netId);
    // Silences a connection both ways for `ms` (an outage); false for an unknown connection.
    bool blackout(std::int64_t netId, int ms);

private:
    struct Connected {
        std::int64_t netId;
        std::string remote;
        int localPort;
    };
    struct Received {
        std::int64_t netId;
        std::int32_t cmd;
        std::string bytes;
    };
    struct Gone {
        std::int64_t netId;
        std::string reason;
    };
    using Record = std::variant<Connected, Received, Gone>;

    static void onNewConnection(int type, long long, long long netId, const char* privateIp, int privatePort,
                                const char* publicIp, int publicPort);
    static void onMessage(long long from, long long uid, int cmd, const unsigned char* data, int dataLen,
                          long long occurredTime, long long currentTime);
    static void onDisconnect(long long netId, const char* reason);
    void arrive(Record record);
    void push(Record record);
    // Under serving_: what was queued, in order, then `next`.
    void handleQueued(const Record* next = nullptr);
    void dispatch(const Record& record);
    void handle(const Received& received);
    void notify(const std::map<Role, ConnectionHandler>& handlers, const Session& session);

    static inline DevServer* instance_ = nullptr;
    std::mutex serving_;  // whoever handles arrivals or works on the servers; taken before lock_
    std::atomic<bool> onArrival_{false};
    std::function<void()> afterArrival_;
    std::mutex lock_;
    std::condition_variable arrived_;
    std::vector<Record> records_;
    bool woken_ = false;
    Ports ports_;
    bool started_ = false;
    std::map<std::int64_t, Session> sessions_;
    std::map<std::pair<Role, Commands>, Handler> handlers_;
    std::set<std::pair<Role, Commands>> bare_;
    std::map<Role, ConnectionHandler> connectHandlers_;
    std::map<Role, ConnectionHandler> goneHandlers_;
};

// A handler that calls a member function of one of the servers.
template <class Server>
DevServer::Handler handlerOf(Server* self,
                             void (Server::*method)(DevServer&, const Session&, const DecodedFrame&)) {
    return [self, method](DevServer& server, const Session& session, const DecodedFrame& frame) {
        (self->*method)(server, session, frame);
    };
}

}  // namespace devserver
