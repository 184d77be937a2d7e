/*
 * Plays a script's steps in order against the running client and records what the game broadcasts
 * meanwhile. The constructor builds the callbacks, start() takes the opening figures and registers
 * them, and update(), called over and over, first collects news and then runs steps until one is
 * not done yet. Callbacks turn broadcasts into events through note(), which prints them and keeps
 * them in events_. A step ends the run early by calling fail(), which sets the status that the
 * update loop watches.
 */
#include "play/PlayRunner.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "play/PlayContext.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RMKillMsg.h"

namespace game {
namespace {

using play::seconds;
using play::services;

constexpr double kExpectSeconds = 3;  // how long an expectation may take to hold
// What the scripts' window manager broadcasts with the name of a window it opened.
constexpr const char* kScriptWindowOpened = "LUA_WINDOW_OPEN";

}  // namespace

// The game callbacks are only built here; listen() registers them later. The log listener alone is
// active at once. All of them capture this, so the runner must stay at one address while they are
// registered.
PlayRunner::PlayRunner(PlayScript script, std::function<void(const std::string&)> print, Options options)
    : script_(std::move(script)), print_(std::move(print)), options_(options), tanks_(*this) {
    // From the start: what the enter-game logs comes before the steps do.
    if (options_.watchLog)
        logListener_ = engine::Debug::addListener([this](std::string_view message, engine::LogType) {
            // This runs inside the logging call, so it only queues the message under the lock;
            // update() collects the queue through takeLog().
            std::lock_guard<std::mutex> hold(logLock_);
            logged_.emplace_back(message);
        });
    // The tank is created before it is looked up, so the event carries the position that tanks_
    // holds, the one later moves start from. A tank that is not found there gives no event.
    onFront_ = [this](std::shared_ptr<protocol::RoomTank> tank, std::int64_t) {
        tanks_.create(tank);
        if (const auto* t = tank ? tanks_.tank(tank->id()) : nullptr)
            note({"tank", {{"id", tank->id()}, {"x", double{t->x}}, {"z", double{t->z}}}});
    };
    onEnter_ = [this](std::shared_ptr<protocol::RoomTank> tank, std::int64_t) {
        tanks_.create(tank);
        if (tank) note({"enter", {{"id", tank->id()}}});
    };
    onInit_ = [this] {
        const auto* s = services();
        note({"room-in",
              {{"members", static_cast<std::int64_t>(s ? s->room.users.ids().size() : 0)},
               {"side", s ? s->room.RumGetPlayerTeamId() : std::int64_t{0}}}});
    };
    // The moment is kept for onOver_, which reports the battle's length from it.
    onRealStart_ = [this] {
        realStart_ = seconds();
        note({"real-start", {{"endtime", services() ? services()->room.roomEndTime : std::int64_t{0}}}});
    };
    onFire_ = [this](std::int64_t shooter, std::vector<std::shared_ptr<protocol::RoomBullet>> bullets,
                     std::string) {
        note({"fire", {{"shooter", shooter}, {"bullets", static_cast<std::int64_t>(bullets.size())}}});
    };
    onDamage_ = [this](std::int64_t target, std::int64_t shooter, std::int32_t harm, std::int32_t hp,
                       bool critical) {
        note({"damage",
              {{"target", target},
               {"shooter", shooter},
               {"harm", std::int64_t{harm}},
               {"hp", std::int64_t{hp}},
               {"critical", critical}}});
    };
    onKill_ = [this](RMKillMsg kill) {
        note({"kill",
              {{"killer", kill.killerId},
               {"killed", kill.killedId},
               {"score", std::int64_t{kill.killscor}},
               {"us", std::int64_t{services() ? services()->room.usScore : 0}}}});
    };
    // A tank (re)born into the battle, online or in a local room.
    onBorn_ = [this](std::int64_t id) { note({"born", {{"id", id}}}); };
    // A bullet back in its pool; loaded shells that never flew carry no id.
    onBulletHit_ = [this](std::string id) {
        if (!id.empty()) note({"bullet-hit", {{"id", std::move(id)}}});
    };
    // A sound a scene object's trigger or the battle asked for, by its key, with the clip it plays (an
    // interface sound's key is its source, "UI": the clip tells which one).
    onSound_ = [this](std::string key, std::shared_ptr<engine::AudioClip> clip, bool, bool, bool) {
        note({"sound", {{"key", std::move(key)}, {"clip", clip ? clip->name : std::string()}}});
    };
    // A script window opened through the scripts' window manager, which announces it.
    onScriptWindow_ = [this](std::string name) {
        note({play::kWindow, {{"name", std::move(name)}, {"script", true}}});
    };
    // "after" is the seconds since the real start: a start at 12.5 and an end at 72.5 give 60. It
    // is -1 when no real start was heard.
    onOver_ = [this](std::int64_t mvp) {
        const auto* s = services();
        note({"over",
              {{"mvp", mvp},
               {"us", std::int64_t{s ? s->room.usScore : 0}},
               {"them", std::int64_t{s ? s->room.themScore : 0}},
               {"after", realStart_ ? seconds() - *realStart_ : -1.0}}});
    };
}

// The callbacks point into this object, so they must be unregistered before it goes.
PlayRunner::~PlayRunner() {
    listen(false);
    if (logListener_) engine::Debug::removeListener(logListener_);
}

// Asking for the state already in force does nothing, so no callback is registered twice and the
// destructor may call this even if start() never ran.
void PlayRunner::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using E = GameEvents;
    listenGameEvent(on, E::EVT_BATTLE_CREAT_FRONT_TANK, onFront_);
    listenGameEvent(on, E::EVT_BATTLE_ENTER, onEnter_);
    listenGameEvent(on, E::EVT_ROOM_INIT_FINISHED, onInit_);
    listenGameEvent(on, E::EVT_BATTLE_REAL_START, onRealStart_);
    listenGameEvent(on, E::EVT_BATTLE_FIRE, onFire_);
    listenGameEvent(on, E::EVT_BATTLE_DAMAGE_UPDATE, onDamage_);
    listenGameEvent(on, E::EVT_BATTLE_KILL, onKill_);
    listenGameEvent(on, E::EVT_BATTLE_BORN, onBorn_);
    listenGameEvent(on, E::EVT_BATTLE_OVER, onOver_);
    listenGameEvent(on, E::EVT_BATTLE_BULLET_HIT, onBulletHit_);
    listenGameEvent(on, E::EVT_AUDIO_PLAY, onSound_);
    Messenger::SetListener(on, kScriptWindowOpened, onScriptWindow_);
}

