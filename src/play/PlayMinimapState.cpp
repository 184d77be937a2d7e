/*
 * Reads the live minimap and appends what it finds to an event as named values. Each group of
 * fields goes in only when the objects behind it exist, so a field that is absent means there was
 * nothing to measure. The error fields compare two routes to one point: where the map has put a
 * marker or fog circle, and where the world position behind it maps to, so 0 is a perfect match.
 */
#include "play/PlayMinimapState.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/flow/minimap/MiniMap.h"
#include "battle/flow/minimap/MiniMapShadow.h"
#include "battle/flow/minimap/MinimapRegister.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/room_records.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Gives an offset in the map's own plane, the same space as a marker's local position, so the two
// can be subtracted.
glm::vec2 mapped(const MiniMap& map, const glm::vec3& world) {
    return glm::vec2(map.mapPosition(world));
}

// A marker without a transform counts as lying at the origin, so its error is then the mapped
// point's distance from there.
glm::vec2 local(const MiniPoint& point) {
    return point.pointTrans ? glm::vec2(point.pointTrans->localPosition()) : glm::vec2(0.0f);
}

}  // namespace

void addMinimapState(std::int64_t tankId, bool pixel, PlayEvent& now) {
    MiniMap* map = MiniMap::instance();
    if (!map) return;
    auto& f = now.fields;
    f.emplace_back("markers",
                   static_cast<std::int64_t>(std::count_if(map->miniPoints.begin(), map->miniPoints.end(),
                                                           [](const MiniPoint& p) { return p.isTank; })));
    EntityManager* registry = EntityManager::instance();
    // An id of 0 stands for no tank and is not looked up.
    const Entity* tank = registry && tankId != 0 ? registry->getEntity(tankId) : nullptr;
    const Player* player = Player::current();
    const Entity* own =
        registry && player && player->user ? registry->getEntity(player->user->id()) : nullptr;
    // The isTank test keeps a marker of another kind from being reported as the tank's. Sprite and
    // visibility need only the marker; the error also needs the tank's entity.
    if (const MiniPoint* point = map->findPoint(tankId); point && point->isTank) {
        f.emplace_back("marker-sprite", point->img ? point->img->sprite() : std::string());
        f.emplace_back("marker-shown", point->img && point->img->enabled());
        if (tank)
            f.emplace_back("marker-error",
                           double{glm::distance(local(*point), mapped(*map, tank->lastPosition()))});
    }
    const auto pickup = std::find_if(map->miniPoints.begin(), map->miniPoints.end(),
                                     [](const MiniPoint& p) { return !p.isTank && p.guid.empty(); });
    const RoomCaster* room = RoomCaster::instance;
    if (pickup != map->miniPoints.end()) {
        f.emplace_back("pickup-marker", pickup->uId);
        // Marker and pick-up are paired by order alone, first with first; no ids are compared. The
        // room's position is turned into scene coordinates before it is mapped.
        if (room && !room->triggers.entries().empty())
            if (const auto& trigger = room->triggers.entries().front().second; trigger && trigger->position())
                f.emplace_back(
                    "pickup-error",
                    double{glm::distance(
                        local(*pickup), mapped(*map, protocol::RoomVectors::toScene(*trigger->position())))});
    }
    if (const MiniMapShadow* fog = map->minimapShadow.get(); fog && fog->minimapShadowMaterial) {
        const auto circles = fog->minimapShadowMaterial->GetVectorArray(MiniMapShadow::kPointsProperty);
        f.emplace_back("fog-count", static_cast<std::int64_t>(circles.size()));
        f.emplace_back("fog-zeros", static_cast<std::int64_t>(
                                        std::count(circles.begin(), circles.end(), glm::vec4(0.0f))));
        const MinimapRegister* level = MinimapRegister::instance();
        // An empty array has no front(), and a realSize of 0 would divide by zero.
        if (!circles.empty() && own && level && level->realSize > 0) {
            // The fog works in fractions of the level. With an offset of (10, 0, 20) and a
            // realSize of 200, a tank at (60, 0, 120) gives (50, 100) / 200 = (0.25, 0.5), which
            // is compared with the circle's x and y.
            const glm::vec3 at = own->lastPosition() - level->originalOffset;
            f.emplace_back("fog-r", double{circles.front().z});
            f.emplace_back("fog-error", double{glm::distance(glm::vec2(circles.front()),
                                                             glm::vec2(at.x, at.z) / level->realSize)});
        }
    }
    if (pixel && map->mTrans && own) {
        // The screen is rendered just for this one field, hence only on request.
        const engine::ui::Bitmap screen = engine::ui::renderScreen();
        const glm::vec2 at = glm::vec2(map->mTrans->position()) + mapped(*map, own->lastPosition());
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (x >= 0 && y >= 0 && x < screen.width && y < screen.height) {
            // The row is counted from the other end than y: in a picture 600 high, y = 0 reads row
            // 599.
            const glm::u8vec4 c = screen.pixel(x, screen.height - 1 - y);
            f.emplace_back("marker-pixel", colourText(c.r, c.g, c.b));
        }
    }
}

}  // namespace game
