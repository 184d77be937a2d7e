/*
 * Gives the rest of the game a way to create, query and command battle entities by id, without
 * handling their classes. The create functions make or find a game object, then pass it to the
 * EntityManager with an init callback that fetches the room record by id and hands it to the
 * entity. Queries and commands go through the same registry and cast to the type they need, doing
 * nothing or returning an empty result when the entity is absent. Pick-ups differ: they come from
 * the object pool once their model has loaded.
 */
#include "battle/tanks/TankBattleEntities.h"

#include "battle/flow/SceneBattle.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/flow/ai/LuaTankAvatar.h"
#include "battle/flow/npc/BuildingRegister.h"
#include "battle/flow/npc/NPCBoss.h"
#include "battle/flow/npc/NPCBuilding.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/SceneTrigger.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/model/GarageAvatar.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "resources/TemplateLibrary.h"
#include "services/room_team/RoomCaster.h"

namespace game {

std::optional<glm::vec3> TankBattleEntities::lastPosition(std::int64_t entityId) {
    EntityManager* registry = EntityManager::instance();
    if (!registry) return std::nullopt;
    // A live entity is asked first; the registry's map of destroyed entities answers for those
    // already gone. An id found in neither gives nullopt, which differs from a real position at
    // the origin.
    if (const Entity* entity = registry->getEntity(entityId)) return entity->lastPosition();
    const auto& destroyed = registry->DestroyEntityPosMap();
    if (const auto it = destroyed.find(entityId); it != destroyed.end()) return it->second;
    return std::nullopt;
}

void TankBattleEntities::plyEnterGarage() {
    GarageAvatar::plyEnterGarage();
}

void TankBattleEntities::placePlayerAvatarUnder(engine::Transform& parent) {
    if (Avatar* avatar = PlayerAvatar::current()) avatar->transform()->SetParent(&parent, false);
}

void TankBattleEntities::lockPlayer(bool locked) {
    // Does nothing when the current avatar is absent or is no TankPlayer.
    auto* tank = dynamic_cast<TankPlayer*>(PlayerAvatar::current());
    if (!tank) return;
    tank->setPhysicsState(!locked, !locked);
    tank->tnkSetFireControl(!locked);
}

std::optional<std::int64_t> TankBattleEntities::tankEntityOf(const engine::GameObject& object) {
    // Walks from the object up through its parents, so a hit on a turret or another child part
    // resolves to the tank above it. The nearest TankAvatar wins.
    for (const engine::Transform* at = object.transform(); at; at = at->parent())
        if (const auto* tank = at->gameObject()->GetComponent<TankAvatar>()) return tank->entityId();
    return std::nullopt;
}

void TankBattleEntities::plyEnterBattle(const std::shared_ptr<protocol::RoomTank>& tank) {
    TankPlayer::plyEnterBattle(tank);
}

bool TankBattleEntities::createTank(TankKind kind, const std::string& objectName, std::int64_t tankId) {
    EntityManager* registry = EntityManager::instance();
    if (!registry) {
        engine::Debug::LogError("no entity registry: tank " + objectName + " is not made");
        return false;
    }
    const bool computer = kind != TankKind::Remote;
    // The callback captures only the id and a flag, and reads the record again when it runs. If
    // the record is gone by then, the entity is left uninitialised.
    const auto init = [tankId, computer](Entity* entity) {
        auto* tank = dynamic_cast<TankAvatar*>(entity);
        const RoomCaster* room = RoomCaster::instance;
        const auto record = room ? room->rmGetTank(tankId) : nullptr;
        if (!tank || !record) return;
        tank->onInit(record);
        // The client that simulates the tank runs its intelligence from now on; the navigation agent
        // waits for the first position reset to finish.
        const auto member = computer ? room->rmGetMember(tankId) : nullptr;
        const Player* player = Player::current();
        // Only computer tanks have a member looked up here, and only the client whose user
        // controls that member starts the intelligence. Using room is valid because a record was
        // found through it.
        if (member && player && player->user && member->controlby() == player->user->id())
            tank->activeAI(false);
    };
    engine::GameObject* object = engine::GameObject::Create(objectName);
    // All three kinds share the same callback; only the class created differs. The result is true
    // once creation has been requested, even if the callback found no record.
    if (kind == TankKind::Computer)
        registry->createEntitySync<AITankPlayer>(object, init);
    else if (kind == TankKind::ScriptedComputer)
        registry->createEntitySync<LuaTankAvatar>(object, init);
    else
        registry->createEntitySync<TankAvatar>(object, init);
    return true;
}

void TankBattleEntities::activeAI(std::int64_t tankId, bool agentOn) {
    EntityManager* registry = EntityManager::instance();
    if (auto* tank = registry ? dynamic_cast<TankAvatar*>(registry->getEntity(tankId)) : nullptr)
        tank->activeAI(agentOn);
}

bool TankBattleEntities::createBuilding(bool boss, const std::string& objectName, std::int64_t buildingId) {
    EntityManager* registry = EntityManager::instance();
    const RoomCaster* room = RoomCaster::instance;
    // The record is needed before creation because it names the placeholder; checking it first
    // also avoids making an object that could not be initialised.
    const auto record = room ? room->building.get(buildingId) : nullptr;
    if (!registry || !record) {
        engine::Debug::LogError("no entity registry or room record: " + objectName + " is not made");
        return false;
    }
    // A boss has no placeholder lookup and gets a new object. An ordinary building uses the one
    // registered for its building id, or a new object if there is none.
    engine::GameObject* dummy = boss ? nullptr : BuildingRegister::GetBuilding(record->buildingid());
    // A placeholder's record may come again with the room's: its building stays the one made.
    if (registry->getEntity(buildingId) || (dummy && dummy->GetComponent<NPCBuilding>())) {
        engine::Debug::Log(objectName + " exists already");
        return true;
    }
    // The placeholder is renamed only after the check for an existing building, so a repeated
    // record leaves its name alone.
    if (dummy)
        dummy->setName(objectName);
    else
        dummy = engine::GameObject::Create(objectName);
    const auto init = [buildingId](Entity* entity) {
        const RoomCaster* room = RoomCaster::instance;
        const auto record = room ? room->building.get(buildingId) : nullptr;
        // onInit is called through Avatar, so this one callback serves both the boss and the
        // building.
        if (auto* avatar = dynamic_cast<Avatar*>(entity); avatar && record) avatar->onInit(record);
    };
    if (boss)
        registry->createEntitySync<NPCBoss>(dummy, init);
    else
        registry->createEntitySync<NPCBuilding>(dummy, init);
    return true;
}

void TankBattleEntities::createTrigger(const protocol::RoomTrigger& trigger, const std::string& bundle,
                                       bool minimap) {
    const auto& place = trigger.position();
    // A trigger without a position is placed at the origin.
    const glm::vec3 at = place ? HelperGeneral::hlpRoomV3ToV3(*place) : glm::vec3(0);
    const std::string id = trigger.id();
    const std::string itemno = trigger.itemno();
    // An item without a model of its own (one the tables do not know) shows as the usual pick-up.
    std::string modelBundle = bundle;
    if (const auto config = DataAccessor::instance().configGetData(); modelBundle.empty() && config)
        modelBundle = config->dtcGetTriggerModel();
    // A battle left while the model loads places nothing.
    const engine::Ref<SceneBattle> scene(SceneBattle::instance);
    // Remembers whether a scene existed at the start. A scene that has since gone cancels the
    // pick-up, while a call made without any scene still goes ahead.
    const bool inScene = static_cast<bool>(scene);
    // Everything is captured by value, since the load may finish after this function has returned
    // and the trigger reference is no longer valid.
    TemplateLibrary::current().load(modelBundle, modelBundle, [=](engine::GameObject* model) {
        ObjectCachePool* pool = ObjectCachePool::instance();
        if ((inScene && !scene) || !model || !pool) {
            if (!model) engine::Debug::LogWarning("pick-up " + id + ": no model " + modelBundle);
            return;
        }
        SceneTrigger* pickup = nullptr;
        // A failure to spawn is logged and ends here, so one bad pick-up does not throw into the
        // template loader. After this block pickup has been assigned.
        try {
            pickup = pool->ocpNew<SceneTrigger>(model->name(), model, nullptr, at);
        } catch (const std::exception& e) {
            engine::Debug::LogError("pick-up " + id + ": " + e.what());
            return;
        }
        pickup->triggerInit(minimap, id, itemno);
    });
}

bool TankBattleEntities::fireTarget(std::int64_t entityId,
                                    const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                                    const std::string& spellId) {
    EntityManager* registry = EntityManager::instance();
    Entity* shooter = registry ? registry->getEntity(entityId) : nullptr;
    // IFire is tried first, which covers bosses and buildings; they receive the spell id as well
    // as the bullets. A tank gets the bullets only.
    if (auto* npc = dynamic_cast<IFire*>(shooter)) {
        npc->iFireTarget(bullets, spellId, false);
        return true;
    }
    auto* tank = dynamic_cast<TankAvatar*>(shooter);
    // False means that no registered entity with this id could fire, so the caller can tell that
    // nothing was played.
    if (!tank) return false;
    tank->iFireTarget(bullets, false);  // a volley another client drives: played, never reported here
    return true;
}

}  // namespace game
