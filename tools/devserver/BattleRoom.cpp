#include "BattleRoom.h"

#include <cmath>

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

// How much farther than its speed a tank may seem to move between two reports (network jitter).
constexpr double kMoveSlack = 1.5;
constexpr double kMoveMargin = 2.0;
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

BattleRoom::BattleRoom(std::string id, const RoomRow& row, const SceneRow& scene, const BattleRules& rules)
    : id_(std::move(id)), row_(row), scene_(scene), rules_(rules) {
    if (row_.battletype == "TEAM_CAPTURE_BATLE") captures = std::make_shared<RoomCaptures>(scene_.captures);
}

BattleRoom::Member* BattleRoom::member(std::int64_t id) {
    const auto it = members_.find(id);
    return it == members_.end() ? nullptr : &it->second;
}

void BattleRoom::spawn(Member& m, std::int64_t now) {
    const std::vector<SpawnPoint> points = rules_.spawns(scene_, m.side);
    const SpawnPoint& at = points[spawnTurn_++ % points.size()];
    m.x = at.x;
    m.y = at.y;
    m.z = at.z;
    m.heading = at.heading;
    m.turret = m.gun = 0;
    m.movedAt = now;
}

void BattleRoom::seat(std::int64_t id, std::int64_t side, std::shared_ptr<RoomUser> user,
                      const TankBuild& build, const TankStats& stats) {
    Member m;
    m.id = id;
    m.side = side;
    user->set_teamid(side);
    user->set_kill(0);
    user->set_killed(0);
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
    spawn(m, 0);
    m.tank->movePoint().push_back(movePoint(m, 0));
    members_[id] = std::move(m);
}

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
    if (row_.battletype == "TEAM_BATLE") {
        auto scores = std::make_shared<RoomTeamFreeBattle>();
        scores->set_scoreRed(scoreRed_);
        scores->set_scoreBlue(scoreBlue_);
        room->set_teamfreebattle(scores);
    }
    if (captures) room->set_teamcapturebattle(captures->record());
    return room;
}

std::optional<RoomMoveResponse> BattleRoom::move(Member& sender, const RoomMoveRequest& report,
                                                 std::int64_t now) {
    const float x = report.xSpecified() ? report.x() : sender.x;
    const float y = report.ySpecified() ? report.y() : sender.y;
    const float z = report.zSpecified() ? report.z() : sender.z;
    const double seconds = std::max<std::int64_t>(0, now - sender.movedAt) / 1000.0;
    const double allowed = sender.tank->speed() * seconds * kMoveSlack + kMoveMargin;
    const double dx = x - sender.x, dy = y - sender.y, dz = z - sender.z;
    if (!std::isfinite(dx + dy + dz) || std::sqrt(dx * dx + dy * dy + dz * dz) > allowed) {
        RoomMoveResponse back;
        back.set_x(sender.x);
        back.set_y(sender.y);
        back.set_z(sender.z);
        back.set_chassisAngle(sender.heading);
        back.set_turretAngle(sender.turret);
        return back;
    }
    sender.x = x;
    sender.y = y;
    sender.z = z;
    if (report.chassisAngleSpecified()) sender.heading = report.chassisAngle();
    if (report.turretAngleSpecified()) sender.turret = report.turretAngle();
    if (report.gunAngleSpecified()) sender.gun = report.gunAngle();
    sender.movedAt = now;
    return std::nullopt;
}

bool BattleRoom::fire(const Member& sender, const RoomFireRequest& fire) {
    if (fire.fireid() != sender.id || sender.tank->curHealthpoint() <= 0 || fire.bullets().empty())
        return false;
    for (const auto& bullet : fire.bullets())
        if (!bullet || ShotId::shooterOf(bullet->id()) != sender.id) return false;
    for (const auto& bullet : fire.bullets()) shots_.try_emplace(bullet->id(), Shot{sender.id, {}});
    return true;
}

