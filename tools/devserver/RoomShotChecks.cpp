// The room's rules for fires, charges and hit reports: who may fire for a tank, what a volley may
// carry, and which client's reports of a shot count.
#include <algorithm>
#include <charconv>

#include "BattleRoom.h"
#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

namespace devserver {

using namespace game::protocol;

namespace {

// Whether `text` is a whole decimal number (the shot counter wraps, so it may be negative).
bool isCounter(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Whether a shot id reads "{shooter}_{n}_{equipno}" for this shooter and weapon.
bool isShotOf(std::string_view id, std::int64_t shooter, std::string_view equipno) {
    const auto parts = ShotId::split(id);
    return parts && parts->shooter == std::to_string(shooter) && isCounter(parts->counter) &&
           parts->equipno == equipno;
}

}  // namespace

BattleRoom::FireOutcome BattleRoom::fire(const Member& sender, const RoomFireRequest& fire) {
    // A weapon without a lock search sends its volley empty: nothing to keep and nobody to tell.
    if (fire.bullets().empty()) return {FireOutcome::Dropped, {}, nullptr};
    const auto refused = [](std::string why) {
        return FireOutcome{FireOutcome::Refused, std::move(why), nullptr};
    };
    Member* shooter = drivenBy(sender, fire.fireid());
    if (!shooter) return refused("a tank the sender does not drive");
    if (shooter->tank->curHealthpoint() <= 0) return refused("a destroyed tank");
    const std::string turret = shooter->tank->turretEquipno();
    const double once = rules_.equipValue(turret, shooter->tank->turretLv(), "oncebullet");
    const std::size_t most = static_cast<std::size_t>(std::max(1.0, once));
    if (fire.bullets().size() > most)
        return refused(std::to_string(fire.bullets().size()) + " bullets where the turret fires " +
                       std::to_string(most));
    for (const auto& bullet : fire.bullets()) {
        const std::string id = bullet ? bullet->id() : std::string();
        if (!bullet || !isShotOf(id, fire.fireid(), turret) ||
            (bullet->equipnoSpecified() && bullet->equipno() != turret))
            return refused("shot '" + id + "', not one of turret " + turret);
    }
    for (const auto& bullet : fire.bullets()) shots_.try_emplace(bullet->id(), Shot{shooter->id, {}});
    FireOutcome kept;
    // A temporary weapon counts its shots; the worn turret comes back after the last.
    if (BattleWinReceives::isTemporaryWeapon(turret)) {
        shooter->tank->set_bullet(shooter->tank->bullet() - static_cast<std::int32_t>(fire.bullets().size()));
        if (shooter->tank->bullet() <= 0) {
            dropWornTurretBack(*shooter);
            kept.equip = record(*shooter);
        }
    }
    return kept;
}

BattleRoom::Member* BattleRoom::firePrepare(const Member& sender, const RoomFirePrepareRequest& prepare) {
    Member* shooter = drivenBy(sender, prepare.guid());
    return shooter && shooter->tank->curHealthpoint() > 0 ? shooter : nullptr;
}

BattleRoom::HitOutcome BattleRoom::hit(const Member& sender, const HitReport& report, std::int64_t now) {
    HitOutcome outcome;
    const std::int64_t shooterId = ShotId::shooterOf(report.bulletid);
    // Buildings fire with negative ids and report as buildings; no room here holds one.
    if (report.building != (shooterId < 0)) {
        outcome.why = "a report of the wrong kind for shot " + report.bulletid;
        return outcome;
    }
    Member* shooter = drivenBy(sender, shooterId);
    if (!shooter) {
        outcome.why = "shot " + report.bulletid + " of a shooter the sender does not drive";
        return outcome;
    }
    // The own tank's reports carry 0, a driven tank's its id.
    if (report.hitid != (shooterId == sender.id ? 0 : shooterId)) {
        outcome.why = "hitid " + std::to_string(report.hitid) + " for shot " + report.bulletid;
        return outcome;
    }
    const auto shot = shots_.find(report.bulletid);
    if (shot == shots_.end() || shot->second.shooter != shooterId) {
        outcome.why = "shot " + report.bulletid + ", never fired";
        return outcome;
    }
    const std::int32_t attack = static_cast<std::int32_t>(shooter->tank->attack());
    for (const std::int64_t targetId : report.targets) {
        // 0 closes a shot that struck nothing more.
        Member* target = targetId == 0 || targetId == shooterId ? nullptr : member(targetId);
        // Every target of a shot is charged once, whoever else the shot struck.
        if (!target || target->left || target->side == shooter->side || target->tank->curHealthpoint() <= 0 ||
            !shot->second.charged.insert(targetId).second)
            continue;
        const std::int32_t health = std::max(0, target->tank->curHealthpoint() - attack);
        target->tank->set_curHealthpoint(health);
        shooter->harm += attack;
        shooter->user->set_harm(shooter->harm);
        if (!outcome.hit) {
            outcome.hit = std::make_shared<RoomHitBroadcast>();
            outcome.hit->set_bulletid(report.bulletid);
            outcome.hit->set_shotpoint(report.shotpoint);
        }
        auto param = std::make_shared<RoomHitBroadcast::HitBroadcastParam>();
        param->set_targetid(targetId);
        param->set_harm(attack);
        param->set_targethp(health);
        outcome.hit->hitBroadcasts().push_back(param);
        if (health > 0) continue;
        target->diedAt = now;
        target->user->set_killed(++target->deaths);
        shooter->user->set_kill(++shooter->kills);
        (shooter->side == 1 ? scoreRed_ : scoreBlue_) += 1;
        if (!outcome.killed) outcome.killed = std::make_shared<RoomKilledBroadcast>();
        auto kill = std::make_shared<RoomKilledBroadcast::KilledParam>();
        kill->set_killer(std::make_shared<RoomUser>(*shooter->user));
        kill->set_killed(std::make_shared<RoomUser>(*target->user));
        kill->set_killerscore(1);
        kill->set_equipno(report.equipno);
        outcome.killed->killeds().push_back(kill);
    }
    if (outcome.hit) outcome.hit->set_contribute(static_cast<float>(shooter->harm));
    return outcome;
}

}  // namespace devserver
