/*
 * Loads the capture points of the scenes and keeps the score of a capture battle.
 * readCapturePoints appends points to scene rows that already exist, and a RoomCaptures copies
 * such a list when it is built. From then on tick recounts the tanks around each point, moves the
 * holder and adds to both the point's and the side's score. It returns records of what changed,
 * while record gives the whole state from the same counters.
 */
#include "RoomCapture.h"

#include <cmath>

#include "GameDataFile.h"
#include "Replies.h"
#include "protocol/room/room_snapshot.h"

namespace devserver {

using namespace game::protocol;

namespace {

namespace json = boost::json;

constexpr std::int64_t kCountEveryMs = 1000;
constexpr std::int64_t kRed = 1, kBlue = 2;

}  // namespace

// Rows are only extended here, so calling this twice on the same map would append the points
// twice. Without a capture or scene table no row changes, and an entry of an unexpected shape is
// skipped while the rest still load.
void readCapturePoints(const json::object& gameData, std::map<std::string, SceneRow>& scenes) {
    const json::value* captureTable = gameData.if_contains("capture");
    const json::value* sceneTable = gameData.if_contains("scene");
    if (!captureTable || !captureTable->is_object() || !sceneTable || !sceneTable->is_object()) return;
    for (auto& [sceneId, row] : scenes) {
        const json::value* sceneRow = sceneTable->as_object().if_contains(sceneId);
        const json::value* positions =
            sceneRow && sceneRow->is_object() ? sceneRow->as_object().if_contains("positions") : nullptr;
        if (!positions) continue;
        const json::value p = unwrapRow(*positions);
        const json::value* lists = p.is_object() ? p.as_object().if_contains("capturepoints") : nullptr;
        if (!lists) continue;
        const json::value all = unwrapRow(*lists);
        if (!all.is_array() || all.as_array().empty()) continue;
        const json::value first = unwrapRow(all.as_array().front());
        if (!first.is_array()) continue;
        for (const json::value& entry : first.as_array()) {
            if (!entry.is_object()) continue;
            const json::value* id = entry.as_object().if_contains("id");
            const json::value* at = entry.as_object().if_contains("point");
            if (!id || !id->is_string() || !at) continue;
            const std::string name(id->as_string());
            const json::value* capture = captureTable->as_object().if_contains(name);
            if (!capture || !capture->is_object() || !capture->as_object().contains("radius")) {
                logLine("scene " + sceneId + ": capture point " + name + " has no row in the capture table");
                continue;
            }
            const json::value xyz = unwrapRow(*at);
            if (!xyz.is_array() || xyz.as_array().size() < 3) continue;
            const json::array& a = xyz.as_array();
            row.captures.push_back({name, static_cast<float>(rowReal(a[0])),
                                    static_cast<float>(rowReal(a[1])), static_cast<float>(rowReal(a[2])),
                                    static_cast<float>(rowReal(capture->as_object().at("radius")))});
        }
    }
}

RoomCaptures::RoomCaptures(const std::vector<CapturePoint>& points) {
    for (const CapturePoint& p : points) points_.push_back({p});
}

std::shared_ptr<RoomCapture> RoomCaptures::recordOf(const Point& p) const {
    auto record = std::make_shared<RoomCapture>();
    record->set_id(p.where.id);
    record->set_bluenum(p.bluenum);
    record->set_rednum(p.rednum);
    record->set_bluescore(p.bluescore);
    record->set_redscore(p.redscore);
    record->set_teamid(p.teamid);
    return record;
}

std::vector<std::shared_ptr<RoomCapture>> RoomCaptures::tick(
    const std::map<std::int64_t, BattleRoom::Member>& members, std::int64_t now) {
    std::vector<std::shared_ptr<RoomCapture>> changed;
    // lastCount_ starts at -1, so the first call counts at once. The next count is measured from
    // the last one and a late call scores only once: counts at 5000 and then 6300 give one point
    // each, and the next comes no earlier than 7300.
    if (lastCount_ >= 0 && now - lastCount_ < kCountEveryMs) return changed;
    lastCount_ = now;
    for (Point& p : points_) {
        std::int32_t red = 0, blue = 0;
        for (const auto& [id, m] : members) {
            if (m.left || !m.entered || m.diedAt >= 0) continue;
            // The distance is horizontal, so height does not matter, and a tank exactly on the
            // radius counts.
            if (std::hypot(m.x - p.where.x, m.z - p.where.z) > p.where.radius) continue;
            if (m.side == kRed) ++red;
            if (m.side == kBlue) ++blue;
        }
        const Point before = p;
        p.rednum = red;
        p.bluenum = blue;
        // The holder changes only when one side stands here alone. With 2 red and 1 blue tanks, or
        // with nobody, teamid stays as it was and the earlier holder goes on scoring below.
        if (red > 0 && blue == 0) p.teamid = kRed;
        if (blue > 0 && red == 0) p.teamid = kBlue;
        if (p.teamid == kRed) {
            ++p.redscore;
            ++scoreRed_;
        } else if (p.teamid == kBlue) {
            ++p.bluescore;
            ++scoreBlue_;
        }
        // A held point has just scored, so it is reported at every count. Only a point nobody has
        // held yet, with the same tank counts as before, is left out.
        if (p.rednum != before.rednum || p.bluenum != before.bluenum || p.teamid != before.teamid ||
            p.redscore != before.redscore || p.bluescore != before.bluescore)
            changed.push_back(recordOf(p));
    }
    return changed;
}

std::shared_ptr<RoomTeamCaptureBattle> RoomCaptures::record() const {
    auto battle = std::make_shared<RoomTeamCaptureBattle>();
    battle->set_scoreRed(scoreRed_);
    battle->set_scoreBlue(scoreBlue_);
    for (const Point& p : points_) battle->capture().push_back(recordOf(p));
    return battle;
}

}  // namespace devserver
