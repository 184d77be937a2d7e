/*
 * Times the processing cost of computer-driven tanks by running one battle twice. In the first
 * world 16 tanks think and fight for themselves while their poses are recorded; in the second, 16
 * remote tanks are fed those recorded poses, which gives the cost of moving tanks without the
 * thinking. The chase has to come first, because its samples are the input of the replay. Both
 * worlds use the one main clock and the room reached through RoomCaster::instance, so they live
 * one after the other, never together, and the clock goes back to zero before each.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "BenchWeapon.h"
#include "base/Services.h"
#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "data/DataAccessor.h"
#include "engine/Application.h"
#include "engine/AssetPath.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneDocument.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "net/RoomTeamModules.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "resources/TankLoader.h"
#include "services/room_team/RoomCaster.h"
#include "startup/ComponentTypes.h"
#include "startup/CompositionRoot.h"

namespace {

using namespace engine;
using game::AITankPlayer;
using game::TankAvatar;

const std::string kAssets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
constexpr int kTanks = 16;
constexpr int kSteps = 1000;
// Simulated seconds per step: kSteps of them make a 20 s battle.
constexpr double kStep = 0.02;
constexpr double kFrame60 = 1.0 / 60.0;

// Tank i: side 1 (i even) starts in the west, side 2 in the east, spread along z.
glm::vec3 start(int i) {
    // The integer division gives both tanks of a pair the same lane: tanks 0 and 1 stand at z =
    // -2.8, tanks 14 and 15 at -2.8 + 0.8 * 7 = 2.8. The lanes are thus centred on zero and each
    // tank begins opposite an enemy.
    const float z = -2.8f + 0.8f * static_cast<float>(i / 2);
    return {i % 2 ? 6.0f : -6.0f, 0, z};
}

// A world on the desert level with a started room holding the 16 members and their records.
struct World {
    // Declared before the room, so it is destroyed after it: members go in reverse order, and the
    // room was made by a factory that the engine's services hold.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<game::RoomTeamModules> room;

    World() {
        // The services must be composed first, as the room factory is fetched from them on the
        // next line.
        game::composeServices(engine->facility<game::Services>());
        room = engine->facility<game::Services>().get<game::RoomTeamFactory>().create();
        game::RoomCaster& caster = *game::RoomCaster::instance;
        caster.roomId = "bench";
        caster._isStart = true;
        caster.roomReadyBroadcastTime = -100;
        // A fixed seed, set anew in each world, starts both runs from the same random state.
        Random::current().seed(5);
        SceneDocument::loadScene(kAssets + "/scenes/map_desert.json").build().activate();
        GameObject::Create("EntityManager")->AddComponent<game::EntityManager>();
        GameObject::Create("TankLoader")->AddComponent<game::TankLoader>()->tankMoveFrequency = 0.1f;
        for (const glm::vec3 node : {glm::vec3(0, 0, 0), glm::vec3(-4, 0, 4), glm::vec3(4, 0, -4)}) {
            GameObject* go = GameObject::Create("PathNode");
            go->transform()->setPosition(node);
            go->AddComponent<game::PathNode>();
        }
        for (int i = 0; i < kTanks; ++i) {
            auto user = std::make_shared<game::protocol::RoomUser>();
            // The id 100 + i ties a member to the tank's record, lock point and weapon owner
            // below; change it in one place and they no longer match. The team follows the same
            // parity as start(): even tanks are team 1 in the west, odd ones team 2 in the east.
            user->set_id(100 + i);
            user->set_teamid(i % 2 + 1);
            user->set_controlby(1);
            user->set_lv(10);
            caster.users.set(100 + i, user);
        }
    }
};

std::shared_ptr<game::protocol::RoomTank> record(int i, glm::vec3 at) {
    auto t = std::make_shared<game::protocol::RoomTank>();
    t->set_id(100 + i);
    t->set_curHealthpoint(100);
    t->set_healthpoint(100);
    t->set_speed(1.1f);
    t->set_chassisrotation(90);
    t->set_turretrotation(90);
    t->set_firerange(10);
    auto point = std::make_shared<TankAvatar::RoomMovePoint>();
    point->set_x(at.x);
    point->set_y(at.y);
    point->set_z(at.z);
    // Opposite headings, so that the two sides begin facing each other.
    point->set_chassisAngle(i % 2 ? 270.0f : 90.0f);
    t->movePoint().push_back(point);
    return t;
}

// A 0.4 x 0.24 x 0.8 hull with its chassis controller, a turret with its weapon 0.16 up and a lock target:
// what the model assembly leaves on a tank.
template <class T>
T* tank(int i, glm::vec3 at) {
    GameObject* body = GameObject::Create("Tank_" + std::to_string(i));
    body->transform()->setPosition(at);
    auto* t = body->AddComponent<T>();
    GameObject* chassisObj = GameObject::Create("chassis");
    chassisObj->transform()->SetParent(body->transform(), false);
    auto* box = chassisObj->AddComponent<BoxCollider>();
    box->setSize({0.4f, 0.24f, 0.8f});
    // Half the height of 0.24, which puts the bottom of the hull at the chassis origin.
    box->setCenter({0, 0.12f, 0});
    chassisObj->setLayer(14);
    auto* chassis = chassisObj->AddComponent<game::ChassisController>();
    chassis->ChassisModel = Ref<GameObject>(chassisObj);
    GameObject* base = GameObject::Create("TurretBase");
    base->transform()->SetParent(chassisObj->transform(), false);
    base->transform()->setLocalPosition({0, 0.16f, 0});
    chassis->TurretBasePoint = base->transform();
    GameObject* turretObj = GameObject::Create("turret");
    turretObj->transform()->SetParent(base->transform(), false);
    auto* turret = turretObj->AddComponent<game::TurretController>();
    auto* weapon = turretObj->AddComponent<game::FireControlEx>();
    GameObject* lock = GameObject::Create("LockTarget");
    lock->transform()->SetParent(body->transform(), false);
    lock->transform()->setLocalPosition({0, 0.01f, 0});
    // The tank gets its three controllers, and the room its record, before onInit runs.
    t->chassisControl = chassis;
    t->turretControl = turret;
    t->fireHandle = weapon;
    const auto rec = record(i, at);
    game::RoomCaster::instance->tanks.set(100 + i, rec);
    t->onInit(rec);
    turret->rotateSpeed = 90;
    turret->turretSetOperateType(game::TurretController::OT_AI);
    t->lockPoints = {game::LockData(100 + i, lock->transform(), "")};
    // The range of 10 repeats the fire range in the tank's record; keep the two equal.
    weapon->Init(bench::sampleWeapon(100 + i, 10), true);
    return t;
}

// Returns wall-clock seconds for the whole run, not per step. The time spent in beforeStep is
// included, so a caller that does not want it must subtract it. An empty function is allowed and
// skipped.
double runSteps(Engine& world, int steps, const std::function<void(int)>& beforeStep) {
    const auto begin = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) {
        if (beforeStep) beforeStep(s);
        Clock::main().advance(kStep);
        world.step();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The poses of the 16 tanks every 0.1 s, as the room would relay them.
using Samples = std::vector<std::vector<std::shared_ptr<TankAvatar::RoomMovePoint>>>;

// Takes the pose as it stands at the call, with `at` in milliseconds. The tank must already have
// its turret controller.
std::shared_ptr<TankAvatar::RoomMovePoint> sampleOf(TankAvatar& t, std::int64_t at) {
    auto p = std::make_shared<TankAvatar::RoomMovePoint>();
    const glm::vec3 pos = t.transform()->position();
    p->set_lastMoveTime(at);
    p->set_x(pos.x);
    p->set_y(pos.y);
    p->set_z(pos.z);
    p->set_chassisAngle(t.transform()->eulerAngles().y);
    p->set_turretAngle(t.turretControl->getTurretAngle(false, true));
    p->set_gunAngle(0);
    return p;
}

// 16 computer tanks chasing one another on the desert mesh (targets, sight rays, agents, fire, move
// reports) for 1,000 physics steps, against the same 16 as remote tanks following the samples of that
// chase, one run each. Reports both steps, their ratio and the computer step's share of a 60 fps frame.
void BM_ComputerTanksChase(benchmark::State& state) {
    game::registerComponentTypes(TypeRegistry::global());
    Application::setStreamingAssetsPath(kAssets);
    Debug::setConsoleEnabled(false);
    game::DataAccessor::instance().loadDataText(AssetPath::readFile(kAssets + "/data/data.json"));
    for (auto _ : state) {
        Clock::main().useManualTime(0);
        // Outlives both inner blocks, since the second world replays what the first one recorded.
        Samples samples;
        double aiSeconds = 0, remoteSeconds = 0;
        {
            World w;
            std::vector<AITankPlayer*> tanks;
            for (int i = 0; i < kTanks; ++i) {
                AITankPlayer* t = tank<AITankPlayer>(i, start(i));
                t->lockRoot = t->turretControl->transform();
                t->aiCanMove = t->aiCanAttack = t->aiLockTarget = true;
                t->activeAI(true);
                tanks.push_back(t);
            }
            runSteps(*w.engine, 25, nullptr);  // the agents join the crowd, the first paths are planned
            // The counter runs on across worlds, so the shots of this chase are the difference
            // from here.
            const std::int32_t shotsBefore = game::FireControlEx::bulletTickId();
            // Recording the remote side's samples is the benchmark's own work: it is left out of the
            // computer tanks' time.
            double recordSeconds = 0;
            aiSeconds = runSteps(*w.engine, kSteps, [&](int s) {
                // Five steps of 0.02 s make the 0.1 s between samples, so 1,000 steps give 200
                // rows.
                if (s % 5 != 0) return;
                const auto begin = std::chrono::steady_clock::now();
                std::vector<std::shared_ptr<TankAvatar::RoomMovePoint>> row;
                // A step lasts 20 ms: step 5 is stamped 100, step 10 is stamped 200.
                for (AITankPlayer* t : tanks) row.push_back(sampleOf(*t, s * 20));
                samples.push_back(std::move(row));
                recordSeconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            });
            aiSeconds -= recordSeconds;
            // What the chase did: the shots, and how far the tanks got on average from where they began.
            state.counters["shots"] = game::FireControlEx::bulletTickId() - shotsBefore;
            // Straight-line distance from the spawn point, warm-up included; a tank that circles
            // back counts as little.
            double travelled = 0;
            for (int i = 0; i < kTanks; ++i)
                travelled += glm::distance(tanks[i]->transform()->position(), start(i));
            state.counters["mean_travel_m"] = travelled / kTanks;
            // Done while this world's room still exists.
            game::RoomCaster::instance->tanks.clear();
        }
        {
            Clock::main().useManualTime(0);
            World w;
            std::vector<TankAvatar*> tanks;
            for (int i = 0; i < kTanks; ++i) tanks.push_back(tank<TankAvatar>(i, start(i)));
            runSteps(*w.engine, 25, nullptr);
            remoteSeconds = runSteps(*w.engine, kSteps, [&](int s) {
                // Row s / 5 was recorded before the same step of the chase: step 10 feeds row 2.
                // The size test keeps the index in range should the two runs ever differ in
                // length.
                if (s % 5 != 0 || static_cast<std::size_t>(s / 5) >= samples.size()) return;
                // Handing over the samples stays in the remote time, as receiving them is part of
                // a remote tank's work.
                for (int i = 0; i < kTanks; ++i) tanks[i]->addMovePoints({samples[s / 5][i]}, false);
            });
        }
        const double aiStep = aiSeconds / kSteps, remoteStep = remoteSeconds / kSteps;
        state.counters["ai_step_us"] = aiStep * 1e6;
        state.counters["remote_step_us"] = remoteStep * 1e6;
        state.counters["ratio_to_remote"] = aiStep / remoteStep;
        bench::Goals(state).atMost("ratio_to_remote", aiStep / remoteStep, 3);
        // A step of 1 ms, for example, would be 6 percent of the 16.7 ms frame.
        state.counters["ai_share_of_60fps_frame_pct"] = 100.0 * aiStep / kFrame60;
    }
}

}  // namespace

// One iteration already runs both battles, and a further one would overwrite the counters. The
// time the library prints also covers building the two worlds, so read the step costs from the
// counters.
BENCHMARK(BM_ComputerTanksChase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