std::optional<BattleRoom::HitOutcome> BattleRoom::hit(Member& sender, const RoomHitRequest& report,
                                                      std::int64_t now) {
    const std::int64_t shooterId = report.hitid() == 0 ? sender.id : report.hitid();
    const auto shot = shots_.find(report.bulletid().value_or(""));
    if (shooterId != sender.id || shot == shots_.end() || shot->second.shooter != sender.id)
        return std::nullopt;
    HitOutcome outcome;
    const std::int32_t attack = static_cast<std::int32_t>(sender.tank->attack());
    for (const std::int64_t targetId : report.targetid()) {
        Member* target = targetId == 0 || targetId == sender.id ? nullptr : member(targetId);
        // Every target of a shot is charged once, whoever else the shot struck.
        if (!target || target->left || target->side == sender.side || target->tank->curHealthpoint() <= 0 ||
            !shot->second.charged.insert(targetId).second)
            continue;
        const std::int32_t health = std::max(0, target->tank->curHealthpoint() - attack);
        target->tank->set_curHealthpoint(health);
        sender.harm += attack;
        sender.user->set_harm(sender.harm);
        if (!outcome.hit) {
            outcome.hit = std::make_shared<RoomHitBroadcast>();
            outcome.hit->set_bulletid(report.bulletid());
            outcome.hit->set_shotpoint(report.shotpoint());
        }
        auto param = std::make_shared<RoomHitBroadcast::HitBroadcastParam>();
        param->set_targetid(targetId);
        param->set_harm(attack);
        param->set_targethp(health);
        outcome.hit->hitBroadcasts().push_back(param);
        if (health > 0) continue;
        target->diedAt = now;
        target->user->set_killed(++target->deaths);
        sender.user->set_kill(++sender.kills);
        (sender.side == 1 ? scoreRed_ : scoreBlue_) += 1;
        if (!outcome.killed) outcome.killed = std::make_shared<RoomKilledBroadcast>();
        auto kill = std::make_shared<RoomKilledBroadcast::KilledParam>();
        kill->set_killer(std::make_shared<RoomUser>(*sender.user));
        kill->set_killed(std::make_shared<RoomUser>(*target->user));
        kill->set_killerscore(1);
        kill->set_equipno(report.equipno().value_or(""));
        outcome.killed->killeds().push_back(kill);
    }
    if (outcome.hit) outcome.hit->set_contribute(static_cast<float>(sender.harm));
    return outcome;
}

std::shared_ptr<RoomTank> BattleRoom::reborn(Member& sender, std::int64_t now) {
    if (sender.tank->curHealthpoint() > 0 || sender.diedAt < 0 || now - sender.diedAt < row_.rebornMs)
        return nullptr;
    spawn(sender, now);
    sender.diedAt = -1;
    sender.tank->set_curHealthpoint(static_cast<std::int32_t>(sender.tank->healthpoint()));
    auto born = std::make_shared<RoomTank>(*sender.tank);
    born->movePoint() = {movePoint(sender, now)};
    return born;
}

bool BattleRoom::killLimitReached() const {
    return row_.overKills > 0 && (scoreRed_ >= row_.overKills || scoreBlue_ >= row_.overKills);
}

std::int64_t BattleRoom::winteam() const {
    return scoreRed_ > scoreBlue_ ? 1 : scoreBlue_ > scoreRed_ ? 2 : 0;
}

std::shared_ptr<RoomOverBroadcast> BattleRoom::finish(const BattleRules& rules) {
    over = true;
    auto result = std::make_shared<RoomOverBroadcast>();
    result->set_roomid(id_);
    result->set_winteam(winteam());
    result->set_redscore(scoreRed_);
    result->set_bluescore(scoreBlue_);
    const Member* mvp = nullptr;
    for (const auto& [id, m] : members_) {
        if (!mvp || m.kills > mvp->kills || (m.kills == mvp->kills && m.deaths < mvp->deaths)) mvp = &m;
        auto reward = std::make_shared<RoomReward>();
        reward->set_guid(id);
        const bool won = winteam() != 0 && m.side == winteam();
        std::int32_t exp = 0, dollar = 0, crystal = 0;
        for (const RewardEntry& entry : rules.reward(won ? kWinReward : kPlayReward)) {
            if (entry.kind == "exp") exp += entry.count;
            if (entry.kind == "dollar") dollar += entry.count;
            if (entry.kind == "crystal") crystal += entry.count;
        }
        reward->set_texp(exp);
        reward->set_tdollar(dollar);
        reward->set_tcrystal(crystal);
        auto user = std::make_shared<RoomUser>(*m.user);
        user->set_reward(reward);
        result->users().push_back(user);
    }
    if (mvp) result->set_mvp(mvp->id);  // members are in id order, so a tie goes to the lowest id
    return result;
}

}  // namespace devserver
