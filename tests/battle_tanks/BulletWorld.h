#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_combat.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"

namespace game {

// A tank or building of the room with a chosen id, a box body and a fixed opinion of who may lock it.
class TargetAvatar : public Avatar {
public:
    static inline std::int64_t nextId = 0;
    static inline std::set<std::int64_t> friendsOfAll;  // ids nobody may lock
    std::string type;
    void Awake() override {
        Avatar::Awake();
        entityId_ = nextId;  // as the room record gives it
    }
    std::string chrGetType() const override { return type; }
    bool canLockByPlayer(Avatar* avatar, bool) override {
        return avatar && avatar != this && !friendsOfAll.count(avatar->entityId());
    }
    static void describe(engine::TypeBuilder<TargetAvatar>& t) { t.inherit<Avatar>(); }
};

// A room (room1) in which the player (1001) has a room user, with the entity registry, the object pool
// and a record of the bullets that went back to the pool.
class BulletWorld : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        room().roomId = "room1";
        RoomCaster::roomState = RoomCaster::RoomState::IN;
        room().users.set(kMe, member(kMe, 1));
        engine::GameObject::Create("Registry")->AddComponent<EntityManager>();
        engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
        muzzle = engine::GameObject::Create("muzzle")->transform();
        TargetAvatar::friendsOfAll.clear();
        Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT),
                               Callback<std::string>([this](std::string id) { returned.push_back(id); }));
    }

    // An avatar with a 2 x 2 x 2 body at `at`; a tank has a room user of the same id, a building ("npc")
    // a room building of id `roomId`.
    TargetAvatar& avatar(std::int64_t id, glm::vec3 at, const std::string& type = "tank",
                         std::int64_t roomId = 0) {
        TargetAvatar::nextId = id;
        auto* go = engine::GameObject::Create("Tank_" + std::to_string(id));
        go->transform()->setPosition(at);
        go->setLayer(14);
        go->AddComponent<engine::BoxCollider>()->setSize({2, 2, 2});
        auto* made = go->AddComponent<TargetAvatar>();
        made->type = type;
        made->lockPoints.emplace_back(id, go->transform(), "");
        if (type == "npc") {
            auto building = std::make_shared<protocol::RoomBuilding>();
            building->set_id(roomId);
            room().building.set(id, building);
        } else {
            room().users.set(id, member(id, 2));
        }
        frame();  // the body joins the physics world
        return *made;
    }

    // A template of bullet kind T with an effect player, inactive.
    template <class T>
    engine::GameObject* bulletTemplate(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<BulletParticleGem>();
        go->AddComponent<T>()->particleGem = go->GetComponent<BulletParticleGem>();
        go->SetActive(false);
        return go;
    }
    template <class T>
    T* take(engine::GameObject* templ) {
        auto* bullet = ObjectCachePool::instance()->ocpNew<T>(templ->name(), templ, muzzle, {});
        bullet->particleGem = bullet->template GetComponent<BulletParticleGem>();
        return bullet;
    }

    std::vector<std::shared_ptr<protocol::RoomHitRequest>> hitReports() const {
        std::vector<std::shared_ptr<protocol::RoomHitRequest>> out;
        for (const auto& s : peer.sent)
            if (s.cmd == static_cast<int>(protocol::Commands::MSG_ROOM_HIT))
                out.push_back(
                    protocol::ProtocolSerializerTable::DeserializeData<protocol::RoomHitRequest>(s.bytes));
        return out;
    }

    engine::Transform* muzzle = nullptr;
    std::vector<std::string> returned;
};

}  // namespace game
