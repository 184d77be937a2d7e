#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/room/MoveReportFilter.h"

namespace game::protocol {

class RoomUser;
class RoomTank;
class RoomBuilding;
class RoomCapture;
class RoomTeamCaptureBattle;

// How the room service's stored records take a later record for the same id. The records are partial
// updates: a field that the update carries replaces the stored value, an absent one leaves it alone.
struct RoomRecordMerge {
    // A room member: `exp`, `lv`, `teamid` (a present 0 keeps the stored side), the battle statistics and
    // account totals, `reward` when set, `termscore`, `militaryrank`, `termlv`, `turretno` and
    // `chassisno`. Identity and looks (name, photo, country, controlby, vip, skin ...) stay as the record
    // that created the member had them.
    static void user(RoomUser& stored, const RoomUser& update);

    // Which parts of a tank record a carrying message applies.
    struct TankParts {
        bool buffs = false;
        bool equipment = false;  // chassis and turret numbers
        bool bullets = false;
    };
    struct TankChange {
        bool equipmentChanged = false;  // the chassis or turret number was taken: the model follows it
        bool bulletsApplied = false;    // `bullet` (above 0) was taken; the weapon's count follows it
    };
    // A tank: every present tuning and health number except `view`, `accelspeed`, `obstruct` and
    // `precision`, which keep the values of the record that entered the room; a non-empty paint number;
    // and the parts that `parts` allows. Move points, `fireprepare` and `tankengine` are not stored.
    static TankChange tank(RoomTank& stored, const RoomTank& update, TankParts parts);

    // The move points of a tank record in time order, earliest first (equal times keep list order); a
    // point that leaves out a position or angle takes it from the point before it, the first point from
    // the tank's current target.
    struct MovePoint {
        std::int64_t time = 0;
        TankPose pose;
    };
    static std::vector<MovePoint> movePoints(const RoomTank& tank, const TankPose& currentTarget);

    // A tank's buff list: a buff already held gets the new end time, another one is appended.
    static void addBuff(RoomTank& tank, const std::optional<std::string>& buffid, std::int64_t endtime);
    // Removes the first held buff with this id; false when there is none.
    static bool removeBuff(RoomTank& tank, const std::optional<std::string>& buffid);

    struct BuildingChange {
        bool angle = false;
        bool position = false;  // at least one of x, y and z
        bool health = false;    // curHealthpoint
    };
    // A building: present `angle`, `healthpoint`, `curHealthpoint`, `x`, `y`, `z` and `fireKeepTime`; the
    // buff list is always replaced by the update's, so an update without buffs clears it.
    static BuildingChange building(RoomBuilding& stored, const RoomBuilding& update);

    struct CaptureChange {
        bool blueScore = false, redScore = false, blueNum = false, redNum = false, team = false;
    };
    // A capture point: present `bluescore`, `redscore`, `bluenum`, `rednum` and `teamid`; `id` and `state`
    // never change.
    static CaptureChange capturePoint(RoomCapture& stored, const RoomCapture& update);

    // A team's capture score: the sum of its scores over the points (team 1 red, team 2 blue; 0 for any
    // other team).
    static std::int64_t captureScore(const RoomTeamCaptureBattle& battle, std::int64_t team);
};

}  // namespace game::protocol
