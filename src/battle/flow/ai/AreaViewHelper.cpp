/*
 * Works out which tanks of the room the player's side has detected and which it has in plain
 * sight. UpdatePlayerView rebuilds both id lists in the shared state at most once per waitTime,
 * running _UpdateView with each room user as viewer, and the viewers' finds add up. isDetected and
 * isInView only look an id up, so they answer as of the last rebuild.
 */
#include "battle/flow/ai/AreaViewHelper.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "engine/physics/Physics.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TankAvatar* tankOf(std::int64_t id) {
    EntityManager* registry = EntityManager::instance();
    return registry ? dynamic_cast<TankAvatar*>(registry->getEntity(id)) : nullptr;
}

}  // namespace

bool AreaViewHelper::isDetected(std::int64_t id) {
    return contains(state().userInDetection, id);
}

bool AreaViewHelper::isInView(std::int64_t id) {
    return contains(state().userInViews, id);
}

void AreaViewHelper::UpdatePlayerView() {
    State& s = state();
    const float now = static_cast<float>(engine::Engine::current().clock().time());
    if (now < s.nextUpdateTime) return;
    s.nextUpdateTime = now + s.waitTime;
    // Cleared ahead of the checks below, so without a player or a room both lists end up empty
    // instead of keeping old finds.
    s.userInDetection.clear();
    s.userInViews.clear();
    const Player* player = Player::current();
    const RoomCaster* room = RoomCaster::instance;
    if (!player || !player->user || !room) return;
    const std::vector<std::int64_t> ids = room->users.ids();
    for (const std::int64_t viewer : ids) _UpdateView(viewer, ids);
}

void AreaViewHelper::_UpdateView(std::int64_t viewerId, const std::vector<std::int64_t>& ids) {
    const auto* own = dynamic_cast<const TankAvatar*>(PlayerAvatar::current());
    if (!own) return;
    const TankAvatar* viewer = tankOf(viewerId);
    if (!viewer || own->isEnemy(viewer)) return;
    State& s = state();
    const RoomCaster* room = RoomCaster::instance;
    const auto record = room ? room->rmGetTank(viewerId) : nullptr;
    const float range = record ? record->view() : 0.0f;
    const std::int64_t ownId = own->entityId();
    // The own tank is entered here, on its turn as viewer, because the loop below skips it.
    if (viewerId == ownId) {
        s.userInDetection.push_back(viewerId);
        s.userInViews.push_back(viewerId);
    }
    const glm::vec3 from = viewer->lastPosition();
    for (const std::int64_t id : ids) {
        const TankAvatar* other = tankOf(id);
        if (!other || other->isDead || id == ownId) continue;
        // Friends need neither range nor sight. Several viewers can add the same friend, so ids
        // may repeat, which the presence lookups do not mind.
        if (!viewer->isEnemy(other)) {
            s.userInDetection.push_back(id);
            s.userInViews.push_back(id);
            continue;
        }
        if (other->isHideModel()) continue;
        const glm::vec3 to = other->lastPosition();
        const float distance = glm::distance(from, to);
        // With a range of 50, an enemy at 40 behind a wall is detected but not in view; at 60 this
        // viewer adds it to neither list.
        if (distance > range) continue;
        if (!contains(s.userInDetection, id)) s.userInDetection.push_back(id);
        // An earlier viewer already sees it, so the ray is spared.
        if (contains(s.userInViews, id)) continue;
        const glm::vec3 along = to - from;
        // Two tanks on one spot see each other.
        const bool blocked = distance > 0 && engine::Physics::Raycast(from + s.offsetHeight, along / distance,
                                                                      distance, kSightLayerMask);
        if (!blocked) s.userInViews.push_back(id);
    }
}

}  // namespace game
