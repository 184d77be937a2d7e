#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "BattleRoom.h"
#include "BattleRules.h"

namespace game::protocol {
class RoomCapture;
class RoomTeamCaptureBattle;
}  // namespace game::protocol

namespace devserver {

// Fills each scene row's capture points from its first "capturepoints" list, with the radius of the
// point's row of the capture table. A point the capture table lacks is logged and left out.
void readCapturePoints(const boost::json::object& gameData, std::map<std::string, SceneRow>& scenes);

// The capture points of one capture battle. Once a second of room time each point counts the live
// tanks of each side inside its radius; a point with the tanks of one side only goes to that side,
// and every held point scores 1 for its holder.
class RoomCaptures {
public:
    explicit RoomCaptures(const std::vector<CapturePoint>& points);

    // Recounts when a second has passed since the last count; the records of the points that changed.
    std::vector<std::shared_ptr<game::protocol::RoomCapture>> tick(
        const std::map<std::int64_t, BattleRoom::Member>& members, std::int64_t now);
    // Every point as it stands, with the sides' scores, for a room-in answer.
    std::shared_ptr<game::protocol::RoomTeamCaptureBattle> record() const;
    // The points side 1 (red) or 2 (blue) has scored by holding capture points.
    std::int32_t score(std::int64_t side) const { return side == 1 ? scoreRed_ : side == 2 ? scoreBlue_ : 0; }

private:
    struct Point {
        CapturePoint where;
        std::int32_t bluenum = 0, rednum = 0, bluescore = 0, redscore = 0;
        std::int64_t teamid = 0;
    };
    std::shared_ptr<game::protocol::RoomCapture> recordOf(const Point& p) const;

    std::vector<Point> points_;
    std::int32_t scoreRed_ = 0, scoreBlue_ = 0;
    std::int64_t lastCount_ = -1;
};

}  // namespace devserver
