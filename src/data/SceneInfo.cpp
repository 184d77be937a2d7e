#include "data/SceneInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json.hpp>
#include <glm/geometric.hpp>

#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();

const json::array& numbers(const JsonRow& row, const json::value& v, std::size_t count) {
    const auto& a = row.arrayOf("positions", v);
    if (a.size() < count) row.fail("positions", "a point has too few numbers");
    return a;
}

glm::vec3 strictVector(const JsonRow& row, const json::value& v) {
    const auto& a = numbers(row, v, 3);
    return {row.strictFloatOf("positions", a[0]), row.strictFloatOf("positions", a[1]),
            row.strictFloatOf("positions", a[2])};
}

std::vector<SceneInfo::PositionInfo> positionInfos(const JsonRow& row, const json::value& v) {
    std::vector<SceneInfo::PositionInfo> out;
    for (const auto& p : row.arrayOf("positions", v)) {
        const auto& a = numbers(row, p, 6);
        auto f = [&](std::size_t i) { return row.strictFloatOf("positions", a[i]); };
        out.push_back({{f(0), f(1), f(2)}, {f(3), f(4), f(5)}});
    }
    return out;
}

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

float angleDegrees(const glm::vec3& a, const glm::vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

// Walks the fly positions and takes a point only when strictly better than the best so far.
template <class Measure, class Better>
bool bestFlyPoint(const std::vector<glm::vec3>& points, float start, Measure measure, Better better,
                  glm::vec3& point) {
    point = glm::vec3(0.0f);
    bool found = false;
    float best = start;
    for (const auto& p : points) {
        const float m = measure(p);
        if (better(m, best)) {
            best = m;
            point = p;
            found = true;
        }
    }
    return found;
}

}  // namespace

SceneInfo::SceneInfo(const JsonRow& row)
    : id(row.text("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      thumb(row.text("thumb")),
      loadingicon(row.text("loadingicon")),
      asset(row.text("asset")) {
    people = row.strictInt("people");
    userlv = row.strictInt("userlv");
    mapnum = row.strictInt("mapnum");
    const json::value& positionsField = row.get("positions");

    if (const json::value* fly = row.find("fly_positions")) {
        for (const auto& p : row.arrayOf("fly_positions", *fly)) {
            const auto& a = row.arrayOf("fly_positions", p);
            if (a.size() < 3) row.fail("fly_positions", "a point has fewer than three numbers");
            flyPositions.emplace_back(HelperConversions::hlpObjectToFloat(a[0]),
                                      HelperConversions::hlpObjectToFloat(a[1]),
                                      HelperConversions::hlpObjectToFloat(a[2]));
        }
    }

    json::value positionsParsed;
    const json::object* positions =
        row.structured("positions", positionsField, positionsParsed, true).if_object();
    if (!positions) row.fail("positions", "not a JSON object");
    if (const auto* v = positions->if_contains("redflag")) redflag = strictVector(row, *v);
    if (const auto* v = positions->if_contains("blueflag")) blueflag = strictVector(row, *v);
    if (const auto* v = positions->if_contains("teambattle")) {
        for (const auto& entry : row.arrayOf("positions", *v)) {
            const json::object* team = entry.if_object();
            if (!team) row.fail("positions", "a team battle entry is not an object");
            if (const auto* red = team->if_contains("redpoints"))
                redpoint.push_back(positionInfos(row, *red));
            if (const auto* blue = team->if_contains("bluepoints"))
                bluepoint.push_back(positionInfos(row, *blue));
        }
    }
    if (const auto* v = positions->if_contains("freepoints")) freepoint = positionInfos(row, *v);
    if (const auto* v = positions->if_contains("capturepoints")) {
        for (const auto& set : row.arrayOf("positions", *v)) {
            std::vector<std::pair<std::string, glm::vec3>> points;
            for (const auto& p : row.arrayOf("positions", set)) {
                const json::object* o = p.if_object();
                if (!o) row.fail("positions", "a capture point is not an object");
                const json::value* pointId = o->if_contains("id");
                const json::value* at = o->if_contains("point");
                if (!pointId || !at) row.fail("positions", "a capture point needs 'id' and 'point'");
                if (at->is_null()) row.fail("positions", "a capture point's 'point' is null");
                points.emplace_back(row.textOf("positions", *pointId, false),
                                    HelperConversions::hlpGetVector3ArrayFromJson(*at));
            }
            capturepoints.push_back(std::move(points));
        }
    }
}

bool SceneInfo::getCloseFlyPoint(const glm::vec3& current, glm::vec3& point) const {
    return bestFlyPoint(
        flyPositions, kMaxFloat, [&](const glm::vec3& p) { return glm::distance(flat(current), flat(p)); },
        [](float m, float best) { return m < best; }, point);
}

bool SceneInfo::getFurthestFlyPoint(const glm::vec3& current, glm::vec3& point) const {
    return bestFlyPoint(
        flyPositions, -kMaxFloat, [&](const glm::vec3& p) { return glm::distance(flat(current), flat(p)); },
        [](float m, float best) { return m > best; }, point);
}

bool SceneInfo::getSmallAngleFlyPoint(const glm::vec3& forward, const glm::vec3& current,
                                      glm::vec3& point) const {
    return bestFlyPoint(
        flyPositions, kMaxFloat,
        [&](const glm::vec3& p) { return angleDegrees(forward, flat(p) - flat(current)); },
        [](float m, float best) { return m < best; }, point);
}

}  // namespace game
