#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchRatio.h"
#include "base/Services.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "core/ClientConfig.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "startup/CompositionRoot.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Every allocation of the program is counted, so a step can report how many it makes. Kept out of line:
// the compiler would otherwise see a new's block reach free() and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr int kColliders = 200;
constexpr float kStep = 0.02f;

// A level of 200 boxes on a grid around the follow point, the nearest a wall 0.5 behind it.
void buildLevel() {
    for (int i = 0; i < kColliders; ++i) {
        GameObject* box = GameObject::Create("box");
        const float x = static_cast<float>(i % 20) * 3.0f - 30.0f;
        const float z = static_cast<float>(i / 20) * 3.0f - 15.0f;
        box->transform()->setPosition({x, 0.0f, z});
        box->AddComponent<BoxCollider>()->setSize({1.0f, 2.0f, 1.0f});
    }
    GameObject* wall = GameObject::Create("wall");
    wall->transform()->setPosition({0.5f, 0.0f, -1.0f});
    wall->AddComponent<BoxCollider>()->setSize({4.0f, 4.0f, 1.0f});
}

struct Rig {
    game::CameraSmoothFollow* follow = nullptr;
    GameObject* point = nullptr;
};

Rig buildRig() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag(Camera::MainCameraTag);
    cameraObject->AddComponent<Camera>();
    Rig rig;
    rig.follow = cameraObject->AddComponent<game::CameraSmoothFollow>();
    rig.point = GameObject::Create("CameraPoint");
    rig.point->transform()->setPosition({0.5f, 0.5f, 0.0f});
    rig.follow->csfInit(rig.point, 1.0f);
    return rig;
}

// One bare ray of the follow step's length from the point backwards: processor seconds per cast, timed as
// the step is.
double bareRaySeconds(const Rig& rig) {
    RaycastHit hit;
    const Transform& t = *rig.point->transform();
    return bench::secondsPerCall(
        [&] {
            benchmark::DoNotOptimize(Physics::Raycast(t.position(), -t.forward(), hit, 1.0f,
                                                      game::ClientConfig::LAYER_MASK_CAMERA));
        },
        3000);
}

// The follow camera's step (turning, the obstacle ray, smoothing, facing) in a level of 200 colliders
// against one bare ray cast of the same length; the step should stay within 1.5 times the ray and
// allocate nothing.
void BM_FollowStep(benchmark::State& state) {
    Debug::setConsoleEnabled(false);
    Clock::main().useManualTime(0);
    Engine world;
    game::composeServices(world.facility<game::Services>());
    buildLevel();
    const Rig rig = buildRig();
    Clock::main().advance(kStep);
    world.step();  // the colliders enter the physics world
    const double bare = bareRaySeconds(rig);

    for (int i = 0; i < 100; ++i) rig.follow->followStep(kStep);
    const std::size_t before = allocations.load();
    const double start = bench::threadSeconds();
    for (auto _ : state) {
        rig.follow->csfUpdate(true, 5.0f);  // keeps the camera turning
        rig.follow->followStep(kStep);
    }
    const double step = (bench::threadSeconds() - start) /
                        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const std::size_t made = allocations.load() - before;
    bench::Goals(state).atMost("ratio_to_bare", step / bare, 1.5);
    state.counters["bare_ray_us"] = bare * 1e6;
    state.counters["ratio_to_bare"] =
        benchmark::Counter(bare * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        static_cast<double>(made) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

}  // namespace

BENCHMARK(BM_FollowStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
