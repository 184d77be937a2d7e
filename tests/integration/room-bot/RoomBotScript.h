#pragma once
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
#include "services/room_team/RoomTeamServices.h"

namespace game {
class Services;
struct RMKillMsg;
namespace protocol {
class RoomBullet;
}
}  // namespace game

namespace roombot {

using Value = std::variant<std::int64_t, double, std::string, bool>;

// One thing the bot saw, in arrival order: a kind ("frame", "damage", "message", ...) and its values.
struct Event {
    std::string kind;
    std::vector<std::pair<std::string, Value>> fields;
    const Value* field(const std::string& name) const;
    std::string text() const;
};

// A script that cannot be read or names a step or a value the bot does not know.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of a script, as read: the action and its arguments. `repeat` is unrolled when the script is
// read.
struct Step {
    struct Match {
        std::string field;
        std::optional<Value> equals;  // "self" and "enemy" stand for those tanks' ids
        std::optional<double> min, max;
    };
    std::string action;
    std::string text;  // the room type of "team", the event kind of "wait"
    std::string bigtype = "TEAM";
    double seconds = 0;  // "wait" for a time
    float dx = 0, dy = 0, dz = 0;
    float jump = 0;
    std::string fireAs;                // "cheat": a fire that names another tank
    std::vector<std::string> targets;  // "hit"
    std::vector<Match> matches;        // "wait" for an event, "expect"
    bool only = false;                 // "wait": another event of that kind first fails the step
    std::optional<double> within;      // seconds for this step
};

// The steps of a script and the whole time it may take.
struct Script {
    double timeout = 60;
    std::vector<Step> steps;
    // Raises ScriptError.
    static Script parse(const std::string& json);
};

class RoomBot;

// The battle's entities as the bot stands in for them: a tank per room member, placed where the room
// service puts it, every call noted.
class BotBattle final : public game::RoomBattle, public game::RoomEntities {
public:
    struct Entity {
        float x = 0, y = 0, z = 0;
        float originX = 0, originZ = 0;  // where it entered the room
    };
    explicit BotBattle(RoomBot& bot) : bot_(bot) {}
    void create(const std::shared_ptr<game::protocol::RoomTank>& tank);
    Entity* entity(std::int64_t id);

    bool hasEntity(std::int64_t id) override { return entities_.count(id) > 0; }
    std::string entityType(std::int64_t id) override { return hasEntity(id) ? "tank" : ""; }
    bool hasAvatar() override;
    void disableAI(std::int64_t) override {}
    void activeAI(std::int64_t) override {}
    void onInit(std::int64_t id, const std::shared_ptr<game::protocol::RoomTank>& tank) override;
    void onUpdateTank(std::int64_t, const std::shared_ptr<game::protocol::RoomTank>&) override {}
    void addMovePoints(std::int64_t id, const std::shared_ptr<game::protocol::RoomTank>& received) override;
    void tnkUpdateTankPD(std::int64_t, const std::string&, const std::string&, const std::string&,
                         bool) override {}
    void destroyEntity(std::int64_t id) override;
    void setDirectionY(std::int64_t, float) override {}
    void setPosition(std::int64_t, float, float, float) override {}
    void clientFirePrepare(std::int64_t) override {}
    void resetBulletCount(std::int64_t, const std::string&, std::int32_t, std::optional<float>) override {}
    void switchScopeOff() override {}
    void closeMessageNotice() override {}
    void recordStart() override {}
    void recordBeforeBattleScore(std::int64_t, std::int32_t) override {}
    void recordAfterBattleScore(std::int64_t, std::int32_t) override {}
    void recordFinished() override {}
    void pushBulletInfo(const std::string&, std::int32_t) override {}
    void recordHit(std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool,
                   const std::string&) override {}
    bool playBattleSound(const std::string& name) override;

private:
    RoomBot& bot_;
    std::map<std::int64_t, Entity> entities_;
};

// The game manager as the bot sees it: frames are noted; the battle frames load nothing, since the bot
// plays the battle scene itself; everything else goes to the game manager.
class BotFlow final : public game::RoomFlow {
public:
    BotFlow(RoomBot& bot, std::shared_ptr<game::RoomFlow> manager)
        : bot_(bot), manager_(std::move(manager)) {}
    void loadFrame(const std::string& frameName) override;
    void gc(bool unloadUnusedAssets, bool gc, float delayTime) override {
        manager_->gc(unloadUnusedAssets, gc, delayTime);
    }
    bool startRoutine(engine::Routine routine, engine::RoutineHandle& handle) override {
        return manager_->startRoutine(std::move(routine), handle);
    }
    void stopRoutine(engine::RoutineHandle& handle) override { manager_->stopRoutine(handle); }
    bool isSimpleOperate() override { return manager_->isSimpleOperate(); }
    int netAlert() override { return manager_->netAlert(); }

private:
    RoomBot& bot_;
    std::shared_ptr<game::RoomFlow> manager_;
};

// The native network library with a tap on what arrives: each message's command and body are kept
// (the library calls from its own thread) until the bot takes them on the main thread.
class TappedNet final : public game::INetLibrary {
public:
    TappedNet();
    ~TappedNet() override;
    std::int64_t startNet(const NetCallbacks& callbacks, const std::string& clientPublicIP, bool isIPV6,
                          int platform) override;
    void connectTo(const std::string& host, int port) override { net_.connectTo(host, port); }
    void closeConnection(std::int64_t peerNetId, bool notify) override {
        net_.closeConnection(peerNetId, notify);
    }
    void shutdownNet(int stopReason) override { net_.shutdownNet(stopReason); }
    void sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                 int dataLength, bool reliable, bool broadcast, bool useTimestamp) override {
        net_.sendMsg(toPeerNetId, uid, cmd, data, dataLength, reliable, broadcast, useTimestamp);
    }
    int getAveragePing(std::int64_t peerNetId) override { return net_.getAveragePing(peerNetId); }