// The time must come from the same clock as seconds(), since note() subtracts one from the other.
// Until this is called started_ is negative and update() does nothing.
void PlayRunner::start(double now) {
    started_ = now;
    // A file from the login screen starts before any player.
    const Player* player = Player::current();
    const auto user = player ? player->user : nullptr;
    // Figures to measure gains against; they stay 0 when the run begins before a login.
    expAtStart_ = user ? user->exp() : 0;
    lvAtStart_ = user ? user->lv() : 0;
    dollarAtStart_ = user ? user->dollar() : 0;
    startMs_ = HelperConversions::hlpGetMilliseconds();
    listen(true);
    if (!user) {
        print_(fmt::format("playing {} steps from the login", script_.steps.size()));
        return;
    }
    print_(fmt::format("playing {} steps as {} (id {}, exp {}, dollar {})", script_.steps.size(),
                       user->name(), user->id(), expAtStart_, dollarAtStart_));
}

std::int64_t PlayRunner::selfId() const {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

// The first member in the room's order who is not on the player's side, or 0 without a room or
// such a member.
std::int64_t PlayRunner::enemyId() const {
    const auto* s = services();
    if (!s) return 0;
    const std::int64_t side = s->room.RumGetPlayerTeamId();
    for (const auto& [id, member] : s->room.users.entries())
        if (member->teamid() != side) return id;
    return 0;
}

void PlayRunner::note(PlayEvent event) {
    // The text has to be made before the next line moves the event away.
    print_(fmt::format("[{:.2f}] {}", started_ < 0 ? 0 : seconds() - started_, event.text()));
    events_.push_back(std::move(event));
}

// Only records the failure; it does not leave the calling step, which must return by itself. The
// message names the current step while there is one.
void PlayRunner::fail(const std::string& why) {
    failure_ = step_ < script_.steps.size() ? script_.steps[step_].where() + ": " + why : why;
    status_ = Status::Failed;
}

// The words for tanks turn from a string into a whole number here, so they compare with the ids in
// events. Other strings only get their placeholders filled, and values that are not strings pass
// unchanged.
std::optional<PlayValue> PlayRunner::resolve(const PlayValue& value) const {
    if (const auto* s = std::get_if<std::string>(&value)) {
        if (*s == "self") return selfId();
        if (*s == "enemy") return enemyId();
        if (const std::size_t n = robotNumber(*s)) return robotId(n);
        return withIds(*s);
    }
    return value;
}

// Each occurrence is replaced: with an own id of 42, "{self}-3" becomes "42-3". The search can
// restart from the front because the digits put in never contain a placeholder.
std::string PlayRunner::withIds(std::string text) const {
    for (const auto& [name, id] :
         {std::pair{std::string("{self}"), selfId()}, std::pair{std::string("{enemy}"), enemyId()}})
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), std::to_string(id));
    return text;
}

