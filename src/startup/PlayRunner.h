#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/Callback.h"
#include "net/INetLibrary.h"
#include "net/Net.h"

namespace engine {
class AudioClip;
}

namespace game {

struct RMKillMsg;
namespace protocol {
class RoomBullet;
class RoomTank;
}  // namespace protocol

using PlayValue = std::variant<std::int64_t, double, std::string, bool>;

// One thing the player saw, in arrival order: a kind ("frame", "damage", "message", ...) and its values.
struct PlayEvent {
    std::string kind;
    std::vector<std::pair<std::string, PlayValue>> fields;
    const PlayValue* field(const std::string& name) const;
    std::string text() const;
};

// A colour (components 0 to 255) as play files write it: "#rrggbb".
std::string colourText(int r, int g, int b);

// A play file that cannot be read or names a step or a value the runner does not know; the text names
// the line of the step.
class PlayScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of a play file, as read: the action and its arguments. `repeat` is unrolled when the file is
// read.
struct PlayStep {
    struct Match {
        std::string field;
        std::optional<PlayValue> equals;  // "self", "enemy" and "robotN" stand for those tanks' ids
        std::optional<double> min, max;
    };
    std::string action;
    std::string text;  // the room type of "team", the event kind of "wait", the item of "use", the room of
                       // "enter-local-room"
    std::string bigtype = "TEAM";
    std::string itemId;  // "use": the id the request names; empty: the player's item of that number
    std::string object;  // "expect": a scene object whose state joins the values; "{id}" is the tank's id
    double seconds = 0;  // "wait" for a time
    float dx = 0, dy = 0, dz = 0;
    float toX = 0, toZ = 0;  // "drive": the point of the level driven to
    float jump = 0;
    std::string axis;                  // "axis": "Horizontal" or "Vertical"
    float value = 0;                   // "axis": held until the next step for that axis
    std::string key;                   // "key"
    std::string touch;                 // "touch": "down", "move", "up" or "click"
    float touchX = 0, touchY = 0;      // "touch" down, move and up: screen pixels
    std::string path;                  // "touch" click: the object path
    bool down = false;                 // "fire-button": pressed (true) or released
    std::optional<double> at;          // seconds from the start of the run before the step runs
    std::string fireAs;                // "cheat": a fire that names another tank
    std::vector<std::string> targets;  // "hit", "forge-hit"
    std::string aim, weapon;           // "volley": the tank aimed at and the weapon named (the turret's);
                                       // "aim": the tank the camera turns to
    std::string shot;                  // "forge-hit": the shot id, "{self}" and "{enemy}" standing for ids
    std::vector<Match> matches;        // "wait" for an event, "expect"
    bool only = false;                 // "wait": another event of that kind first fails the step
    std::optional<double> within;      // seconds for this step
    std::uint64_t seed = 0;            // "seed": the engine's random numbers start anew from it
    bool quit = false;                 // "leave": by the room's leave request, as the battle's quit does
    std::optional<double> othersWait;  // "room-in": seconds a held one waits for the others' entry
    int line = 0;                      // where the step stands in its file; 0 when unknown
    std::string where() const;         // "line N" or "a step"
};

// The steps of a play file and the whole time it may take.
struct PlayScript {
    double timeout = 60;
    std::vector<PlayStep> steps;
    // Raises PlayScriptError.
    static PlayScript parse(const std::string& json);
};

class PlayRunner;

// The tanks of the room as the runner knows them: each placed where the room records put it, moved by
// the move points handed to it.
class PlayTanks {
public:
    struct Tank {
        float x = 0, y = 0, z = 0;
        float originX = 0, originZ = 0;  // where it entered the room
    };
    explicit PlayTanks(PlayRunner& runner) : runner_(runner) {}
    void create(const std::shared_ptr<protocol::RoomTank>& tank);
    Tank* tank(std::int64_t id);
    const Tank* tank(std::int64_t id) const;
    bool has(std::int64_t id) const { return tanks_.count(id) > 0; }
    void born(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank);
    // Moves the tank to where a birth record puts it, noting nothing.
    void place(const std::shared_ptr<protocol::RoomTank>& tank);
    void addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received);
    void destroy(std::int64_t id);

private:
    PlayRunner& runner_;
    std::map<std::int64_t, Tank> tanks_;
};

// The native network library with a tap on what arrives: each message's command and body are kept
// (the library calls from its own thread) until the runner takes them on the main thread.
class NetTap final : public INetLibrary {
public:
    NetTap();
    ~NetTap() override;
    std::int64_t startNet(const NetCallbacks& callbacks, const std::string& clientPublicIP, bool isIPV6,
                          int platform) override;
    void connectTo(const std::string& host, int port) override { net_.connectTo(host, port); }
    void closeConnection(std::int64_t peerNetId, bool notify) override {
        net_.closeConnection(peerNetId, notify);
    }
    void shutdownNet(int stopReason) override { net_.shutdownNet(stopReason); }
    void sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                 int dataLength, bool reliable, bool broadcast, bool useTimestamp) override;
    int getAveragePing(std::int64_t peerNetId) override { return net_.getAveragePing(peerNetId); }

    std::vector<std::pair<int, std::string>> take();
    // The fire, hit, pick-up and move requests the client sent, in order, each with the wall clock's
    // milliseconds when it went.
    struct Sent {
        int cmd = 0;
        std::string body;
        std::int64_t ms = 0;
    };
    std::vector<Sent> takeSent();
    // While on, the client's room-in requests are not sent: the client enters the room late.
    void holdRoomIn(bool on);
    bool holdingRoomIn() const { return holdRoomIn_; }
    // The wall clock's milliseconds of the first room-in request held back; 0 before one.
    std::int64_t firstHeldRoomInMs() const { return firstHeldMs_; }

