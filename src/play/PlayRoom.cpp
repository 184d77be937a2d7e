#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/ProperyCacheConfig.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "play/PlayContext.h"
#include "play/PlayRunner.h"
#include "protocol/account_items/item.h"
#include "protocol/codec/commands.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_tank.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"

// The room steps: team and match, the room's entry and leave, and what the player's tank reports to
// the room (moves, fire, hits, items, rebirth).
namespace game {
namespace {

using protocol::Commands;
using State = RoomCaster::RoomState;
using play::services;

constexpr double kRoomInRepeat = 2;  // the battle scene repeats room-in until it is in
constexpr std::int64_t kSeedFrameCycle = 60;
// On the manual clock: 30 s of 0.02 s frames, well after any login, and itself a multiple of 60.
constexpr std::int64_t kManualSeedFrameCycle = 1500;
constexpr float kHeading = 90;
// "drive": the longest report the room takes however short the time since the last, and the speed of a
// tank whose record names none.
constexpr float kMaxStride = 1.5f;
constexpr float kDriveSpeed = 5;
constexpr float kArrived = 0.01f;

}  // namespace

void PlayRunner::sendMove(const Pose& pose) {
    auto report = std::make_shared<protocol::RoomMoveRequest>();
    report->set_moveid(selfId());
    report->set_x(pose.x);
    report->set_y(pose.y);
    report->set_z(pose.z);
    report->set_chassisAngle(kHeading);
    report->set_turretAngle(0);
    report->set_gunAngle(0);
    // As the tanks report: unreliable and time-stamped.
    GameNet::instance()->SvcNetSend(Commands::MSG_ROOM_MOVE, report, 0, false, true);
}

// Toward the point at the tank's speed, one report a frame, each short enough for the room's move check
// however long the frame took; done once the tank stands there.
bool PlayRunner::drive(const PlayStep& step) {
    PlayTanks::Tank* own = tanks_.tank(selfId());
    if (!own) {
        fail("no tank of its own to drive");
        return false;
    }
    const glm::vec2 at(own->x, own->z), to(step.toX, step.toZ);
    const float left = glm::distance(at, to);
    if (left <= kArrived) return true;
    const auto record = services()->room.rmGetTank(selfId());
    const float speed = record && record->speed() > 0 ? record->speed() : kDriveSpeed;
    const auto frame = static_cast<float>(engine::Engine::current().clock().deltaTime());
    const float stride = std::min({left, kMaxStride, speed * frame});
    if (!(stride > 0)) return false;
    const glm::vec2 next = left - stride <= kArrived ? to : at + (to - at) * (stride / left);
    own->x = next.x;
    own->z = next.y;
    sendMove({own->x, own->y, own->z});
    return next == to;
}

void PlayRunner::fire(std::int64_t as) {
    auto& room = services()->room;
    if (turret_.empty())
        if (const auto tank = room.rmGetTank(selfId())) turret_ = tank->turretEquipno();
    const std::string shot = protocol::ShotIdCounter::process().next(selfId(), turret_);
    auto bullet = std::make_shared<protocol::RoomBullet>();
    bullet->set_id(shot);
    bullet->set_equipno(turret_);
    room.sevRoomFireRequest({bullet}, as);
    if (as == selfId()) lastShot_ = shot;
}

void PlayRunner::hit(const std::vector<std::string>& targets) {
    auto& room = services()->room;
    BulletHitRequire hit;
    hit.bulletid = lastShot_;
    hit.equipno = turret_;
    hit.roomid = room.roomId.value_or("");
    hit.hittime = room.rmGetCurSevRmTime();
    hit.shooterid = selfId();
    for (const std::string& t : targets) hit.targetid.push_back(idOf(t));
    room.sevRoomHitRequest(hit, 0);
}

// A volley at a tank: one bullet aimed from the own tank at it, named after the weapon.
void PlayRunner::volley(const PlayStep& step) {
    auto& room = services()->room;
    if (turret_.empty())
        if (const auto tank = room.rmGetTank(selfId())) turret_ = tank->turretEquipno();
    const std::string weapon = step.weapon.empty() ? turret_ : step.weapon;
    const std::string shot = protocol::ShotIdCounter::process().next(selfId(), weapon);
    auto bullet = std::make_shared<protocol::RoomBullet>();
    bullet->set_id(shot);
    bullet->set_equipno(weapon);
    glm::vec3 direction(1, 0, 0);
    const PlayTanks::Tank* own = tanks_.tank(selfId());
    const PlayTanks::Tank* target = step.aim.empty() ? nullptr : tanks_.tank(idOf(step.aim));
    if (target) {
        bullet->set_targetid(idOf(step.aim));
        if (own && (target->x != own->x || target->z != own->z))
            direction = glm::normalize(glm::vec3(target->x - own->x, 0, target->z - own->z));
    }
    bullet->set_direction(protocol::RoomVectors::fromScene(direction));
    room.sevRoomFireRequest({bullet}, selfId());
    lastShot_ = shot;
}

// A hit report of a shot this client may not report for.
void PlayRunner::forgeHit(const PlayStep& step) {
    auto& room = services()->room;
    BulletHitRequire hit;
    hit.bulletid = withIds(step.shot);
    const auto parts = protocol::ShotId::split(hit.bulletid);
    hit.equipno = parts ? parts->equipno : std::string();
    hit.roomid = room.roomId.value_or("");
    hit.hittime = room.rmGetCurSevRmTime();
    hit.shooterid = selfId();
    for (const std::string& t : step.targets) hit.targetid.push_back(idOf(t));
    room.sevRoomHitRequest(hit, 0);
}

std::optional<bool> PlayRunner::runRoom(const PlayStep& step, double now, bool first) {
    RoomTeam* s = services();
    if (!s) return false;
    const std::string& a = step.action;
    if (a == "team" && step.join) {
        // As the invitation's accept does: the invited team, once an invitation came.
        if (!invitation_) return false;
        if (s->team.requireTeamId() != invitation_->team)
            s->team.sevAddTeamRequest(invitation_->team, invitation_->queue, invitation_->room, 0);
        return s->team.teamGetIsInQueue(selfId());
    }
    if (a == "team") {
        if (first) s->team.sevCreateTeamRequest(step.text, step.bigtype);
        return s->team.leader() == selfId() && !s->team.requireTeamId().empty();
    }
    if (a == "kick") {
        // Sent whoever leads: the server judges it.
        s->team.sevKickOutTeamRequest(step.kick == "self" ? selfId() : s->team.leader());
        return true;
    }
    if (a == "ready") {
        if (first) s->team.sevPrepareTeamRequest(1);
        // The leader may start the match on the very frame the readiness arrives: a team already in the
        // queue or in a room was ready.
        return s->team.isPrepare(selfId()) || s->team.teamGetIsInQueue(selfId()) ||
               RoomCaster::roomState != State::NONE || s->room.hasRoomServer();
    }
    if (a == "match") {
        if (first) s->team.sevMateTeamRequest();
        return RoomCaster::roomState != State::NONE || s->room.hasRoomServer();
    }
    if (a == "enter-local-room") {
        if (first) {
            // As the room list enters a local room: the room id, then the offline match.
            OfflinePackage::enterLocalRoomId = step.text;
            s->team.sevTurEnterSceneRequest();
            OfflinePackage::enterLocalRoomId.clear();
            if (RoomCaster::roomState == State::NONE) fail("the local room " + step.text + " did not start");
        }
        return RoomCaster::roomState != State::NONE;
    }
    if (a == "seed") {
        // On a frame whose count is a multiple of 60, so that the work done every second, third or tenth
        // frame falls on the same frames after it in every run; the draws from here on start from the seed,
        // whatever was drawn before. On the manual clock the seeded part of a run also starts at the same
        // clock reading, whatever the login took: timers kept as single-precision times round differently
        // from another starting time, and a check due exactly on a frame then passes a frame or two later.
        const engine::Clock& clock = engine::Clock::main();
        const bool manual = clock.source() == engine::Clock::Source::Manual;
        if (clock.frameCount() % (manual ? kManualSeedFrameCycle : kSeedFrameCycle) != 0) return false;
        engine::Random::current().seed(step.seed);
        return true;
    }
    if (a == "connect") {
        if (first) GameNet::instance()->ConnectToRoomServer();
        return GameNet::instance()->isRoomServerConnect();
    }
    if (a == "room-in") {
        if (step.othersWait && net_.holdingRoomIn() && !othersEntered(*step.othersWait)) return false;
        net_.holdRoomIn(false);
        if (RoomCaster::roomState == State::IN) return true;
        if (now >= nextRoomIn_) {
            s->room.sevRoomInRequest();
            nextRoomIn_ = now + kRoomInRepeat;
        }
        return false;
    }
    if (a == "room-in-finished") {
        s->room.sevRoomInFinishedRequest();
        return true;
    }
    // A player acts in an online room once its client counts the room as started, as the controls do:
    // the room server takes nothing from it before that.
    static constexpr std::string_view kActs[] = {"move", "cheat",  "drive",    "fire",
                                                 "hit",  "volley", "forge-hit"};
    if (std::find(std::begin(kActs), std::end(kActs), a) != std::end(kActs) &&
        GameNet::instance()->isRoomServerConnect() && !s->room.isStart())
        return false;
    PlayTanks::Tank* own = tanks_.tank(selfId());
    if (a == "move" || (a == "cheat" && step.jump != 0)) {
        if (!own) {
            fail("no tank of its own to move");
            return false;
        }
        Pose pose{own->x + step.dx, own->y + step.dy, own->z + step.dz};
        if (a == "move") {
            own->x = pose.x, own->y = pose.y, own->z = pose.z;
        } else {
            pose.x += step.jump;  // reported, not taken: the server is to correct it
        }
        sendMove(pose);
        return true;
    }
    if (a == "cheat") {
        fire(idOf(step.fireAs));
        return true;
    }
    if (a == "drive") return drive(step);
    if (a == "fire") {
        fire(selfId());
        return true;
    }
    if (a == "hit") {
        hit(step.targets);
        return true;
    }
    if (a == "volley") {
        volley(step);
        return true;
    }
    if (a == "forge-hit") {
        forgeHit(step);
        return true;
    }
    if (a == "use") {
        // As the item buttons do: the request names the player's item record of that number.
        std::string id = step.itemId;
        if (id.empty())
            if (ModuleServices* modules = ModuleServices::current())
                if (const auto item = modules->itmHandle.itmGetItem(step.text)) id = item->id().value_or("");
        s->room.sevRoomUseItemRequest(id.empty() ? step.text : id, step.text, false, 0, 0, 0);
        return true;
    }
    if (a == "reborn") {
        s->room.sevRoomRebornRequest();
        return true;
    }
    if (a == "leave" && step.quit) {
        // As the battle's quit: the room is asked to let the player out, and its answer takes the
        // player back to the garage.
        if (first) s->room.sevRoomOutRequest();
        return RoomCaster::roomState == State::NONE;
    }
    if (a == "leave") {
        // As the result window's exit: the player leaves the room and goes back to the garage, which
        // keeps or leaves the team as the window told it.
        if (step.garage) s->team.IsGoGar = *step.garage;
        s->room.rmMemberLeave(selfId(), false);
        return true;
    }
    if (a == "hold-room-in") {
        // Until the file's own room-in, so that the others enter first, or until let go, so that the
        // battle scene's next repeat goes out.
        net_.holdRoomIn(step.down);
        return true;
    }
    return std::nullopt;
}

}  // namespace game