std::int64_t PlayRunner::idOf(const std::string& tank) const {
    if (tank == "self") return selfId();
    if (tank == "enemy") return enemyId();
    if (const std::size_t n = robotNumber(tank)) return robotId(n);
    return std::stoll(tank);  // a whole number, as the script was checked to give
}

// Numbers count from 1, and n must not be 0. The ids are sorted so that the numbering does not
// hang on the room's order: of 907, 903 and 905, number 1 is 903, number 3 is 907, and number 4
// gives 0.
std::int64_t PlayRunner::robotId(std::size_t n) const {
    const auto* s = services();
    if (!s) return 0;
    // A computer tank is a member that a client drives for it.
    std::vector<std::int64_t> robots;
    for (const auto& [id, member] : s->room.users.entries())
        if (member && member->controlby() > 0) robots.push_back(id);
    std::sort(robots.begin(), robots.end());
    return n <= robots.size() ? robots[n - 1] : 0;
}

// True means the step is done. False means either try again at the next update or failed, and the
// caller tells them apart by status_.
bool PlayRunner::run(const PlayStep& step, double now) {
    // True only on a step's first call, so that a request is sent once and later calls just check
    // for its result.
    const bool first = std::exchange(firstRun_, false);
    // Each group answers with no value when the action is not its own, and the next one is asked.
    // The room steps come last because runRoom() answers false to any action while there are no
    // services, which would keep "wait" and "expect" from working at the login.
    if (const auto done = runScreen(step, first)) return *done;
    if (const auto done = runInput(step)) return *done;
    const std::string& a = step.action;
    if (a == "wait") return step.text.empty() ? now - stepStart_ >= step.seconds : waitFor(step);
    if (a == "expect") {
        std::string unmet;
        if (expect(step, unmet)) return true;
        // The condition is tried before the deadline, so one that comes true on the last frame
        // still passes. With the default of 3 s, a step begun at 10 fails on the first frame from
        // 13 on where it does not hold.
        if (now - stepStart_ >= step.within.value_or(kExpectSeconds)) fail("expected otherwise: " + unmet);
        return false;
    }
    if (const auto done = runRoom(step, now, first)) return *done;
    fail("no step " + a);
    return false;
}

PlayRunner::Status PlayRunner::update(double now) {
    if (status_ != Status::Running || started_ < 0) return status_;
    // News is collected before the steps run, so a step can already see what came in since the
    // last update.
    takeLog();
    if (options_.watchFrames) watchFrame();
    watchWindows();
    takeArrivals();
    takeSent();
    // Several steps may finish in one update; the loop stops at the first that has to wait or
    // fails.
    while (status_ == Status::Running && step_ < script_.steps.size()) {
        const PlayStep& step = script_.steps[step_];
        // A step with a time waits for it.
        if (!stepStarted_ && step.at && now - started_ < *step.at) break;
        if (!stepStarted_) {
            stepStarted_ = true;
            firstRun_ = true;
            // The step's clock starts when it begins, not while it waits for its time: with "at"
            // 10 and "within" 5, it runs out after 15.
            stepStart_ = now;
            print_(fmt::format("[{:.2f}] step {}: {} {}", now - started_, step_ + 1, step.action, step.text));
        }
        if (!run(step, now)) {
            if (status_ != Status::Running) break;
            // An "expect" is left out because run() applies its limit itself and names what was
            // unmet.
            if (step.within && now - stepStart_ > *step.within && step.action != "expect")
                fail(fmt::format("step {} ({} {}) took longer than {} s", step_ + 1, step.action, step.text,
                                 *step.within));
            else if (now - started_ > script_.timeout)
                fail(fmt::format("time-out at step {} ({} {})", step_ + 1, step.action, step.text));
            break;
        }
        ++step_;
        stepStarted_ = false;
    }
    // A script without steps passes on its first update.
    if (status_ == Status::Running && step_ == script_.steps.size()) status_ = Status::Passed;
    if (status_ == Status::Failed) print_("failed: " + failure_);
    return status_;
}

}  // namespace game
