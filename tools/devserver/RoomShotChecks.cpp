// The room's rules for fires, charges and hit reports: who may fire for a tank, what a volley may
// carry, and which client's reports of a shot count.
#include <algorithm>
#include <charconv>

#include "BattleRoom.h"
#include "RoomBuildings.h"
#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

namespace devserver {

using namespace game::protocol;

namespace {

// How much sooner than its weapon's fire interval a volley may arrive (network jitter).
constexpr std::int64_t kFireAllowanceMs = 100;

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

BattleRoom::FireOutcome BattleRoom::fire(const Member& sender, const RoomFireRequest& fire,
                                         std::int64_t now) {
    // A weapon without a lock search sends its volley empty: nothing to keep and nobody to tell.
    if (fire.bullets().empty()) return {FireOutcome::Dropped, {}, nullptr};
    const auto refused = [](std::string why) {
        return FireOutcome{FireOutcome::Refused, std::move(why), nullptr};
    };
    if (held(sender, now)) return refused(started() ? "in the start hold" : "before the real start");
    Member* shooter = drivenBy(sender, fire.fireid());
    if (!shooter) return refused("a tank the sender does not drive");
    if (shooter->tank->curHealthpoint() <= 0) return refused("a destroyed tank");
    const std::string turret = shooter->tank->turretEquipno();
    if (const std::string why = volleyFault(fire.bullets(), fire.fireid(), turret, shooter->tank->turretLv());
        !why.empty())
        return refused(why);
    const auto interval =
        static_cast<std::int64_t>(rules_.equipValue(turret, shooter->tank->turretLv(), "fireinterval"));
    if (shooter->firedAt >= 0 && now - shooter->firedAt < interval - kFireAllowanceMs)
        return refused(std::to_string(now - shooter->firedAt) + " ms after the last volley where weapon " +
                       turret + " fires every " + std::to_string(interval) + " ms");
    shooter->firedAt = now;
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

std::string BattleRoom::volleyFault(const std::vector<std::shared_ptr<RoomBullet>>& bullets,
                                    std::int64_t shooterId, const std::string& equipno, int lv) const {
    const double once = rules_.equipValue(equipno, lv, "oncebullet");
    const std::size_t most = static_cast<std::size_t>(std::max(1.0, once));
    if (bullets.size() > most)
        return std::to_string(bullets.size()) + " bullets where weapon " + equipno + " fires " +
               std::to_string(most);
    for (const auto& bullet : bullets) {
        const std::string id = bullet ? bullet->id() : std::string();
        if (!bullet || !isShotOf(id, shooterId, equipno) ||
            (bullet->equipnoSpecified() && bullet->equipno() != equipno))
            return "shot '" + id + "', not one of weapon " + equipno;
    }
    return {};
}

BattleRoom::Member* BattleRoom::firePrepare(const Member& sender, const RoomFirePrepareRequest& prepare) {
    Member* shooter = drivenBy(sender, prepare.guid());
    return shooter && shooter->tank->curHealthpoint() > 0 ? shooter : nullptr;
}

BattleRoom::HitOutcome BattleRoom::hit(const Member& sender, const HitReport& report, std::int64_t now) {
    HitOutcome outcome;
    if (held(sender, now)) {
        outcome.why = started() ? "in the start hold" : "before the real start";
        return outcome;
    }
    const std::int64_t shooterId = ShotId::shooterOf(report.bulletid);
    // Buildings fire with negative ids and report as buildings.
    if (report.building != (shooterId < 0)) {
        outcome.why = "a report of the wrong kind for shot " + report.bulletid;
        return outcome;
    }
    // The own tank's reports carry 0, a driven tank's or building's its id.
    if (report.hitid != (shooterId == sender.id ? 0 : shooterId)) {
        outcome.why = "hitid " + std::to_string(report.hitid) + " for shot " + report.bulletid;
        return outcome;
    }
    if (report.building) {
        if (buildings) return buildings->hit(*this, sender, report, now);
        outcome.why = "shot " + report.bulletid + " of a building this room does not have";
        return outcome;
    }
    Member* shooter = drivenBy(sender, shooterId);
    if (!shooter) {
        outcome.why = "shot " + report.bulletid + " of a shooter the sender does not drive";
        return outcome;
    }
    const auto shot = shots_.find(report.bulletid);
    if (shot == shots_.end() || shot->second.shooter != shooterId) {
        outcome.why = "shot " + report.bulletid + ", never fired";
        return outcome;
    }
    const Attacker by{shooter, nullptr, shooter->side};
    const std::int32_t attack = static_cast<std::int32_t>(shooter->tank->attack());
    for (const std::int64_t targetId : report.targets)
        charge(targetId, by, attack, report, shot->second.charged, outcome, now);
    if (outcome.hit) outcome.hit->set_contribute(static_cast<float>(shooter->harm));
    if ((outcome.hit || outcome.buildings) && buildings && buildings->hasBoss()) {
        // Only the field that changed: the other fields of the member stay as the clients hold them.
        auto dealt = std::make_shared<RoomUser>();
        dealt->set_id(shooter->id);
        dealt->set_killblood(shooter->user->killblood());
        if (!outcome.damage) outcome.damage = std::make_shared<RoomMoveBroadcast>();
        outcome.damage->users().push_back(dealt);
    }
    // A report that charges nothing for a repeat or a destroyed tank is refused, not dropped unseen.
    if (!outcome.hit && !outcome.buildings && !outcome.skipped.empty())
        outcome.why = "shot " + report.bulletid + ": " + outcome.skipped;
    return outcome;
}

void BattleRoom::HitOutcome::add(const HitReport& report, std::int64_t target, std::int32_t harm,
                                 std::int32_t health) {
    if (!hit) {
        hit = std::make_shared<RoomHitBroadcast>();
        hit->set_bulletid(report.bulletid);
        hit->set_shotpoint(report.shotpoint);
    }
    auto param = std::make_shared<RoomHitBroadcast::HitBroadcastParam>();
    param->set_targetid(target);
    param->set_harm(harm);
    param->set_targethp(health);
    hit->hitBroadcasts().push_back(param);
}

void BattleRoom::HitOutcome::health(std::int64_t tank, std::int32_t health) {
    if (!damage) damage = std::make_shared<RoomMoveBroadcast>();
    // Only the field that changed, as a move broadcast carries a tank's record.
    auto record = std::make_shared<RoomTank>();
    record->set_id(tank);
    record->set_curHealthpoint(health);
    damage->tanks().push_back(record);
}

void BattleRoom::charge(std::int64_t targetId, const Attacker& by, std::int32_t attack,
                        const HitReport& report, std::set<std::int64_t>& charged, HitOutcome& outcome,
                        std::int64_t now) {
    const std::int64_t attackerId = by.tank ? by.tank->id : by.building->id();
    // 0 closes a shot that struck nothing more.
    if (targetId == 0 || targetId == attackerId) return;
    const auto credit = [&] {
        if (!by.tank) return;
        by.tank->harm += attack;
        by.tank->user->set_harm(by.tank->harm);
        // The boss ranking's damage: whatever the member's shots took off tanks and buildings.
        if (buildings && buildings->hasBoss())
            by.tank->user->set_killblood(by.tank->user->killblood() + attack);
    };
    const auto skip = [&](const char* kind, const char* why) {
        outcome.skipped +=
            std::string(outcome.skipped.empty() ? "" : ", ") + kind + std::to_string(targetId) + why;
    };
    // Every target of a shot is charged once, whoever else the shot struck.
    if (targetId < 0) {
        if (charged.count(targetId)) return skip("building ", " struck already");
        if (buildings && buildings->strike(*this, targetId, by, attack, report, outcome)) {
            charged.insert(targetId);
            credit();
        }
        return;
    }
    Member* target = member(targetId);
    if (!target || target->left || target->side == by.side) return;
    if (charged.count(targetId)) return skip("tank ", " struck already");
    if (target->tank->curHealthpoint() <= 0) return skip("tank ", " destroyed");
    charged.insert(targetId);
    const std::int32_t health = std::max(0, target->tank->curHealthpoint() - attack);
    target->tank->set_curHealthpoint(health);
    credit();
    outcome.add(report, targetId, attack, health);
    outcome.health(targetId, health);
    if (health > 0) return;
    target->diedAt = now;
    target->user->set_killed(++target->deaths);
    target->streak = 0;
    if (!outcome.killed) outcome.killed = std::make_shared<RoomKilledBroadcast>();
    auto kill = std::make_shared<RoomKilledBroadcast::KilledParam>();
    if (by.tank) {
        by.tank->user->set_kill(++by.tank->kills);
        by.tank->user->set_maxkilling(std::max(by.tank->user->maxkilling(), ++by.tank->streak));
        (by.side == 1 ? scoreRed_ : scoreBlue_) += 1;
        kill->set_killer(std::make_shared<RoomUser>(*by.tank->user));
        kill->set_killerscore(1);
    } else {
        // A building's kill scores for nobody.
        kill->set_buildingkiller(std::make_shared<RoomBuilding>(*by.building));
    }
    kill->set_killed(std::make_shared<RoomUser>(*target->user));
    kill->set_equipno(report.equipno);
    outcome.killed->killeds().push_back(kill);
}

}  // namespace devserver
