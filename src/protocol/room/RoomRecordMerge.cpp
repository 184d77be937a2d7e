/*
 * Applies partial room records to the stored ones field by field and works out values from them.
 * GAME_TAKE_PRESENT copies a field only when the update carries it, and some of its results become
 * the change flags that tell the caller what was taken. movePoints and captureScore only read
 * their records, while the other methods change the stored record in place.
 */
#include "protocol/room/RoomRecordMerge.h"

#include <algorithm>

#include "protocol/room/PartialUpdate.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

namespace game::protocol {

// Values replace the stored ones and are not added up: a stored kill of 5 and an update carrying 6
// give 6. No comparison is made either, so a lower number is taken as readily as a higher one.
void RoomRecordMerge::user(RoomUser& stored, const RoomUser& update) {
    GAME_TAKE_PRESENT(stored, update, exp);
    GAME_TAKE_PRESENT(stored, update, lv);
    if (update.teamidSpecified() && update.teamid() != 0) stored.set_teamid(update.teamid());
    GAME_TAKE_PRESENT(stored, update, kill);
    GAME_TAKE_PRESENT(stored, update, killing);
    GAME_TAKE_PRESENT(stored, update, assist);
    GAME_TAKE_PRESENT(stored, update, killed);
    GAME_TAKE_PRESENT(stored, update, harm);
    GAME_TAKE_PRESENT(stored, update, flag);
    GAME_TAKE_PRESENT(stored, update, crystal);
    GAME_TAKE_PRESENT(stored, update, power);
    GAME_TAKE_PRESENT(stored, update, dollar);
    GAME_TAKE_PRESENT(stored, update, termscore);
    GAME_TAKE_PRESENT(stored, update, totaljoin);
    GAME_TAKE_PRESENT(stored, update, record);
    GAME_TAKE_PRESENT(stored, update, nrecord);
    GAME_TAKE_PRESENT(stored, update, lrecord);
    GAME_TAKE_PRESENT(stored, update, help);
    GAME_TAKE_PRESENT(stored, update, die);
    GAME_TAKE_PRESENT(stored, update, critical);
    // The reward is tested by its own value and not by a presence flag, so an update without one
    // leaves the stored reward alone.
    if (update.reward()) stored.set_reward(update.reward());
    GAME_TAKE_PRESENT(stored, update, killblood);
    GAME_TAKE_PRESENT(stored, update, criticaling);
    GAME_TAKE_PRESENT(stored, update, hitrate);
    GAME_TAKE_PRESENT(stored, update, contribute);
    GAME_TAKE_PRESENT(stored, update, militaryrank);
    GAME_TAKE_PRESENT(stored, update, robcrystal);
    GAME_TAKE_PRESENT(stored, update, robdollar);
    GAME_TAKE_PRESENT(stored, update, termlv);
    GAME_TAKE_PRESENT(stored, update, maxkilling);
    GAME_TAKE_PRESENT(stored, update, turretno);
    GAME_TAKE_PRESENT(stored, update, chassisno);
}

RoomRecordMerge::TankChange RoomRecordMerge::tank(RoomTank& stored, const RoomTank& update, TankParts parts) {
    // These numbers are taken whatever `parts` says. Presence decides and not the value, so a
    // carried curHealthpoint of 0 overwrites the stored health.
    GAME_TAKE_PRESENT(stored, update, chassisLv);
    GAME_TAKE_PRESENT(stored, update, turretLv);
    GAME_TAKE_PRESENT(stored, update, paintLv);
    GAME_TAKE_PRESENT(stored, update, curHealthpoint);
    GAME_TAKE_PRESENT(stored, update, healthpoint);
    GAME_TAKE_PRESENT(stored, update, rage);
    GAME_TAKE_PRESENT(stored, update, firerange);
    GAME_TAKE_PRESENT(stored, update, fireinterval);
    GAME_TAKE_PRESENT(stored, update, attack);
    GAME_TAKE_PRESENT(stored, update, hit);
    GAME_TAKE_PRESENT(stored, update, turretrotation);
    GAME_TAKE_PRESENT(stored, update, armor);
    GAME_TAKE_PRESENT(stored, update, turretdrop);
    GAME_TAKE_PRESENT(stored, update, speed);
    GAME_TAKE_PRESENT(stored, update, chassisrotation);
    GAME_TAKE_PRESENT(stored, update, bulletlife);
    GAME_TAKE_PRESENT(stored, update, lockoptime);
    GAME_TAKE_PRESENT(stored, update, reloadclip);

    TankChange change;
    // Paint stands outside the `parts` switches and raises no flag, so a new paint number alone
    // does not report equipmentChanged.
    if (!update.paintEquipno().empty()) stored.set_paintEquipno(update.paintEquipno());
    if (parts.equipment) {
        // A non-empty chassis number raises the flag even when it repeats the stored one; the
        // turret number does so only when it differs.
        if (!update.chassisEquipno().empty()) {
            stored.set_chassisEquipno(update.chassisEquipno());
            change.equipmentChanged = true;
        }
        if (!update.turretEquipno().empty() && update.turretEquipno() != stored.turretEquipno()) {
            stored.set_turretEquipno(update.turretEquipno());
            change.equipmentChanged = true;
        }
    }
    // Unlike the numbers above, a carried count of 0 or less is ignored: the stored count stays
    // and bulletsApplied remains false.
    if (parts.bullets && update.bulletSpecified() && update.bullet() > 0) {
        stored.set_bullet(update.bullet());
        change.bulletsApplied = true;
    }
    // The list is replaced and not merged, so an update with no buffs clears the held ones when
    // `parts.buffs` is set.
    if (parts.buffs) stored.buffs() = update.buffs();
    return change;
}

std::vector<RoomRecordMerge::MovePoint> RoomRecordMerge::movePoints(const RoomTank& tank,
                                                                    const TankPose& currentTarget) {
    // Sorting pointers leaves the record's own list in its order. They point into `tank` and are
    // used only within this call.
    std::vector<const RoomTank::RoomMovePoint*> ordered;
    for (const auto& point : tank.movePoint()) {
        if (point) ordered.push_back(point.get());
    }
    // Sorting has to come before the filling below, because each point inherits from its
    // predecessor in time; a stable sort keeps that predecessor well defined when times are equal.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->lastMoveTime() < b->lastMoveTime(); });

    std::vector<MovePoint> result;
    TankPose previous = currentTarget;
    for (const auto* point : ordered) {
        // From a target of x 10, z 5, a point carrying only x 12 gives (12, 5), and the next one
        // carrying only z 7 gives (12, 7).
        TankPose pose = previous;
        if (point->xSpecified()) pose.x = point->x();
        if (point->ySpecified()) pose.y = point->y();
        if (point->zSpecified()) pose.z = point->z();
        if (point->chassisAngleSpecified()) pose.chassisAngle = point->chassisAngle();
        if (point->turretAngleSpecified()) pose.turretAngle = point->turretAngle();
        if (point->gunAngleSpecified()) pose.gunAngle = point->gunAngle();
        result.push_back({point->lastMoveTime(), pose});
        previous = pose;
    }
    return result;
}

void RoomRecordMerge::addBuff(RoomTank& tank, const std::optional<std::string>& buffid,
                              std::int64_t endtime) {
    // The first match is refreshed and the search ends, so no second entry is added for a held id.
    // The new end time is taken even when it is earlier than the old one.
    for (const auto& buff : tank.buffs()) {
        if (buff && buff->buffid() == buffid) {
            buff->set_endtime(endtime);
            return;
        }
    }
    auto buff = std::make_shared<RoomTank::RoomBuff>();
    buff->set_buffid(buffid);
    buff->set_endtime(endtime);
    tank.buffs().push_back(std::move(buff));
}

bool RoomRecordMerge::removeBuff(RoomTank& tank, const std::optional<std::string>& buffid) {
    auto& buffs = tank.buffs();
    // Null entries are passed over before the id is read. Only one entry goes: if a list taken
    // over by `tank` holds the same id twice, the second stays held.
    const auto found = std::find_if(buffs.begin(), buffs.end(),
                                    [&](const auto& buff) { return buff && buff->buffid() == buffid; });
    if (found == buffs.end()) return false;
    buffs.erase(found);
    return true;
}

RoomRecordMerge::BuildingChange RoomRecordMerge::building(RoomBuilding& stored, const RoomBuilding& update) {
    stored.buffs() = update.buffs();
    BuildingChange change;
    change.angle = GAME_TAKE_PRESENT(stored, update, angle);
    GAME_TAKE_PRESENT(stored, update, healthpoint);
    change.health = GAME_TAKE_PRESENT(stored, update, curHealthpoint);
    // Each coordinate is taken into its own flag first. Joining the three macros with || would
    // stop at the first one present and leave the remaining coordinates uncopied.
    const bool x = GAME_TAKE_PRESENT(stored, update, x);
    const bool y = GAME_TAKE_PRESENT(stored, update, y);
    const bool z = GAME_TAKE_PRESENT(stored, update, z);
    change.position = x || y || z;
    GAME_TAKE_PRESENT(stored, update, fireKeepTime);
    return change;
}

RoomRecordMerge::CaptureChange RoomRecordMerge::capturePoint(RoomCapture& stored, const RoomCapture& update) {
    // The flags say that a field was carried, not that it differs: a bluescore of 40 over a stored
    // 40 still sets blueScore.
    CaptureChange change;
    change.blueScore = GAME_TAKE_PRESENT(stored, update, bluescore);
    change.redScore = GAME_TAKE_PRESENT(stored, update, redscore);
    change.blueNum = GAME_TAKE_PRESENT(stored, update, bluenum);
    change.redNum = GAME_TAKE_PRESENT(stored, update, rednum);
    change.team = GAME_TAKE_PRESENT(stored, update, teamid);
    return change;
}

// With red and blue scores of 30 and 10 at one point and 5 and 20 at another, team 1 gets 35 and
// team 2 gets 30. Null points add nothing.
std::int64_t RoomRecordMerge::captureScore(const RoomTeamCaptureBattle& battle, std::int64_t team) {
    std::int64_t sum = 0;
    for (const auto& point : battle.capture()) {
        if (!point) continue;
        if (team == 1) sum += point->redscore();
        if (team == 2) sum += point->bluescore();
    }
    return sum;
}

}  // namespace game::protocol
