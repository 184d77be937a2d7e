#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneDocument.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "startup/ComponentTypes.h"

namespace {

using namespace engine;

const std::string kAssets = std::string(GAME_SOURCE_DIR) + "/assets/sample";

// A shell: a kinematic trigger that flies on and looks 2 units ahead each fixed step.
class Shell : public Component {
public:
    glm::vec3 heading{1, 0, 0};
    int hits = 0;
    void FixedUpdate() override {
        glm::vec3 p = transform()->position() + heading * 0.5f;
        if (std::abs(p.x) > 44 || std::abs(p.z) > 34) p = glm::vec3(0, 1, 0), heading = -heading;
        GetComponent<Rigidbody>()->MovePosition(p);
        RaycastHit hit;
        hits += Physics::Raycast(p, heading, hit, 2.0f, -517) ? 1 : 0;
    }
};

// Drives its agent between the spawn points.
class Patrol : public Component {
public:
    int next = 0;
    void FixedUpdate() override {
        auto* agent = GetComponent<NavMeshAgent>();
        if (agent->hasPath() && agent->remainingDistance() > 1.0f) return;
        static const glm::vec3 points[] = {{-30, 0, -5}, {30, 0, 5}, {-30, 0, 5}, {30, 0, -5}};
        agent->SetDestination(points[next++ % 4]);
    }
};

void registerTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // The level holds game components too: register every type, as the client does.
    game::registerComponentTypes(TypeRegistry::global());
    Application::setStreamingAssetsPath(kAssets);
    Debug::setConsoleEnabled(false);
}

void loadLevel() {
    SceneDocument::loadScene(kAssets + "/scenes/map_desert.json").build().activate();
}

GameObject* solid(const std::string& name, glm::vec3 at, int layer) {
    GameObject* go = GameObject::Create(name);
    go->setLayer(layer);
    go->transform()->setPosition(at);
    go->AddComponent<BoxCollider>();
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
    go->AddComponent<MeshRenderer>();
    return go;
}

void populate(int shells) {
    for (int i = 0; i < 10; ++i) {
        GameObject* tank = solid("tank", {-30.0f + 6.0f * i, 0.5f, i % 2 ? 5.0f : -5.0f}, i == 0 ? 9 : 14);
        tank->AddComponent<Rigidbody>()->setIsKinematic(true);
        for (int r = 1; r < 8; ++r) {
            GameObject* part = GameObject::Create("part");
            part->transform()->SetParent(tank->transform(), false);
            part->transform()->setLocalPosition({0, 0.1f * r, 0});
            part->setLayer(tank->layer());
            part->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
            part->AddComponent<MeshRenderer>();
        }
        if (i < 5) {
            auto* agent = tank->AddComponent<NavMeshAgent>();
            agent->speed = 5;
            agent->radius = 0.25f;
            agent->height = 0.5f;
            tank->AddComponent<Patrol>();
        }
    }
    for (int i = 0; i < shells; ++i) {
        GameObject* shell = GameObject::Create("shell");
        shell->setLayer(2);
        shell->transform()->setPosition({-40.0f + 1.6f * i, 1.0f, -20.0f + 0.8f * i});
        auto* c = shell->AddComponent<SphereCollider>();
        c->setRadius(0.1f);
        c->isTrigger = true;
        shell->AddComponent<Rigidbody>()->setIsKinematic(true);
        shell->AddComponent<Shell>()->heading = i % 2 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    }
    for (int i = 0; i < 20; ++i) solid("building", {-38.0f + 4.0f * i, 1.5f, i % 2 ? 25.0f : -25.0f}, 15);
}

void stepFrames(Engine& world, int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock::main().advance(1.0 / 60.0);
        world.step();
    }
}

void BM_EmptyLevelFrame(benchmark::State& state) {
    registerTypes();
    Clock::main().useManualTime(0);
    Engine world;
    loadLevel();
    for (auto _ : state) {
        Clock::main().advance(1.0 / 60.0);
        world.step();
    }
}

// Seconds per frame of a level, stepped a while first.
double levelFrame(int shells) {
    Engine world;
    loadLevel();
    if (shells >= 0) populate(shells);
    stepFrames(world, 60);
    return bench::secondsPerCall([&world] { stepFrames(world, 1); }, 100);
}

// 10 tanks and 20 buildings on the level with 50 shells in flight, each casting a ray every fixed step;
// against the empty level and the same frame without the shells.
void BM_BattleFrame(benchmark::State& state) {
    registerTypes();
    Clock::main().useManualTime(0);
    const double empty = levelFrame(-1);
    const double noShells = levelFrame(0);
    Engine world;
    loadLevel();
    populate(50);
    stepFrames(world, 60);
    for (auto _ : state) {
        Clock::main().advance(1.0 / 60.0);
        world.step();
    }
    state.counters["empty_frame_us"] = empty * 1e6;
    state.counters["no_shells_frame_us"] = noShells * 1e6;
    bench::reportRatio(state, "ratio_to_empty", empty);
    bench::reportRatio(state, "ratio_to_no_shells", noShells);
}

void BM_CornerToCornerPath(benchmark::State& state) {
    registerTypes();
    Clock::main().useManualTime(0);
    Engine world;
    loadLevel();
    NavMeshPath path;
    for (auto _ : state) {
        NavMesh::CalculatePath({-44, 0, -34}, {44, 0, 34}, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["complete"] = path.status == NavMeshPathStatus::PathComplete ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_EmptyLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CornerToCornerPath)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
