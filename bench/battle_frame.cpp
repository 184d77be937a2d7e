#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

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

// A shell: a kinematic trigger that flies on along its lane and looks 2 units ahead each fixed step. It
// keeps its body, as the game's projectiles do.
class Shell : public Component {
public:
    glm::vec3 heading{1, 0, 0};
    Rigidbody* body = nullptr;
    int hits = 0;
    void FixedUpdate() override {
        glm::vec3 p = transform()->position() + heading * 0.5f;
        // Out of the field it comes back in on the far side, in its own lane.
        if (std::abs(p.x) > 44) p.x = -std::copysign(44.0f, p.x);
        if (std::abs(p.z) > 34) p.z = -std::copysign(34.0f, p.z);
        body->MovePosition(p);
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

// `tanks` tanks in rows of ten between the spawn points, half of them driven by agents, and `shells`
// shells in lanes of fifty across the field.
void populate(int shells, int tanks) {
    for (int i = 0; i < tanks; ++i) {
        const float row = 14.0f * static_cast<float>((i / 10 + 1) / 2) * (i / 10 % 2 ? 1.0f : -1.0f);
        const glm::vec3 at{-30.0f + 6.0f * (i % 10), 0.5f, (i % 2 ? 5.0f : -5.0f) + row};
        GameObject* tank = solid("tank", at, i == 0 ? 9 : 14);
        tank->AddComponent<Rigidbody>()->setIsKinematic(true);
        for (int r = 1; r < 8; ++r) {
            GameObject* part = GameObject::Create("part");
            part->transform()->SetParent(tank->transform(), false);
            part->transform()->setLocalPosition({0, 0.1f * r, 0});
            part->setLayer(tank->layer());
            part->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
            part->AddComponent<MeshRenderer>();
        }
        if (i % 2 == 0) {
            auto* agent = tank->AddComponent<NavMeshAgent>();
            agent->speed = 5;
            agent->radius = 0.25f;
            agent->height = 0.5f;
            tank->AddComponent<Patrol>();
        }
    }
    for (int i = 0; i < shells; ++i) {
        const float lane = static_cast<float>(i % 50), block = static_cast<float>(i / 50);
        GameObject* shell = GameObject::Create("shell");
        shell->setLayer(2);
        shell->transform()->setPosition(
            {-40.0f + 1.6f * lane + 0.4f * block, 0.6f + 0.3f * block, -20.0f + 0.8f * lane + 2.0f * block});
        auto* c = shell->AddComponent<SphereCollider>();
        c->setRadius(0.1f);
        c->isTrigger = true;
        auto* body = shell->AddComponent<Rigidbody>();
        body->setIsKinematic(true);
        auto* flight = shell->AddComponent<Shell>();
        flight->heading = i % 2 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        flight->body = body;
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

// Seconds per frame of the level with its shells and tanks, stepped a while first.
double levelFrame(int shells, int tanks) {
    Engine world;
    loadLevel();
    populate(shells, tanks);
    stepFrames(world, 60);
    return bench::secondsPerCall([&world] { stepFrames(world, 1); }, 100);
}

// The goals at 10 tanks: 50 shells under 100 us and at most 1.3 times the frame without them; four
// times the shells at most 4.5 times the cost of 50.
void checkGoals(benchmark::State& state, int shells, int tanks, double frame, double noShells, double fifty) {
    if (tanks != 10) return;
    bench::Goals goals(state);
    if (shells == 50) {
        goals.atMost("frame", frame * 1e6, 100, " us");
        goals.atMost("ratio_to_no_shells", frame / noShells, 1.3);
    } else if (shells == 200) {
        goals.atMost("ratio_to_50_shells", frame / fifty, 4.5);
    }
}

// The level with tanks and 20 buildings and shells in flight, each casting a ray every fixed step,
// against the same frame without the shells and, from 200 shells, with 50, measured in the same run.
// Arguments: shells, tanks.
void BM_BattleFrame(benchmark::State& state) {
    const int shells = static_cast<int>(state.range(0)), tanks = static_cast<int>(state.range(1));
    registerTypes();
    Clock::main().useManualTime(0);
    const double noShells = levelFrame(0, tanks);
    const double fifty = shells > 50 ? levelFrame(50, tanks) : 0;
    Engine world;
    loadLevel();
    populate(shells, tanks);
    stepFrames(world, 60);
    for (auto _ : state) {
        Clock::main().advance(1.0 / 60.0);
        world.step();
    }
    // The goals are checked on the median of batches, as the references are measured.
    const double frame = bench::secondsPerCall([&world] { stepFrames(world, 1); }, 100);
    state.counters["no_shells_frame_us"] = noShells * 1e6;
    bench::reportRatio(state, "ratio_to_no_shells", noShells);
    if (fifty > 0) {
        state.counters["fifty_shells_frame_us"] = fifty * 1e6;
        bench::reportRatio(state, "ratio_to_50_shells", fifty);
    }
    checkGoals(state, shells, tanks, frame, noShells, fifty);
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
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"shells", "tanks"})
    ->ArgsProduct({{10, 50, 200}, {10, 30}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CornerToCornerPath)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
