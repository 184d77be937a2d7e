// The battle panel's look-ups from an entity to its room record, the killer and victim names, and the
// small position helpers.
#include <fmt/format.h>

#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "data/DataAccessor.h"
#include "data/DataNpc.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelUi.h"
#include "screens/battle_hud/HudMarkup.h"
#include "services/room_team/RoomCaster.h"

namespace game {

using namespace battle_panel;

namespace {

std::string entityKind(std::int64_t id) {
    EntityManager* entities = EntityManager::instance();
    Entity* entity = entities ? entities->getEntity(id) : nullptr;
    return entity ? entity->chrGetType() : std::string();
}

struct NamedSide {
    std::string name;
    std::int64_t team = 0;
};

// A building's name is the localised name of its row and it stands for no team.
NamedSide sideOf(std::int64_t id) {
    if (const auto member = BattlePVPPanel::EntiyToRoomUser(id)) return {member->name(), member->teamid()};
    if (const auto building = BattlePVPPanel::EntiyToRoomBoss(id)) {
        const auto npcs = DataAccessor::instance().npcGetData();
        const auto key = npcs ? npcs->npcGetName(building->buildingno()) : std::nullopt;
        return {key ? Localization::Get(std::string_view(*key)) : std::string(), 0};
    }
    return {};
}

std::string teamColoured(const NamedSide& side, std::int64_t ownTeam) {
    // A player's name is their own text: escaped, so that it cannot open a tag.
    const std::string name = escapeMarkup(side.name);
    return side.team == ownTeam ? fmt::format("<color=#6afffe>{0}</color>", name)
                                : fmt::format("<color=red>{0}</color>", name);
}

float uniformWithin(float range) {
    constexpr std::int32_t kSteps = 1 << 20;
    const float unit = static_cast<float>(engine::Random::current().between(0, kSteps)) / kSteps;
    return (unit * 2 - 1) * range;
}

}  // namespace

std::shared_ptr<protocol::RoomUser> BattlePVPPanel::EntiyToRoomUser(std::int64_t id) {
    const RoomCaster* room = RoomCaster::instance;
    const std::string kind = entityKind(id);
    if (!room || (kind != "tank" && kind != "aitank")) return nullptr;
    return room->rmGetMember(id);
}

std::shared_ptr<protocol::RoomBuilding> BattlePVPPanel::EntiyToRoomBoss(std::int64_t id) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room || entityKind(id) != "npc") return nullptr;
    return room->building.get(id);
}

void BattlePVPPanel::killNoShow(std::int64_t killer, std::int64_t victim) {
    const RoomCaster* room = RoomCaster::instance;
    const std::int64_t ownTeam = room ? room->RumGetPlayerTeamId() : 0;
    // Without a killer the victim's own name stands in its place, outside every team.
    NamedSide killerSide = killer != 0 ? sideOf(killer) : NamedSide{sideOf(victim).name, 0};
    setText(killerNoTx, teamColoured(killerSide, ownTeam));
    setText(bekillerNoTx, teamColoured(sideOf(victim), ownTeam));
    if (killbekillerTxAni) killbekillerTxAni->Play("showTx");
}

glm::vec3 BattlePVPPanel::ignoreY(glm::vec3 position) {
    position.y = 0;
    return position;
}

glm::vec3 BattlePVPPanel::GetRandomV3(const glm::vec3& centre, float range) {
    return centre + glm::vec3(uniformWithin(range), uniformWithin(range), uniformWithin(range));
}

}  // namespace game
