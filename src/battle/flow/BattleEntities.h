#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::protocol {
class RoomTank;
class RoomTrigger;
class RoomBullet;
}  // namespace game::protocol

namespace game {

// What the battle flow needs of the battle entities (the tanks and the player's avatar).
// Absent: no entity exists; nothing is placed or locked.
class BattleEntities {
public:
    static constexpr const char* kServiceName = "battle entities";
    virtual ~BattleEntities() = default;
    // Where the entity was last seen.
    virtual std::optional<glm::vec3> lastPosition(std::int64_t entityId) = 0;
    // Player::plyEnterGarage: the garage tank model takes the place of the player's avatar.
    virtual void plyEnterGarage() = 0;
    // Puts the player's avatar under `parent`, keeping its local placement.
    virtual void placePlayerAvatarUnder(engine::Transform& parent) = 0;
    // The player's tank's control and fire switches, off to lock it, on to unlock it.
    virtual void lockPlayer(bool locked) = 0;
    // The entity id of the tank among the object's parents (the object included), if any.
    virtual std::optional<std::int64_t> tankEntityOf(const engine::GameObject& object) = 0;

    // The battle's entities, each made on a scene object of the given name and initialised with the
    // room's record of its id at the moment it exists.
    enum class TankKind { Remote, Computer, ScriptedComputer };
    // Player::plyEnterBattle: the player's own tank.
    virtual void plyEnterBattle(const std::shared_ptr<protocol::RoomTank>& tank) = 0;
    // False when no entity was made.
    virtual bool createTank(TankKind kind, const std::string& objectName, std::int64_t tankId) = 0;
    // A computer tank's intelligence on in this client (its navigation agent on or not).
    virtual void activeAI(std::int64_t tankId, bool agentOn) = 0;
    // A building on the level's placeholder of its record (a new object when the level has none), or a
    // boss on a new object; `buildingId` is the room record's id.
    virtual bool createBuilding(bool boss, const std::string& objectName, std::int64_t buildingId) = 0;
    // A pick-up from the model of `bundle`, with whether the minimap shows it.
    virtual void createTrigger(const protocol::RoomTrigger& trigger, const std::string& bundle,
                               bool minimap) = 0;
    // IFire::iFireTarget of the entity; false when it has no fire interface.
    virtual bool fireTarget(std::int64_t entityId,
                            const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                            const std::string& spellId) = 0;
};

}  // namespace game
