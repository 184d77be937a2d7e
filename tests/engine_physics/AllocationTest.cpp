/*
 * Proves that physics queries which write into the caller's storage allocate no memory once their
 * buffers have grown. Global operator new and Bullet's own allocator are both replaced by versions
 * that raise one shared counter. The test fills a scene, runs a fixed set of queries to warm up,
 * repeats it and expects the counter to stand still.
 */
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace {
// Atomic, since allocations may come from more than one thread, and set at compile time, so it is
// ready before other globals allocate.
std::atomic<long> allocations{0};

void* countedAlloc(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    return std::malloc(size ? size : 1);
}
void countedFree(void* p) {
    std::free(p);
}
}  // namespace

// Counts every allocation of this test program. Kept out of line: inlined into their callers, the
// compiler pairs an `operator new` call with a bare free and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

class AllocationTest : public EngineTest {};

TEST_F(AllocationTest, SingleHitAndNonAllocQueriesAllocateNothingOnceWarm) {
    // Bullet does not allocate through operator new; without these hooks its allocations would
    // escape the count.
    btAlignedAllocSetCustom(countedAlloc, countedFree);
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("box");
        go->setLayer(i % 16);
        go->transform()->setPosition({2.0f + i, 0, 0});
        go->AddComponent<BoxCollider>()->isTrigger = i % 5 == 0;
    }
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->setPosition({0, -1, 0});
    auto* mesh = ground->AddComponent<MeshCollider>();
    mesh->sharedMesh = Mesh::builtin("Plane");
    // The mesh was assigned after the component was added; switching it off and on makes the
    // collider take it up.
    mesh->setEnabled(false);
    mesh->setEnabled(true);
    GameObject::Create("ball")->AddComponent<SphereCollider>()->transform()->setPosition({0, 0, 3});

    std::array<RaycastHit, 20> hits;
    std::array<Collider*, 20> colliders;
    RaycastHit hit;
    auto queries = [&] {
        int n = 0;
        n += Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50.0f, -517);
        n += Physics::RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, hits, 50.0f);
        n += Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit);
        n += Physics::SphereCast({0, 0, 0}, 0.3f, {1, 0, 0}, hit, 50.0f);
        n += Physics::SphereCastNonAlloc({0, 0, 0}, 3.0f, {1, 0, 0}, hits, 0.0f);
        n += Physics::BoxCastNonAlloc({0, 0, 0}, glm::vec3(0.25f), {1, 0, 0}, hits, glm::quat(1, 0, 0, 0),
                                      50.0f);
        n += Physics::OverlapSphereNonAlloc({5, 0, 0}, 3.0f, colliders);
        n += Physics::OverlapBoxNonAlloc({5, 0, 0}, glm::vec3(2.0f), colliders);
        n += Physics::Linecast({0, 0, 0}, {10, 0, 0});
        return n;
    };
    // The first rounds may allocate while buffers grow. Their hit count is kept, so the measured
    // rounds must also find the same things.
    const int warm = queries();
    queries();
    const long before = allocations.load();
    // The check lies inside the measured stretch, so it must not allocate either while it passes.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(queries(), warm);
    EXPECT_EQ(allocations.load() - before, 0);
    // The count does see allocations: the all-hits form returns a new list.
    EXPECT_FALSE(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).empty());
    EXPECT_GT(allocations.load() - before, 0);
}

}  // namespace
