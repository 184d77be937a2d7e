#pragma once

namespace game {

class Entity;

// What the battle subsystem (entities, cameras) does for the layers below it.
class BattleService {
public:
    static constexpr const char* kServiceName = "battle";
    virtual ~BattleService() = default;

    // EntityManager::release.
    virtual void releaseEntities() = 0;
    // The entity's chrOnBecameVisible / chrOnBecameInvisible.
    virtual void entityBecameVisible(Entity& entity) = 0;
    virtual void entityBecameInvisible(Entity& entity) = 0;
    // The camera patrol's stop.
    virtual void stopCameraPatrol() = 0;
};

}  // namespace game
