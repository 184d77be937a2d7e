/*
 * Carries out the room service's requests on battle entities, finding the target anew by id on
 * each call and keeping no pointer between calls. The lookup goes through the registry, is
 * narrowed to the class that the request needs, and then forwards to the entity. A request whose
 * target fails either step is dropped without a report.
 */
#include "battle/tanks/TankRoomEntities.h"

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "net/Player.h"
#include "protocol/room/room_tank.h"

namespace game {

namespace {

Entity* entity(std::int64_t id) {
    EntityManager* registry = EntityManager::instance();
    return registry ? registry->getEntity(id) : nullptr;
}

// A dynamic_cast of null gives null, so one null test by the caller covers a missing registry, an
// unknown id and an entity of another class.
template <class T>
T* entityAs(std::int64_t id) {
    return dynamic_cast<T*>(entity(id));
}

}  // namespace

bool TankRoomEntities::hasEntity(std::int64_t id) {
    return entity(id) != nullptr;
}

// An unknown id gives an empty string, so callers need no separate hasEntity call first.
std::string TankRoomEntities::entityType(std::int64_t id) {
    const Entity* found = entity(id);
    return found ? found->chrGetType() : std::string();
}

// True needs both a current player and an Avatar registered under that player's entity id.
bool TankRoomEntities::hasAvatar() {
    const Player* player = Player::current();
    return player && entityAs<Avatar>(player->getPlayerEntityId()) != nullptr;
}

void TankRoomEntities::disableAI(std::int64_t id) {
    if (auto* tank = entityAs<TankAvatar>(id)) tank->disableAI();
}

void TankRoomEntities::activeAI(std::int64_t id) {
    if (auto* tank = entityAs<TankAvatar>(id)) tank->activeAI(true);
}

void TankRoomEntities::onInit(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) {
    if (auto* avatar = entityAs<Avatar>(id)) avatar->onInit(tank);
}

void TankRoomEntities::onUpdateTank(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) {
    if (auto* avatar = entityAs<TankAvatar>(id)) avatar->onUpdateTank(tank);
}

// The received record is tested as well as the tank, because movePoint() is read from it here.
void TankRoomEntities::addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received) {
    if (auto* tank = entityAs<TankAvatar>(id); tank && received)
        tank->addMovePoints(received->movePoint(), false);
}

void TankRoomEntities::tnkUpdateTankPD(std::int64_t id, const std::string& chassisEquipno,
                                       const std::string& turretEquipno, const std::string& paintEquipno,
                                       bool turretFocus) {
    if (auto* tank = entityAs<TankAvatar>(id))
        tank->tnkUpdateTankPD(chassisEquipno, turretEquipno, paintEquipno, false, turretFocus, false, false);
}

void TankRoomEntities::destroyEntity(std::int64_t id) {
    if (EntityManager* registry = EntityManager::instance()) registry->destroyEntity(id);
}

// The other two angles are read back and kept: (10, 20, 30) with angle 90 becomes (10, 90, 30).
void TankRoomEntities::setDirectionY(std::int64_t id, float angle) {
    if (auto* avatar = entityAs<Avatar>(id)) {
        const glm::vec3 direction = avatar->direction();
        avatar->setDirection({direction.x, angle, direction.z});
    }
}

void TankRoomEntities::setPosition(std::int64_t id, float x, float y, float z) {
    if (auto* avatar = entityAs<Avatar>(id)) avatar->setPosition({x, y, z});
}

}  // namespace game
