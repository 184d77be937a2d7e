#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "BenchWeapon.h"
#include "base/Services.h"
#include "battle/tanks/bullets/BulletProjectile.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneDocument.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "net/RoomTeamModules.h"
#include "protocol/room/room_tank.h"
#include "resources/TankLoader.h"
#include "services/room_team/RoomCaster.h"
#include "startup/ComponentTypes.h"
#include "startup/CompositionRoot.h"

namespace {

using namespace engine;
using game::TankAvatar;

const std::string kAssets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
constexpr int kTanks = 10;
constexpr double kStep = 0.02;

void registerTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    game::registerComponentTypes(TypeRegistry::global());
    Application::setStreamingAssetsPath(kAssets);
    Debug::setConsoleEnabled(false);
}

void loadLevel() {
    SceneDocument::loadScene(kAssets + "/scenes/map_desert.json").build().activate();
}

// Where tank i is meant to be at time t: a slow circle of its own.
glm::vec3 pathPoint(int i, double t) {
    const float a = static_cast<float>(t * 0.5 + i);
    return {-30.0f + 6.0f * i + 3.0f * std::cos(a), 0.5f, (i % 2 ? 5.0f : -5.0f) + 3.0f * std::sin(a)};
}

// The bare bodies: kinematic boxes moved to their path point each physics step.
class BareMover : public Component {
public:
    int index = 0;
    void FixedUpdate() override {
        GetComponent<Rigidbody>()->MovePosition(pathPoint(index, Clock::main().time()));
    }
};

void bareBodies() {
    for (int i = 0; i < kTanks; ++i) {
        GameObject* body = GameObject::Create("tank");
        body->setLayer(14);
        body->transform()->setPosition(pathPoint(i, 0));
        body->AddComponent<BoxCollider>();
        body->AddComponent<Rigidbody>()->setIsKinematic(true);
        body->AddComponent<BareMover>()->index = i;
    }
}

// A chassis with a hull, one track and one wheel per side, and a turret on its base, wired to the tank
// as its assembly wires them.
void mountParts(TankAvatar& tank, int i) {
    GameObject* chassisObj = GameObject::Create("chassis");
    chassisObj->transform()->SetParent(tank.transform(), false);
    GameObject* hull = GameObject::Create("hull");
    hull->transform()->SetParent(chassisObj->transform(), false);
    hull->AddComponent<MeshRenderer>()->sharedMaterials = {
        std::make_shared<Material>("Tank", std::set<std::string>{"_Color", "_Detail"})};
    hull->transform()->setLocalScale({2, 1, 4});
    hull->setLayer(14);
    auto* chassis = chassisObj->AddComponent<game::ChassisController>();
    chassis->ChassisModel = Ref<GameObject>(hull);
    for (int side = 0; side < 2; ++side) {
        GameObject* track = GameObject::Create(side ? "rightTrack" : "leftTrack");
        track->transform()->SetParent(chassisObj->transform(), false);
        auto material = std::make_shared<Material>("Track", std::set<std::string>{"_MainTex"});
        material->name = side ? "right_track" : "left_track";
        track->AddComponent<MeshRenderer>()->sharedMaterials = {material};
        GameObject* wheel = GameObject::Create(side ? "rightWheel" : "leftWheel");
        wheel->transform()->SetParent(chassisObj->transform(), false);
        auto& tracks = side ? chassis->RightTracks : chassis->LeftTracks;
        auto& wheels = side ? chassis->RightWheels : chassis->LeftWheels;
        tracks.push_back(Ref<GameObject>(track));
        wheels.push_back(Ref<Transform>(wheel->transform()));
    }
    GameObject* base = GameObject::Create("TurretBase");
    base->transform()->SetParent(chassisObj->transform(), false);
    chassis->TurretBasePoint = base->transform();
    chassis->Awake();
    GameObject* turretObj = GameObject::Create("turret");
    turretObj->transform()->SetParent(base->transform(), false);
    auto* turret = turretObj->AddComponent<game::TurretController>();
    turret->rotateSpeed = 45;
    tank.chassisControl = chassis;
    tank.turretControl = turret;
    tank.roomTank = std::make_shared<game::protocol::RoomTank>();
    tank.roomTank->set_id(100 + i);
    tank.roomTank->set_chassisrotation(30);
    tank.roomTank->set_turretrotation(45);
}

// The remote tanks, each on a kinematic body like the bare ones.
std::vector<TankAvatar*> remoteTanks() {
    GameObject::Create("EntityManager")->AddComponent<game::EntityManager>();
    GameObject::Create("TankLoader")->AddComponent<game::TankLoader>()->tankMoveFrequency = 0.1f;
    std::vector<TankAvatar*> tanks;
    for (int i = 0; i < kTanks; ++i) {
        GameObject* body = GameObject::Create("TankAvatar_" + std::to_string(i));
        body->setLayer(14);
        body->transform()->setPosition(pathPoint(i, 0));
        body->AddComponent<BoxCollider>();
        body->AddComponent<Rigidbody>()->setIsKinematic(true);
        auto* tank = body->AddComponent<TankAvatar>();
        mountParts(*tank, i);
        tanks.push_back(tank);
    }
    return tanks;
}

