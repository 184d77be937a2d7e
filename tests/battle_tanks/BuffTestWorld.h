#pragma once
#include <boost/json.hpp>

#include <string>

#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "protocol/room/room_tank.h"
#include "resources/ParticleManager.h"
#include "resources/TemplateLibrary.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"

namespace game {

// The logged-in player's room (user 1001 on team 1) with the sample data and these buff rows besides:
// "fire" on the weapon's fire points (10 s), "blink" of 1 ms on the turret base, "speed_up" and
// "speed_down" of the speed line on the chassis, and icon rows for a driver's and accessories' buffs. Every
// effect template loads at once. Tanks carry a chassis with its turret base and a weapon with two fire
// points. The built-in files (the hide material among them) are the sample asset folder's, wherever the
// tests run from.
class BuffTestWorld : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        DataAccessor::instance().loadDataText(dataWithBuffs());
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        world->createObject("EntityManager")->AddComponent<EntityManager>();
        spark = world->createObject("spark");
        spark->SetActive(false);
        TemplateLibrary::current().loader = [this](const std::string&, const std::string&,
                                                   TemplateCallback done) { done(spark); };
        frame();
    }
    void TearDown() override {
        Messenger::Cleanup();
        RoomTeamTest::TearDown();
        engine::Application::setStreamingAssetsPath(savedAssets_);
    }

    static std::string dataWithBuffs() {
        auto data = boost::json::parse(readSampleData()).as_object();
        auto& buffs = data["buff"].as_object();
        const auto row = [&](const char* id, const char* attach, const char* effect, const char* value,
                             int last, int show = 1) {
            buffs[id] = boost::json::object{{"id", id},
                                            {"name", ""},
                                            {"desp", ""},
                                            {"icon", "icon_x"},
                                            {"assets", "Effect/x"},
                                            {"attachpoint", attach},
                                            {"effectkey", effect},
                                            {"effect_property", "speed"},
                                            {"mode", "N"},
                                            {"value", value},
                                            {"add", "0"},
                                            {"last", last},
                                            {"show", show}};
        };
        row("fire", "turret_fire", "ADD_HARM", "10", 10000);
        row("blink", "turret_base", "ADD_HP", "10", 1);
        row("speed_up", "chassis_base", "speed", "20", 8000);
        row("speed_down", "chassis_base", "speed", "-20", 8000);
        row("driver_7", "", "ADD_HP", "1", 0);
        row("accessory_3", "", "ADD_HP", "1", 0);
        row("AccessoryV_3", "", "ADD_HP", "1", 0);
        return boost::json::serialize(data);
    }

    // A tank of the room on a team, with its chassis and weapon; `controlBy` drives it.
    TankAvatar* tank(std::int64_t id, std::int64_t teamId, std::int64_t controlBy = 0) {
        auto user = member(id, teamId);
        user->set_controlby(controlBy);
        room().users.set(id, user);
        const auto record = RoomTeamTest::tank(id);
        room().tanks.set(id, record);
        auto* t = world->createObject("TankAvatar_" + std::to_string(id))->AddComponent<TankAvatar>();
        t->onInit(record);
        auto* chassis = world->createObject("chassis");
        chassis->transform()->SetParent(t->transform(), false);
        auto* base = world->createObject("TurretBase");
        base->transform()->SetParent(chassis->transform(), false);
        auto* chassisControl = chassis->AddComponent<ChassisController>();
        chassisControl->TurretBasePoint = base->transform();
        t->chassisControl = chassisControl;
        auto* turret = world->createObject("turret");
        turret->transform()->SetParent(base->transform(), false);
        auto* fire = turret->AddComponent<FireControlEx>();
        for (const char* name : {"fire_0", "fire_1"}) {
            auto* point = world->createObject(name);
            point->transform()->SetParent(turret->transform(), false);
            fire->firePoints.emplace_back(point->transform());
        }
        t->fireHandle = fire;
        return t;
    }
    static BuffData buff(std::int64_t tankId, const char* buffId, const char* extra = "") {
        return BuffData(tankId, buffId, 0, 0, "", extra, "", "");
    }
    // How many effects were asked for so far.
    static std::uint32_t effectsAsked() { return ParticleEffects::current().indentifyId; }

    engine::GameObject* spark = nullptr;

private:
    std::string savedAssets_;
};

}  // namespace game