    std::vector<std::pair<int, std::string>> take();

private:
    static void onMessage(long long fromPeerNetId, long long uid, int cmd, const unsigned char* data,
                          int dataLen, long long occurredTime, long long currentTime);

    game::Net net_;
    NetCallbacks forward_{};
    std::mutex lock_;
    std::vector<std::pair<int, std::string>> arrived_;
    static inline TappedNet* current_ = nullptr;
};

// A player that plays a script in a room: the client's own team and room services drive the room, the
// bot stands in for the battle scene and the player's tank (connect, room-in, room-in finished, moves,
// fires, hits) and for the battle's entities, notes and prints what arrives, and checks it against the
// script's waits and expectations. Everything but the tap runs on the main thread.
class RoomBot {
public:
    enum class Status { Running, Passed, Failed };

    RoomBot(std::string name, Script script, std::function<void(const std::string&)> print);
    ~RoomBot();
    RoomBot(const RoomBot&) = delete;
    RoomBot& operator=(const RoomBot&) = delete;

    // The bot's stand-ins in place of the battle's entities and the game manager's frames.
    void install(game::Services& services);
    game::INetLibrary& netLibrary() { return net_; }

    // Once logged in: takes the player's exp and dollars as they were and starts listening.
    void start(double now);
    // Takes what has arrived and runs the steps until one waits; Passed or Failed once the script ends.
    Status update(double now);
    const std::string& failure() const { return failure_; }

    void note(Event event);
    std::int64_t selfId() const;
    std::int64_t enemyId() const;

private:
    struct Pose {
        float x = 0, y = 0, z = 0;
    };
    bool run(const Step& step, double now);  // true once the step is done
    bool waitFor(const Step& step);
    bool expect(const Step& step, std::string& unmet) const;
    bool matches(const Event& event, const std::vector<Step::Match>& matches) const;
    std::optional<Value> resolve(const Value& value) const;
    std::int64_t idOf(const std::string& tank) const;
    void sendMove(const Pose& pose);
    void fire(std::int64_t as);
    void hit(const std::vector<std::string>& targets);
    void fail(const std::string& why);
    void listen(bool on);
    void takeArrivals();

    std::string name_;
    Script script_;
    std::function<void(const std::string&)> print_;
    TappedNet net_;
    std::shared_ptr<BotBattle> battle_;
    std::shared_ptr<BotFlow> flow_;

    std::vector<Event> events_;
    // The waits look at the events from here on: the services' events and the arrivals at the tap.
    std::size_t cursor_ = 0, arrivalCursor_ = 0;
    std::size_t step_ = 0;
    bool stepStarted_ = false, firstRun_ = false;
    double stepStart_ = 0, started_ = -1, nextRoomIn_ = 0;
    std::optional<double> realStart_;
    std::int64_t expAtStart_ = 0, dollarAtStart_ = 0;
    std::string lastShot_, turret_;
    std::string failure_;
    Status status_ = Status::Running;

    game::Callback<std::shared_ptr<game::protocol::RoomTank>, std::int64_t> onFront_, onEnter_;
    game::Callback<> onInit_, onRealStart_;
    game::Callback<std::int64_t, std::vector<std::shared_ptr<game::protocol::RoomBullet>>, std::string>
        onFire_;
    game::Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> onDamage_;
    game::Callback<game::RMKillMsg> onKill_;
    game::Callback<std::int64_t> onOver_;
    bool listening_ = false;
};

}  // namespace roombot
