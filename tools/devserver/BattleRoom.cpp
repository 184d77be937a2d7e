/*
 * Carries a battle from its seats to its result. Members are seated at a spawn point, begin sets
 * the end time that marks the battle as started, and from then on accepted move reports update a
 * member's position and its trail, which the next report is measured against. Each spawn resets
 * that trail, so a placement by the server never counts as driving. Destroyed members return
 * through one shared path, on their time or earlier when paid, and finish turns scores and kills
 * into the broadcast.
 */
#include "BattleRoom.h"

#include <algorithm>

#include <cmath>

#include "RoomBuildings.h"
#include "RoomCapture.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

namespace devserver {

using namespace game::protocol;

namespace {

// How much farther than its speed a tank may seem to move over the window (network jitter).
constexpr double kMoveSlack = 1.5;
// In world units, allowed even when no time has passed. Before the real start the speed term is 0,
// so this alone decides whether a report is close enough.
constexpr double kMoveMargin = 0.4;
// The move check bounds the distance over this much time of reports, not between two of them: a client
// that catches up after a hitch, or two reports handled back to back, stay within it. Silence earns no
// longer jump.
constexpr std::int64_t kMoveWindowMs = 2000;
constexpr const char* kWinReward = "r_win";
constexpr const char* kPlayReward = "r_exp";

std::shared_ptr<RoomTank::RoomMovePoint> movePoint(const BattleRoom::Member& m, std::int64_t at) {
    auto point = std::make_shared<RoomTank::RoomMovePoint>();
    point->set_lastMoveTime(at);
    point->set_x(m.x);
    point->set_y(m.y);
    point->set_z(m.z);
    point->set_chassisAngle(m.heading);
    point->set_turretAngle(m.turret);
    point->set_gunAngle(m.gun);
    return point;
}

}  // namespace

// The row and scene are copied into the room, but the rules are kept by reference and must outlive
// it.
BattleRoom::BattleRoom(std::string id, const RoomRow& row, const SceneRow& scene, const BattleRules& rules)
    : id_(std::move(id)), row_(row), scene_(scene), rules_(rules) {
    if (row_.battletype == "TEAM_CAPTURE_BATLE") captures = std::make_shared<RoomCaptures>(scene_.captures);
}

// The pointer stays valid while other members are seated, because map nodes do not move.
BattleRoom::Member* BattleRoom::member(std::int64_t id) {
    const auto it = members_.find(id);
    return it == members_.end() ? nullptr : &it->second;
}

// Id 0 drives nothing. For another tank the user's controlby decides, not the robot flag, and a
// member that has left cannot be driven by others.
BattleRoom::Member* BattleRoom::drivenBy(const Member& sender, std::int64_t id) {
    if (id == sender.id) return member(id);
    Member* driven = id == 0 ? nullptr : member(id);
    return driven && !driven->left && driven->user->controlby() == sender.id ? driven : nullptr;
}

// Works on a copy, so clearing the move points leaves the seat's own record alone.
std::shared_ptr<RoomTank> BattleRoom::record(const Member& m) const {
    auto tank = std::make_shared<RoomTank>(*m.tank);
    tank->movePoint().clear();
    return tank;
}

// One turn counter serves both sides and every respawn, wrapping over the side's points: with 3
// points, turn 4 takes index 1.
void BattleRoom::spawn(Member& m, std::int64_t now) {
    const std::vector<SpawnPoint> points = rules_.spawns(scene_, m.side);
    const SpawnPoint& at = points[spawnTurn_++ % points.size()];
    m.x = at.x;
    m.y = at.y;
    m.z = at.z;
    m.heading = at.heading;
    m.turret = m.gun = 0;
    settle(m, now);
}

// The end must not be 0, since a nonzero endtime is what started() tests. A start at 12000 holds
// the clients until 17000.
void BattleRoom::begin(std::int64_t now, std::int64_t end) {
    endtime = end;
    holdEnd = now + kStartHoldMs;
    // Nobody could move in the countdown: the move check measures from the start.
    for (auto& [id, m] : members_) settle(m, now);
}

// Drops the older fixes as well. If they stayed, the first report after a respawn would be
// measured from the place of death.
void BattleRoom::settle(Member& m, std::int64_t now) {
    m.movedAt = now;
    m.trail.assign(1, {now, m.x, m.y, m.z});
}

// The counters are reset on the passed user object itself, which the member then shares. Seating
// an id again replaces its earlier member entirely.
void BattleRoom::seat(std::int64_t id, std::int64_t side, std::shared_ptr<RoomUser> user,
                      const TankBuild& build, const TankStats& stats) {
    Member m;
    m.id = id;
    m.side = side;
    user->set_teamid(side);
    user->set_kill(0);
    user->set_killed(0);
    user->set_maxkilling(0);
    m.user = std::move(user);
    auto tank = std::make_shared<RoomTank>();
    tank->set_id(id);
    tank->set_chassisEquipno(build.chassis);
    tank->set_chassisLv(build.chassisLv);
    tank->set_turretEquipno(build.turret);
    tank->set_turretLv(build.turretLv);
    if (!build.paint.empty()) {
        tank->set_paintEquipno(build.paint);
        tank->set_paintLv(build.paintLv);
    }
    tank->set_healthpoint(static_cast<float>(stats.healthpoint));
    tank->set_curHealthpoint(stats.healthpoint);
    tank->set_attack(stats.attack);
    tank->set_armor(stats.armor);
    tank->set_speed(stats.speed);
    tank->set_firerange(stats.firerange);
    tank->set_fireinterval(stats.fireinterval);
    tank->set_bullet(stats.bullet);
    tank->set_turretrotation(stats.turretrotation);
    tank->set_chassisrotation(stats.chassisrotation);
    tank->set_hit(stats.hit);
    tank->set_view(stats.view);
    tank->set_turretdrop(stats.turretdrop);
    tank->set_reloadclip(stats.reloadclip);
    tank->set_lockoptime(stats.lockoptime);
    m.tank = std::move(tank);
    // Needs the side set above, and must come before the move point, which copies the position it
    // picks.
    spawn(m, 0);
    m.tank->movePoint().push_back(movePoint(m, 0));
    members_[id] = std::move(m);
}

// Members that left are skipped. Users are shared with the seats, while tanks are copied so that
// the single current move point replaces the seat's list only in the answer.
std::shared_ptr<Room> BattleRoom::snapshot() const {
    auto room = std::make_shared<Room>();
    room->set_id(id_);
    room->set_type(row_.id);
    room->set_server(1);
    if (starttime > 0) room->set_starttime(starttime);
    if (endtime > 0) room->set_endtime(endtime);
    for (const auto& [id, m] : members_) {
        if (m.left) continue;
        room->user().push_back(m.user);
        auto tank = std::make_shared<RoomTank>(*m.tank);
        tank->movePoint() = {movePoint(m, m.movedAt)};
        room->tank().push_back(tank);
    }
    for (const auto& [id, pickup] : pickups_) room->trigger().push_back(pickup);
    if (row_.battletype == "TEAM_BATLE") {
        auto scores = std::make_shared<RoomTeamFreeBattle>();
        scores->set_scoreRed(scoreRed_);
        scores->set_scoreBlue(scoreBlue_);
        room->set_teamfreebattle(scores);
    }
    if (captures) room->set_teamcapturebattle(captures->record());
    if (buildings) room->buildings() = buildings->records();
    return room;
}

BattleRoom::MoveOutcome BattleRoom::move(const Member& sender, Member& tank, const RoomMoveRequest& report,
                                         std::int64_t now) {
    // A coordinate the report leaves out counts as unchanged.
    const float x = report.xSpecified() ? report.x() : tank.x;
    const float y = report.ySpecified() ? report.y() : tank.y;
    const float z = report.zSpecified() ? report.z() : tank.z;
    while (tank.trail.size() > 1 && tank.trail[1].at <= now - kMoveWindowMs) tank.trail.pop_front();
    // With fixes at 1000, 2500 and 3200 and a report at 4600, the window starts at 2600: the fix
    // at 1000 has been dropped and 2500 is the base. The 2.1 s since then are capped at 2, so a
    // speed of 6 allows 6 * 2 * 1.5 + 0.4 = 18.4 units.
    const Member::Fix& from = started() ? tank.trail.front() : tank.trail.back();
    const double seconds = started() ? std::clamp<std::int64_t>(now - from.at, 0, kMoveWindowMs) / 1000.0 : 0;
    const double allowed = tank.tank->speed() * seconds * kMoveSlack + kMoveMargin;
    const double dx = x - from.x, dy = y - from.y, dz = z - from.z;
    // A NaN or infinite coordinate makes the sum non-finite, so it is refused and never reaches
    // the trail.
    const bool within = std::isfinite(dx + dy + dz) && std::sqrt(dx * dx + dy * dy + dz * dz) <= allowed;
    // A tank driven off with "Go!", a second before its client's hold ends, is not pulled back.
    if (held(sender, now) && within)
        return {MoveOutcome::Dropped, started() ? "in the start hold" : "before the real start", nullptr};
    // Neither position nor trail changes here, so repeated refused reports cannot creep forward.
    // During the hold, a report beyond the allowance also ends up here.
    if (!started() || !within) {
        auto back = std::make_shared<RoomMoveResponse>();
        back->set_x(tank.x);
        back->set_y(tank.y);
        back->set_z(tank.z);
        back->set_chassisAngle(tank.heading);
        back->set_turretAngle(tank.turret);
        return {MoveOutcome::Refused, started() ? "farther than its speed allows" : "before the real start",
                std::move(back)};
    }
    tank.x = x;
    tank.y = y;
    tank.z = z;
    if (report.chassisAngleSpecified()) tank.heading = report.chassisAngle();
    if (report.turretAngleSpecified()) tank.turret = report.turretAngle();
    if (report.gunAngleSpecified()) tank.gun = report.gunAngle();
    tank.movedAt = now;
    tank.trail.push_back({now, x, y, z});
    return {};
}

// The wait ends exactly at the respawn time: destroyed at 20000 with a rebornMs of 5000, the tank
// waits through 24999 and is due at 25000.
bool BattleRoom::waitsForReborn(const Member& sender, std::int64_t now) const {
    return sender.tank->curHealthpoint() <= 0 && sender.diedAt >= 0 && now - sender.diedAt < row_.rebornMs;
}

// Spawning comes first so that the returned record carries the new position. Clearing diedAt and
// refilling health keeps the tank from being born a second time.
std::shared_ptr<RoomTank> BattleRoom::rise(Member& m, std::int64_t now) {
    spawn(m, now);
    m.diedAt = -1;
    m.tank->set_curHealthpoint(static_cast<std::int32_t>(m.tank->healthpoint()));
    auto tank = std::make_shared<RoomTank>(*m.tank);
    tank->movePoint() = {movePoint(m, now)};
    return tank;
}

std::vector<std::shared_ptr<RoomTank>> BattleRoom::rebornDue(std::int64_t now) {
    std::vector<std::shared_ptr<RoomTank>> born;
    for (auto& [id, m] : members_)
        if (!m.left && m.tank->curHealthpoint() <= 0 && m.diedAt >= 0 && now - m.diedAt >= row_.rebornMs)
            born.push_back(rise(m, now));
    return born;
}

// Payment skips only the wait; a living tank still gets null.
std::shared_ptr<RoomTank> BattleRoom::reborn(Member& sender, std::int64_t now, bool paid) {
    if (sender.tank->curHealthpoint() > 0 || sender.diedAt < 0 || (!paid && waitsForReborn(sender, now)))
        return nullptr;
    return rise(sender, now);
}

// A limit of 0 or less turns this end off. It reads the kill scores even in a capture battle,
// where the winner is decided by capture points.
bool BattleRoom::killLimitReached() const {
    return row_.overKills > 0 && (scoreRed_ >= row_.overKills || scoreBlue_ >= row_.overKills);
}

std::int32_t BattleRoom::resultScore(std::int64_t side) const {
    return captures ? captures->score(side) : score(side);
}

// 0 means a draw.
std::int64_t BattleRoom::winteam() const {
    const std::int32_t red = resultScore(1), blue = resultScore(2);
    return red > blue ? 1 : blue > red ? 2 : 0;
}

// Members that left are listed and rewarded too, and can be the most valuable player.
std::shared_ptr<RoomOverBroadcast> BattleRoom::finish(const BattleRules& rules) {
    over = true;
    auto result = std::make_shared<RoomOverBroadcast>();
    result->set_roomid(id_);
    result->set_winteam(winteam());
    result->set_redscore(resultScore(1));
    result->set_bluescore(resultScore(2));
    const Member* mvp = nullptr;
    for (const auto& [id, m] : members_) {
        // Kills rank first, then fewer deaths: 5 kills and 2 deaths beat 5 and 3.
        if (!mvp || m.kills > mvp->kills || (m.kills == mvp->kills && m.deaths < mvp->deaths)) mvp = &m;
        auto reward = std::make_shared<RoomReward>();
        reward->set_guid(id);
        const bool won = winteam() != 0 && m.side == winteam();
        std::int32_t exp = 0, dollar = 0, crystal = 0;
        // Entries of the same kind add up, and kinds other than these three are ignored.
        for (const RewardEntry& entry : rules.reward(won ? kWinReward : kPlayReward)) {
            if (entry.kind == "exp") exp += entry.count;
            if (entry.kind == "dollar") dollar += entry.count;
            if (entry.kind == "crystal") crystal += entry.count;
        }
        reward->set_texp(exp);
        reward->set_tdollar(dollar);
        reward->set_tcrystal(crystal);
        // The reward goes on a copy, so the seat's user stays without it.
        auto user = std::make_shared<RoomUser>(*m.user);
        user->set_reward(reward);
        result->users().push_back(user);
    }
    if (mvp) result->set_mvp(mvp->id);  // members are in id order, so a tie goes to the lowest id
    return result;
}

}  // namespace devserver
