#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "play/NetTap.h"
#include "play/PlayScript.h"
#include "play/PlayTanks.h"

namespace engine {
class AudioClip;
}

namespace game {

struct RMKillMsg;
class RoomTeam;
namespace protocol {
class RoomBullet;
class RoomTank;
}  // namespace protocol

// Plays a play file once the player is logged in: the steps drive the player's own team and room
// services (team, ready, match, room entry, fire, hit, items, rebirth, leave), the runner notes and
// prints what arrives (the services' events, the frames, the messages at the tap) and checks it against
// the file's waits and expectations. Everything but the tap runs on the main thread.
class PlayRunner {
public:
    // Where the battle panel stands while a battle runs.
    static constexpr const char* kBattlePanelPath = "UIRoot/Canvas/WT_PANEL/BattlePVPPanel";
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
    // Each family of steps: empty when the step is not of that family, else whether it is done.
    std::optional<bool> runRoom(const PlayStep& step, double now, bool first);
    std::optional<bool> runInput(const PlayStep& step);
    std::optional<bool> runScreen(const PlayStep& step, bool first);
    std::optional<bool> runBattle(const PlayStep& step);
    bool waitFor(const PlayStep& step);
    bool expect(const PlayStep& step, std::string& unmet) const;
    void addRoomState(std::int64_t of, PlayEvent& now) const;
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
    bool typeInto(const PlayStep& step);
    bool pressFireButton(bool down);
    std::string withIds(std::string text) const;
    void fail(const std::string& why);
    void listen(bool on);
    void takeArrivals();
    void takeSent();
    void watchFrame();
    void watchWindows();
    void takeLog();

    // The last team invitation that arrived: team id, queue and room type.
    struct Invitation {
        std::string team, room;
        std::int64_t queue = 0;
    };
    std::optional<Invitation> invitation_;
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
    std::int32_t lvAtStart_ = 0;
    std::string lastShot_, turret_, frame_;
    std::vector<std::string> windows_;  // the window manager's stack as last noted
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
    Callback<std::string> onScriptWindow_;
    bool listening_ = false;
};

}  // namespace game