private:
    static void onMessage(long long fromPeerNetId, long long uid, int cmd, const unsigned char* data,
                          int dataLen, long long occurredTime, long long currentTime);

    Net net_;
    NetCallbacks forward_{};
    std::mutex lock_;
    std::vector<std::pair<int, std::string>> arrived_;
    std::vector<Sent> sent_;
    std::atomic<bool> holdRoomIn_{false};
    std::atomic<std::int64_t> firstHeldMs_{0};
    static inline NetTap* current_ = nullptr;
};

// Plays a play file once the player is logged in: the steps drive the player's own team and room
// services (team, ready, match, room entry, fire, hit, items, rebirth, leave), the runner notes and
// prints what arrives (the services' events, the frames, the messages at the tap) and checks it against
// the file's waits and expectations. Everything but the tap runs on the main thread.
class PlayRunner {
public:
    enum class Status { Running, Passed, Failed };
    struct Options {
        // The current frame of the game manager is noted whenever it changes; off where the frames are
        // noted as they are asked for.
        bool watchFrames = true;
        // Every line of the engine's log is noted ("log" with its "text") and printed.
        bool watchLog = true;
    };

    PlayRunner(PlayScript script, std::function<void(const std::string&)> print, Options options);
    ~PlayRunner();
    PlayRunner(const PlayRunner&) = delete;
    PlayRunner& operator=(const PlayRunner&) = delete;

    INetLibrary& netLibrary() { return net_; }
    PlayTanks& tanks() { return tanks_; }

    // Once logged in: takes the player's exp and dollars as they were and starts listening.
    void start(double now);
    // Takes what has arrived and runs the steps until one waits; Passed or Failed once the file ends.
    Status update(double now);
    const std::string& failure() const { return failure_; }

    void note(PlayEvent event);
    std::int64_t selfId() const;
    std::int64_t enemyId() const;

private:
    struct Pose {
        float x = 0, y = 0, z = 0;
    };
    bool run(const PlayStep& step, double now);  // true once the step is done
    bool waitFor(const PlayStep& step);
    bool expect(const PlayStep& step, std::string& unmet) const;
    bool matches(const PlayEvent& event, const std::vector<PlayStep::Match>& matches) const;
    std::optional<PlayValue> resolve(const PlayValue& value) const;
    std::int64_t idOf(const std::string& tank) const;
    bool othersEntered(double seconds) const;
    // The room's n-th computer tank (from 1), by id; 0 when there is none.
    std::int64_t robotId(std::size_t n) const;
    void sendMove(const Pose& pose);
    bool drive(const PlayStep& step);
    void fire(std::int64_t as);
    void hit(const std::vector<std::string>& targets);
    void volley(const PlayStep& step);
    void forgeHit(const PlayStep& step);
    std::string withIds(std::string text) const;
    void fail(const std::string& why);
    void listen(bool on);
    void takeArrivals();
    void takeSent();
    void watchFrame();
    void takeLog();

    PlayScript script_;
    std::function<void(const std::string&)> print_;
    Options options_;
    NetTap net_;
    PlayTanks tanks_;

    std::vector<PlayEvent> events_;
    // The waits look at the events from here on: the services' events, the arrivals at the tap and
    // what the client sent through it.
    std::size_t cursor_ = 0, arrivalCursor_ = 0, sentCursor_ = 0;
    std::size_t step_ = 0;
    bool stepStarted_ = false, firstRun_ = false;
    double stepStart_ = 0, started_ = -1, nextRoomIn_ = 0;
    std::optional<double> realStart_;
    std::int64_t expAtStart_ = 0, dollarAtStart_ = 0, startMs_ = 0;
    std::string lastShot_, turret_, frame_;
    std::string failure_;
    Status status_ = Status::Running;
    std::uint64_t logListener_ = 0;
    std::mutex logLock_;  // the log may be written from any thread
    std::vector<std::string> logged_;

    Callback<std::shared_ptr<protocol::RoomTank>, std::int64_t> onFront_, onEnter_;
    Callback<> onInit_, onRealStart_;
    Callback<std::int64_t, std::vector<std::shared_ptr<protocol::RoomBullet>>, std::string> onFire_;
    Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> onDamage_;
    Callback<RMKillMsg> onKill_;
    Callback<std::int64_t> onBorn_, onOver_;
    Callback<std::string> onBulletHit_;
    Callback<std::string, std::shared_ptr<engine::AudioClip>, bool, bool, bool> onSound_;
    bool listening_ = false;
};

}  // namespace game
