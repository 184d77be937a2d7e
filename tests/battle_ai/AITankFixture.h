#pragma once
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "battle_tanks/TankModelTemplates.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SceneDocument.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/room/room_combat.h"
#include "resources/TemplateLibrary.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"
#include "startup/ComponentTypes.h"

namespace game {

// The frames' host with the settings before the first login; the test may switch low quality on.
struct AITestHost : FrameHost {
    bool low = false;
    void reloadBattleAIInfo() override {}
    bool qualityLow() override { return low; }
    std::string curShowSWeaponShopno() override { return {}; }
    void preloadObjects(bool, std::function<void(float)>) override {}
    void collectGarbage(bool, bool) override {}
    float roomConfig(std::string_view) override { return 0; }
};

// A started room on the desert level (its navigation mesh loaded) in which the logged-in player 1001
// (level 3) simulates the computer tanks. Tanks are built from the sample's chassis 1001 and turret
// 2001 as a 2 x 1.2 x 4 box standing on the ground with the turret 0.6 up; 5 m/s, weapon range 50 m.
// Each frame is one 20 ms physics step.
class AITankTest : public RoomTeamTest {
protected:
    static constexpr const char* kLevel = "/assets/sample/scenes/map_desert.json";

    void SetUp() override {
        RoomTeamTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        host = &fake<FrameHost, AITestHost>();
        loadData();
        engine::SceneDocument::loadScene(std::string(GAME_SOURCE_DIR) + kLevel)
            .build(nullptr, engine::SceneDocument::Unknown::Skip)
            .activate();
        world->createObject("EntityManager")->AddComponent<EntityManager>();
        TemplateLibrary::current().loader = [](const std::string&, const std::string& asset,
                                               TemplateCallback done) {
            if (asset.find("chassis") == std::string::npos) {
                done(tank_models::turretTemplate());
                return;
            }
            // A tank of the sample's size, its turret under the level's blocks' tops.
            engine::GameObject* chassis = tank_models::chassisTemplate();
            auto* box = chassis->GetComponentInChildren<engine::BoxCollider>(true);
            box->setSize({0.4f, 0.24f, 0.8f});
            box->setCenter({0, 0.12f, 0});
            chassis->GetComponent<ChassisController>()->TurretBasePoint->setLocalPosition({0, 0.16f, 0});
            done(chassis);
        };
        Player::current()->user->set_lv(3);
        room().roomId = "room1";
        RoomCaster::roomState = RoomCaster::RoomState::IN;
        room()._isStart = true;
        room().roomReadyBroadcastTime = -100;
        engine::Random::current().seed(7);
        frame();
    }
    void TearDown() override {
        AvatarSpawn::sCleanFSMNode();
        GameRoom::instance().isTutorialBattle = false;
        Messenger::Cleanup();
        RoomTeamTest::TearDown();
        engine::Application::setStreamingAssetsPath(savedAssets_);
    }

    // The sample's game data with the configuration values given (JSON texts) and a super weapon 2501
    // made like the turret 2001.
    void loadData(const std::map<std::string, std::string>& config = {}) {
        boost::json::object data = boost::json::parse(readSampleData()).as_object();
        auto& equips = data["equip"].as_object();
        boost::json::object super = equips["2001"].as_object();
        super["id"] = "2501";
        equips["2501"] = super;
        for (const auto& [key, value] : config)
            data["config"].as_object()[key].as_object()["value"] = boost::json::parse(value);
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
    }

    std::shared_ptr<protocol::RoomTank> record(std::int64_t id, glm::vec3 at, float yaw,
                                               const std::string& turret) {
        auto t = tank(id, 100);
        t->set_healthpoint(100);
        t->set_chassisEquipno(std::string("1001"));
        t->set_turretEquipno(turret);
        t->set_paintEquipno(std::string("3001"));
        t->set_speed(5);
        t->set_chassisrotation(90);
        t->set_turretrotation(90);
        t->set_firerange(50);
        t->set_reloadclip(0);
        t->set_fireinterval(0);
        auto point = std::make_shared<protocol::RoomTank::RoomMovePoint>();
        point->set_x(at.x);
        point->set_y(at.y);
        point->set_z(at.z);
        point->set_chassisAngle(yaw);
        point->set_turretAngle(0);
        t->movePoint().push_back(point);
        return t;
    }
    // A member of the room with its tank record, driven by `controlBy` (0: a human player).
    template <class T>
    T* spawn(std::int64_t id, std::int64_t side, glm::vec3 at, float yaw = 0, std::int64_t controlBy = kMe,
             const std::string& turret = "2001", std::int32_t level = 10) {
        auto user = member(id, side);
        user->set_controlby(controlBy);
        user->set_lv(level);
        room().users.set(id, user);
        const auto rec = record(id, at, yaw, turret);
        room().tanks.set(id, rec);
        auto* t = world->createObject((controlBy > 0 ? "AITankPlayer_" : "TankAvatar_") + std::to_string(id))
                      ->template AddComponent<T>();
        frame();
        t->onInit(rec);
        run(0.1);  // the models load and are assembled
        EXPECT_TRUE(t->chassisControl && t->turretControl) << id;
        return t;
    }
    AITankPlayer* computer(std::int64_t id, std::int64_t side, glm::vec3 at, float yaw = 0,
                           const std::string& turret = "2001") {
        return spawn<AITankPlayer>(id, side, at, yaw, kMe, turret);
    }
    // A human player's tank as this client sees it.
    TankAvatar* human(std::int64_t id, std::int64_t side, glm::vec3 at, std::int32_t level = 10) {
        return spawn<TankAvatar>(id, side, at, 0, 0, "2001", level);
    }
    // The tank's intelligence on with its agent, as a hand-over switches it.
    static void drive(AITankPlayer& t) {
        t.activeAI(true);
        t.bStopPathFinding = false;
    }
    // The weapon's lock list as its search would have left it.
    static void lockOn(AITankPlayer& t, const Avatar& target) {
        ASSERT_TRUE(t.fireHandle && t.fireHandle->lockHandle);
        t.fireHandle->lockHandle->lockedEntitys = {target.getLockBody()};
    }
    std::size_t sent(protocol::Commands cmd) const { return peer.sentCount(cmd); }
    float yawOf(const TankAvatar& t) const { return t.transform()->eulerAngles().y; }

    AITestHost* host = nullptr;

private:
    std::string savedAssets_;
};

}  // namespace game
