/*
 * Keeps a position for each tank id, fed by room records that RoomRecordMerge turns into lists of
 * points. An id has to go through create first, since the other calls ignore an unknown one.
 * Placing jumps to the last point, while moving steps through the points and notes each to the
 * runner. The origin stays as create set it, so the noted dx and dz measure from there.
 */
#include "play/PlayTanks.h"

#include "play/PlayRunner.h"
#include "protocol/room/RoomRecordMerge.h"
#include "protocol/room/room_tank.h"

namespace game {

void PlayTanks::create(const std::shared_ptr<protocol::RoomTank>& tank) {
    if (!tank) return;
    Tank t;
    const auto points = protocol::RoomRecordMerge::movePoints(*tank, {});
    if (!points.empty()) {
        t.x = points.back().pose.x;
        t.y = points.back().pose.y;
        t.z = points.back().pose.z;
    }
    t.originX = t.x;
    t.originZ = t.z;
    // A second create for the same id replaces the entry, origin included.
    tanks_[tank->id()] = t;
}

PlayTanks::Tank* PlayTanks::tank(std::int64_t id) {
    const auto it = tanks_.find(id);
    return it == tanks_.end() ? nullptr : &it->second;
}

const PlayTanks::Tank* PlayTanks::tank(std::int64_t id) const {
    const auto it = tanks_.find(id);
    return it == tanks_.end() ? nullptr : &it->second;
}

void PlayTanks::place(const std::shared_ptr<protocol::RoomTank>& tank) {
    Tank* t = tank ? this->tank(tank->id()) : nullptr;
    if (!t) return;
    const auto points = protocol::RoomRecordMerge::movePoints(*tank, {t->x, t->y, t->z});
    if (!points.empty()) {
        t->x = points.back().pose.x;
        t->y = points.back().pose.y;
        t->z = points.back().pose.z;
    }
}

void PlayTanks::born(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) {
    if (!this->tank(id) || !tank) return;
    place(tank);
    runner_.note({"born", {{"id", id}, {"hp", std::int64_t{tank->curHealthpoint()}}}});
}

void PlayTanks::addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received) {
    Tank* t = tank(id);
    if (!t || !received) return;
    // The points are worked out once, from the position before the loop, so changing t inside does
    // not affect those still to come.
    for (const auto& point : protocol::RoomRecordMerge::movePoints(*received, {t->x, t->y, t->z})) {
        t->x = point.pose.x;
        t->y = point.pose.y;
        t->z = point.pose.z;
        runner_.note({"move-point",
                      {{"id", id},
                       {"x", double{t->x}},
                       {"z", double{t->z}},
                       {"dx", double{t->x - t->originX}},
                       {"dz", double{t->z - t->originZ}}}});
    }
}

void PlayTanks::destroy(std::int64_t id) {
    if (tanks_.erase(id)) runner_.note({"gone", {{"id", id}}});
}

}  // namespace game
