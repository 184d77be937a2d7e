#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The battle's entities as the room service reaches them: looked up in the entity registry by id.
// Calls for an id without an entity, or for an entity of another kind, change nothing.
class TankRoomEntities final : public RoomEntities {
public:
    bool hasEntity(std::int64_t id) override;
    std::string entityType(std::int64_t id) override;
    bool hasAvatar() override;
    void disableAI(std::int64_t id) override;
    void activeAI(std::int64_t id) override;
    void onInit(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) override;
    void onUpdateTank(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) override;
    void addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received) override;
    void tnkUpdateTankPD(std::int64_t id, const std::string& chassisEquipno, const std::string& turretEquipno,
                         const std::string& paintEquipno, bool turretFocus) override;
    void destroyEntity(std::int64_t id) override;
    void setDirectionY(std::int64_t id, float angle) override;
    void setPosition(std::int64_t id, float x, float y, float z) override;
};

}  // namespace game
