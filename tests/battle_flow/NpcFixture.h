#pragma once
#include <map>
#include <memory>
#include <string>

#include "base/Services.h"
#include "battle/flow/BattleEntities.h"
#include "battle/flow/npc/NPCBuilding.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "protocol/room/room_records.h"
#include "resources/TemplateLibrary.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"
#include "startup/ComponentTypes.h"

namespace game {

// The player 1001 in an open room with the entity registry and the sample tables; the buildings' and
// bosses' models are templates the test makes by asset name.
class NpcWorld : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        world->createObject("EntityManager")->AddComponent<EntityManager>();
        room().roomId = "room1";
        RoomCaster::roomState = RoomCaster::RoomState::IN;
        TemplateLibrary::current().loader = [this](const std::string&, const std::string& asset,
                                                   TemplateCallback done) {
            const auto it = models.find(asset);
            done(it == models.end() ? nullptr : it->second);
        };
    }
    void TearDown() override {
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        RoomTeamTest::TearDown();
    }

    // A model template of that asset name, switched off as the template library keeps them.
    engine::GameObject* model(const std::string& asset) {
        auto* made = world->createObject(asset, nullptr, false);
        models[asset] = made;
        return made;
    }
    // A building record in the room's table.
    std::shared_ptr<protocol::RoomBuilding> record(std::int64_t id, const std::string& buildingno,
                                                   std::int64_t controlby = 0, std::int32_t hp = 100) {
        auto r = std::make_shared<protocol::RoomBuilding>();
        r->set_id(id);
        r->set_buildingno(buildingno);
        r->set_buildingid(static_cast<std::int32_t>(id));
        r->set_controlby(controlby);
        r->set_curHealthpoint(hp);
        r->set_healthpoint(static_cast<float>(hp));
        room().building.set(id, r);
        return r;
    }
    // The entity the battle makes for the record, once it is set up.
    template <class T = NPCBuilding>
    T* spawn(std::int64_t id, bool boss = false) {
        const std::string name = (boss ? "NPCBoss_" : "Building_") + std::to_string(id);
        Services::current().get<BattleEntities>().createBuilding(boss, name, id);
        for (int i = 0; i < 5; ++i) {
            frame();
            if (auto* made = dynamic_cast<T*>(EntityManager::instance()->getEntity(id))) return made;
        }
        return nullptr;
    }

    std::map<std::string, engine::GameObject*> models;
};

}  // namespace game
