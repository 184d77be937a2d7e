#pragma once
#include <optional>
#include <string>

namespace game {

class Entity;

// What the battle entities do for the layers below them.
class BattleService {
public:
    static constexpr const char* kServiceName = "battle";
    virtual ~BattleService() = default;

    // EntityManager::release.
    virtual void releaseEntities() = 0;
    // The entity's chrOnBecameVisible / chrOnBecameInvisible.
    virtual void entityBecameVisible(Entity& entity) = 0;
    virtual void entityBecameInvisible(Entity& entity) = 0;
    // The garage tank on show, when there is one, tries on these (GarageAvatar::TryAllEquip).
    virtual void garageTryAllEquip(const std::string& chassis, const std::string& turret,
                                   const std::optional<std::string>& coating) = 0;
    // The chassis, turret and paint the garage tank on show is trying on; empty when none is tried or
    // no garage tank is on show.
    struct TryOn {
        std::string chassis, turret, paint;
    };
    virtual TryOn garageTryOn() const = 0;
};

}  // namespace game