// A sample for each tank every 0.1 s, as the room relays them.
void feed(const std::vector<TankAvatar*>& tanks, std::int64_t& sampleTime) {
    const double t = Clock::main().time();
    if (t * 1000 < static_cast<double>(sampleTime)) return;
    sampleTime += 100;
    for (int i = 0; i < kTanks; ++i) {
        auto p = std::make_shared<TankAvatar::RoomMovePoint>();
        const glm::vec3 at = pathPoint(i, t + 0.1);
        p->set_lastMoveTime(sampleTime);
        p->set_x(at.x);
        p->set_y(at.y);
        p->set_z(at.z);
        p->set_chassisAngle(static_cast<float>(t * 30 + i * 10));
        p->set_turretAngle(static_cast<float>(t * 40));
        p->set_gunAngle(350);
        tanks[i]->addMovePoints({p}, false);
    }
}

constexpr int kBullets = 50;

// Each remote tank's turret carries a weapon with its lock search on; the room is entered so that the
// searches look at the other tanks.
void arm(const std::vector<TankAvatar*>& tanks) {
    for (TankAvatar* tank : tanks) {
        GameObject* turret = tank->turretControl->gameObject();
        GameObject* muzzle = GameObject::Create("FirePoint");
        muzzle->transform()->SetParent(turret->transform(), false);
        muzzle->transform()->setLocalPosition({0, 0.5f, 1.5f});
        auto* weapon = turret->AddComponent<game::FireControlEx>();
        weapon->firePoints = {Ref<Transform>(muzzle->transform())};
        weapon->Init(bench::sampleWeapon(tank->entityId(), 60), true);
        weapon->lockActive(nullptr, false);
        tank->fireHandle = weapon;
    }
}

// Shells of another client in flight high over the field, each on a long timed flight.
void bulletsInFlight() {
    for (int i = 0; i < kBullets; ++i) {
        GameObject* go = GameObject::Create("bullet");
        go->setLayer(2);
        go->transform()->setPosition({-40.0f + 1.6f * i, 20, -30});
        auto* shell = go->AddComponent<game::BulletProjectile>();
        shell->speed = 1;
        shell->bulletMaxDistance = 1000;
        game::BulletTargetInfo aim;
        aim.targetPosition = {-40.0f + 1.6f * i, 20, 300};
        shell->Fire(-1000 - i, aim, {0, 0, 1}, "2001", 600);
    }
}

// Processor seconds per step over `steps` steps (the tanks, when given, fed their samples).
double stepSeconds(Engine& world, int steps, const std::vector<TankAvatar*>* tanks,
                   std::int64_t& sampleTime) {
    const double start = bench::threadSeconds();
    for (int i = 0; i < steps; ++i) {
        if (tanks) feed(*tanks, sampleTime);
        Clock::main().advance(kStep);
        world.step();
    }
    return (bench::threadSeconds() - start) / steps;
}

// The level in a fresh engine, with the remote tanks (armed, in a room, with bullets in flight when
// asked) or with bare bodies in their place, stepped a while.
struct Level {
    enum Kind { Bare, Remote, Armed };
    Engine world;
    std::shared_ptr<void> room;
    std::vector<TankAvatar*> tanks;
    std::int64_t sampleTime = 0;

    explicit Level(Kind kind) {
        game::composeServices(world.facility<game::Services>());
        if (kind == Armed) {
            room = world.facility<game::Services>().get<game::RoomTeamFactory>().create();
            if (game::RoomCaster::instance) game::RoomCaster::instance->roomId = "bench";
            game::RoomCaster::roomState = game::RoomCaster::RoomState::IN;
        }
        loadLevel();
        if (kind == Bare) {
            bareBodies();
        } else {
            tanks = remoteTanks();
            if (kind == Armed) {
                arm(tanks);
                bulletsInFlight();
            }
        }
        sampleTime = static_cast<std::int64_t>(Clock::main().time() * 1000);
        step(60);
    }
    ~Level() { game::RoomCaster::roomState = game::RoomCaster::RoomState::NONE; }
    double step(int steps) { return stepSeconds(world, steps, tanks.empty() ? nullptr : &tanks, sampleTime); }
};

// The measured level against the bare bodies, both timed alike and interleaved: seven rounds of a batch
// of steps in each, each in a fresh level; the medians of the rounds' ratios and of the bare steps count.
// The benchmark's own loop then times the measured level's steps.
void measureAgainstBare(benchmark::State& state, Level::Kind kind, double goal = 0) {
    registerTypes();
    Clock::main().useManualTime(0);
    std::vector<double> ratios, bares;
    for (int round = 0; round < 7; ++round) {
        double bare = 0;
        {
            Level level(Level::Bare);
            bare = level.step(300);
        }
        Level level(kind);
        ratios.push_back(level.step(300) / bare);
        bares.push_back(bare);
    }
    Level level(kind);
    for (auto _ : state) level.step(1);
    const double ratio = bench::median(ratios);
    state.counters["bare_step_us"] = bench::median(bares) * 1e6;
    state.counters["ratio_to_bare"] = ratio;
    if (goal > 0) bench::Goals(state).atMost("ratio_to_bare", ratio, goal);
}

// One physics step with 10 remote tanks following samples (interpolation, tracks and turret sync),
// against the same step with 10 bare kinematic bodies.
void BM_RemoteTanksStep(benchmark::State& state) {
    measureAgainstBare(state, Level::Remote, 1.3);
}

// One frame with 10 remote tanks carrying weapons with lock searches and 50 bullets in flight, against
// the frame with 10 bare kinematic bodies.
void BM_ArmedTanksFrame(benchmark::State& state) {
    measureAgainstBare(state, Level::Armed);
}

}  // namespace

BENCHMARK(BM_RemoteTanksStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArmedTanksFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_MAIN();
