#pragma once
#include "battle/flow/BattleEntities.h"

namespace game {

// The battle flow's entities as the tanks provide them: the player's own tank, remote players' and
// computer tanks, the registry's look-ups and last positions. The script-driven computer tanks,
// buildings and bosses are not built in this client yet: asking for one logs it and makes nothing.
class TankBattleEntities final : public BattleEntities {
public:
    std::optional<glm::vec3> lastPosition(std::int64_t entityId) override;
    void plyEnterGarage() override;
    void placePlayerAvatarUnder(engine::Transform& parent) override;
    void lockPlayer(bool locked) override;
    std::optional<std::int64_t> tankEntityOf(const engine::GameObject& object) override;
    void plyEnterBattle(const std::shared_ptr<protocol::RoomTank>& tank) override;
    bool createTank(TankKind kind, const std::string& objectName, std::int64_t tankId) override;
    void activeAI(std::int64_t tankId, bool agentOn) override;
    bool createBuilding(bool boss, const std::string& objectName, std::int64_t buildingId) override;
    void createTrigger(const protocol::RoomTrigger& trigger, const std::string& bundle,
                       bool minimap) override;
    bool fireTarget(std::int64_t entityId, const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                    const std::string& spellId) override;
};

}  // namespace game
