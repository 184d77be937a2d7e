#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/LockData.h"
#include "net/PlayerEntity.h"

namespace game {

namespace protocol {
class RoomTank;
class RoomBuilding;
}  // namespace protocol

// An entity that fights: it can be locked on, dies, is set up from its room record and shows a name
// card.
class Avatar : public Entity, public PlayerEntity {
public:
    std::int64_t playerEntityId() const override { return entityId(); }
    std::vector<LockData> lockPoints;

    virtual void onDead() { isDead = true; }
    // Set-up from the room's record of a tank or of a building; the subclass takes its own kind.
    virtual void onInit(const std::shared_ptr<protocol::RoomTank>&) {}
    virtual void onInit(const std::shared_ptr<protocol::RoomBuilding>&) {}
    virtual void onFini() {}
    virtual bool canLockByPlayer(Avatar* locker, bool ignoreOwnState) { return false; }
    // The lock points whose target still exists, in order.
    virtual std::vector<LockData> getLockTransform() const;
    // The first lock point, or an empty one of this avatar.
    virtual LockData getLockBody() const;
    virtual bool hasNameCard() const { return true; }
    virtual void setPosition(const glm::vec3&) {}
    virtual void setDirection(const glm::vec3&) {}
    virtual glm::vec3 position() const { return glm::vec3(0.0f); }
    virtual glm::vec3 direction() const { return glm::vec3(0.0f); }

    void chrOnBecameVisible() override;
    void chrOnBecameInvisible() override;

    // The lock point of that part, or one aiming at the avatar's own transform.
    LockData getLockData(const std::string& lockPartIdx) const;

    static void describe(engine::TypeBuilder<Avatar>& t);
};

}  // namespace game
