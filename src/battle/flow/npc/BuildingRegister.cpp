/*
 * Maps serial ids to placeholder objects and turns each placeholder into a room building when the
 * building init event fires. Awake claims the id and subscribes, and OnDestroy undoes both, but
 * only for the placeholder that holds the id. The event handler combines the NPC row with the
 * placeholder's transform into a record and hands it to the RoomCaster.
 */
#include "battle/flow/npc/BuildingRegister.h"

#include <memory>

#include "battle/flow/npc/NpcLookups.h"
#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "data/DataNpc.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "protocol/room/room_records.h"
#include "services/room_team/RoomCaster.h"

namespace game {

void BuildingRegister::Awake() {
    auto& all = registry().sAllBuilding;
    // An entry whose object is gone counts as free. When two live placeholders share an id, the
    // first keeps it and the second never subscribes, so it enters no building.
    if (const auto it = all.find(serialId); it != all.end() && it->second) {
        Logger::LogWarning("building placeholder " + std::to_string(serialId) + " is taken; " + name() +
                               " is not registered",
                           "yellow");
        return;
    }
    all[serialId] = gameObject();
    registered_ = true;
    buildingInit_ = Callback<std::string, bool>::bind(this, &BuildingRegister::msgBuildingInit);
    listenGameEvent(true, GameEvents::EVT_BATTLE_BUILDING_INIT, buildingInit_);
}

void BuildingRegister::OnDestroy() {
    // A rejected duplicate leaves here; otherwise it would erase the entry of the placeholder that
    // holds the id.
    if (!registered_) return;
    registered_ = false;
    registry().sAllBuilding.erase(serialId);
    listenGameEvent(false, GameEvents::EVT_BATTLE_BUILDING_INIT, buildingInit_);
}

engine::GameObject* BuildingRegister::GetBuilding(int serialId) {
    const auto& all = registry().sAllBuilding;
    const auto it = all.find(serialId);
    return it == all.end() ? nullptr : it->second.get();
}

void BuildingRegister::msgBuildingInit(std::string, bool) {
    RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    const auto row = findNpcRow(buildno);
    if (!row) {
        Logger::LogError(
            "building placeholder " + std::to_string(serialId) + ": no NPC row '" + buildno + "'", "red");
        return;
    }
    auto record = std::make_shared<protocol::RoomBuilding>();
    // The serial id serves as both record id and building id, so serial ids must not repeat within
    // a level.
    record->set_id(serialId);
    record->set_buildingid(serialId);
    record->set_buildingno(buildno);
    record->set_controlby(0);
    record->set_healthpoint(static_cast<float>(row->healthpoint));
    record->set_curHealthpoint(row->healthpoint);
    record->set_angle(transform()->eulerAngles().y);
    record->set_dx(0);
    record->set_dy(0);
    record->set_dz(0);
    const glm::vec3 at = transform()->position();
    record->set_x(at.x);
    record->set_y(at.y);
    record->set_z(at.z);
    room->rmBuildingEnter(record);
}

}  // namespace game
