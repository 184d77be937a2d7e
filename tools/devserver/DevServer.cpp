/*
 * Carries client traffic from the native library's callbacks to the registered handlers. Each
 * callback becomes a record that arrive either handles at once or queues for pump; both ways meet
 * in handleQueued, and dispatch then updates the session table and calls the handler for the role
 * and command. Sessions are changed under serving_, while lock_ covers just the queue and the wake
 * flag. Handlers therefore run with serving_ held and must not call pump, hold or anything else
 * that takes it.
 */
#include "DevServer.h"

#include <chrono>
#include <cstdio>

#include "base/Errors.h"
#include "native/NetClient.h"
#include "protocol/codec/ProtocolEnum.h"
#include "protocol/codec/commands.h"

namespace devserver {

namespace {

std::string commandName(Commands cmd) {
    const std::string_view name = game::protocol::enumName(cmd);
    return name.empty() ? "unknown" : std::string(name);
}

// Flushed line by line, so that the log shows up at once even when stdout is a pipe or a file.
void logLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

const char* roleName(Role role) {
    switch (role) {
        case Role::Login:
            return "login";
        case Role::Logic:
            return "logic";
        case Role::Room:
            return "room";
    }
    return "";
}

// The callbacks are static and get no context pointer, so they find their server through
// instance_; the one built last receives the events.
DevServer::DevServer() {
    instance_ = this;
}

DevServer::~DevServer() {
    stop();
    // Cleared only if it still points here, so that a server built later keeps its callbacks.
    if (instance_ == this) instance_ = nullptr;
}

std::optional<Ports> DevServer::start(const std::string& host, const Ports& requested) {
    if (startNet(onNewConnection, nullptr, onMessage, onDisconnect, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, "", 0, 1) <= 0) {
        logLine("tank-devserver: the native library does not start");
        return std::nullopt;
    }
    // Set before listening, because stop() does nothing without it and the failure path below
    // relies on stop() to shut the library down.
    started_ = true;
    ports_.login = listenOn(host.c_str(), requested.login, NET_PEER_TYPE_LOGIN);
    ports_.logic = listenOn(host.c_str(), requested.logic, NET_PEER_TYPE_LOGIC);
    ports_.room = listenOn(host.c_str(), requested.room, NET_PEER_TYPE_ROOM);
    // All three ports or none: a single negative result gives up the whole start.
    if (ports_.login < 0 || ports_.logic < 0 || ports_.room < 0) {
        logLine("tank-devserver: cannot listen on " + host + " with the ports asked for");
        stop();
        return std::nullopt;
    }
    return ports_;
}

void DevServer::stop() {
    if (!started_) return;
    started_ = false;
    shutdownNet(0);
}

// Registering a pair again replaces its handler, and bare_ is updated both ways so that the latest
// `enveloped` counts.
void DevServer::setHandler(Role role, Commands cmd, Handler handler, bool enveloped) {
    handlers_[{role, cmd}] = std::move(handler);
    if (enveloped) {
        bare_.erase({role, cmd});
    } else {
        bare_.insert({role, cmd});
    }
}

void DevServer::setConnectHandler(Role role, ConnectionHandler handler) {
    connectHandlers_[role] = std::move(handler);
}

void DevServer::setGoneHandler(Role role, ConnectionHandler handler) {
    goneHandlers_[role] = std::move(handler);
}

// The pointer is into the session map and holds until dispatch handles that connection's loss, so
// do not keep it across pumps.
const Session* DevServer::session(std::int64_t netId) const {
    const auto it = sessions_.find(netId);
    return it == sessions_.end() ? nullptr : &it->second;
}

const Session* DevServer::sessionFrom(Role role, const std::string& address) const {
    for (const auto& [id, session] : sessions_)
        if (session.role == role && session.address == address) return &session;
    return nullptr;
}

// The private address given here is taken as the remote end and the public port as the local one,
// from which dispatch tells the role.
void DevServer::onNewConnection(int type, long long, long long netId, const char* privateIp, int privatePort,
                                const char*, int publicPort) {
    if (instance_)
        instance_->arrive(Connected{
            netId, std::string(privateIp ? privateIp : "") + ":" + std::to_string(privatePort), publicPort});
}

// The bytes are copied because the record may wait in the queue after the callback has returned. A
// negative length counts as empty.
void DevServer::onMessage(long long from, long long, int cmd, const unsigned char* data, int dataLen,
                          long long, long long) {
    if (instance_)
        instance_->arrive(
            Received{from, cmd, std::string(reinterpret_cast<const char*>(data), dataLen > 0 ? dataLen : 0)});
}

void DevServer::onDisconnect(long long netId, const char* reason) {
    if (instance_) instance_->arrive(Gone{netId, reason ? reason : ""});
}

// Taking serving_ keeps any arrival from running afterArrival_ while it is replaced; the flag goes
// up last, once the callback is in place.
void DevServer::handleOnArrival(std::function<void()> afterArrival) {
    const auto held = hold();
    afterArrival_ = std::move(afterArrival);
    onArrival_ = true;
}

void DevServer::handleInPump() {
    // Waits for an arrival in progress to finish; one that comes later sees the flag down and
    // queues. serving_ is not recursive, so a handler must not call this.
    const auto held = hold();
    onArrival_ = false;
    afterArrival_ = nullptr;
}

void DevServer::arrive(Record record) {
    if (onArrival_) {
        // Only tries the lock, so the library's thread never waits for a pump or a held server;
        // when it fails, the record is queued.
        const std::unique_lock held(serving_, std::try_to_lock);
        if (held.owns_lock() && onArrival_) {  // still on: handleInPump may have come in between
            // Anything queued earlier goes first, which keeps a connection's messages in order
            // when the server was held for a while.
            handleQueued(&record);
            if (afterArrival_) afterArrival_();
            return;
        }
    }
    push(std::move(record));
}

void DevServer::push(Record record) {
    {
        std::lock_guard guard(lock_);
        records_.push_back(std::move(record));
    }
    arrived_.notify_one();
}

void DevServer::wake() {
    {
        std::lock_guard guard(lock_);
        // The flag stays up until a pump sees it, so a wake that comes before the wait is not
        // lost; several wakes before one pump count as one.
        woken_ = true;
    }
    arrived_.notify_one();
}

void DevServer::pump(int waitMs) {
    {
        std::unique_lock guard(lock_);
        arrived_.wait_for(guard, std::chrono::milliseconds(waitMs),
                          [this] { return woken_ || !records_.empty(); });
        // lock_ is released before hold() takes serving_. handleQueued takes them in the order
        // serving_, lock_, and the reverse here could deadlock.
        woken_ = false;
    }
    const auto held = hold();
    handleQueued();
}

void DevServer::handleQueued(const Record* next) {
    std::vector<Record> records;  // no allocation while nothing waits
    {
        std::lock_guard guard(lock_);
        // Takes the whole queue at once, so handlers run without lock_ and new arrivals can be
        // pushed meanwhile.
        records.swap(records_);
    }
    for (const Record& record : records) dispatch(record);
    if (next) dispatch(*next);
}

void DevServer::dispatch(const Record& record) {
    if (const auto* up = std::get_if<Connected>(&record)) {
        // A port that matches neither login nor room counts as logic.
        const Role role = up->localPort == ports_.login  ? Role::Login
                          : up->localPort == ports_.room ? Role::Room
                                                         : Role::Logic;
        const Session& session = sessions_[up->netId] = Session{up->netId, role, up->remote};
        logLine(std::string(roleName(role)) + " connect " + up->remote + " peer " +
                std::to_string(up->netId));
        notify(connectHandlers_, session);
    } else if (const auto* gone = std::get_if<Gone>(&record)) {
        logLine("disconnect peer " + std::to_string(gone->netId) + " " + gone->reason);
        if (const auto it = sessions_.find(gone->netId); it != sessions_.end()) {
            // Copied before the erase, so the gone handler still gets the session's data although
            // session() no longer finds it.
            const Session session = it->second;
            sessions_.erase(it);
            notify(goneHandlers_, session);
        }
    } else {
        handle(std::get<Received>(record));
    }
}

void DevServer::notify(const std::map<Role, ConnectionHandler>& handlers, const Session& session) {
    const auto it = handlers.find(session.role);
    if (it == handlers.end()) return;
    // An exception stops here, so one failing handler does not keep the remaining records from
    // being dispatched.
    try {
        it->second(*this, session);
    } catch (const std::exception& error) {
        logLine(std::string("connection handler of peer ") + std::to_string(session.netId) +
                " failed: " + error.what());
    }
}

void DevServer::handle(const Received& received) {
    const auto it = sessions_.find(received.netId);
    // Messages of a connection that is unknown or already gone are dropped without a log line or
    // reply.
    if (it == sessions_.end()) return;
    const Session& session = it->second;
    const auto cmd = static_cast<Commands>(received.cmd);
    const std::string where = std::string(roleName(session.role)) + " " + commandName(cmd) + " (" +
                              std::to_string(received.cmd) + ") " + std::to_string(received.bytes.size()) +
                              " bytes peer " + std::to_string(session.netId) + " " + session.address;
    DecodedFrame frame;
    try {
        // Login and logic requests all carry an envelope; of the room's only some do.
        frame = FrameCodec::decode(cmd, received.bytes,
                                   session.role != Role::Room && !bare_.count({session.role, cmd}));
    } catch (const game::GameError& error) {
        // A frame that cannot be decoded is only logged; the client gets no reply and stays
        // connected.
        logLine("refused " + where + ": " + error.what());
        return;
    }
    std::printf("%s\n", where.c_str());  // flushed once the handler has answered
    const auto handler = handlers_.find({session.role, cmd});
    try {
        if (handler == handlers_.end()) {
            replyCode(session, frame, kCodeNotHandled);
        } else {
            handler->second(*this, session, frame);
        }
    } catch (const std::exception& error) {
        logLine("handler of " + where + " failed: " + error.what());
    }
    std::fflush(stdout);
}

void DevServer::send(const Session& session, Commands cmd, const std::string& body, bool reliable) {
    sendMsg(session.netId, 0, static_cast<int>(cmd), reinterpret_cast<const unsigned char*>(body.data()),
            static_cast<int>(body.size()), reliable ? 1 : 0, 0, 0);
}

// Takes command and sequence number from the request, so that the reply belongs to it.
void DevServer::replyCode(const Session& session, const DecodedFrame& frame, std::int32_t code) {
    send(session, frame.cmd, FrameCodec::responseWithCode(frame.cmd, frame.seq, code));
}

void DevServer::kick(std::int64_t netId) {
    kickConnection(netId);
}

bool DevServer::blackout(std::int64_t netId, int ms) {
    // An unknown id is turned away before the library is asked.
    return sessions_.count(netId) && blackoutConnection(netId, ms) == 1;
}

}  // namespace devserver
