/*
 * Feeds the physics and scene code unusable values and checks that each is refused with a message
 * naming the object and what is wrong. A collider with a bad size, mesh or position stays out of
 * the physics world, which inWorld() and the queries show, and comes back when the value is
 * mended. Bad layers leave an object unchanged, or make a scene's build throw.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/SceneDocument.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

class BadInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        physics::registerTypes(TypeRegistry::global());
    }
    LogCapture log;
};

TEST_F(BadInputTest, BadSizesKeepTheColliderOutNamingPathAndField) {
    GameObject* parent = GameObject::Create("Level");
    GameObject* go = GameObject::Create("Block");
    go->transform()->SetParent(parent->transform());
    auto* box = go->AddComponent<BoxCollider>();
    // The message must give the path from the root, Level/Block, so that one block among many can
    // be found.
    box->setSize({1, -2, 1});
    EXPECT_FALSE(box->inWorld());
    EXPECT_TRUE(log.contains("Level/Block: BoxCollider.size: negative or not finite"));
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    // The setter alone brings the collider back; no frame runs before the ray is cast.
    box->setSize({1, 1, 1});
    EXPECT_TRUE(box->inWorld());
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));

    auto* sphere = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    sphere->setRadius(NAN);
    EXPECT_FALSE(sphere->inWorld());
    EXPECT_TRUE(log.contains("Ball: SphereCollider.radius"));
    auto* capsule = GameObject::Create("Pill")->AddComponent<CapsuleCollider>();
    capsule->setDirection(3);
    EXPECT_FALSE(capsule->inWorld());
    EXPECT_TRUE(log.contains("Pill: CapsuleCollider.direction"));
}

TEST_F(BadInputTest, ConcaveMeshOnADynamicBodyIsRefused) {
    GameObject* go = GameObject::Create("Hull");
    // The object is inactive while it is put together, so the body and the mesh are both there
    // when the collider first tries to enter the world.
    go->SetActive(false);
    go->AddComponent<Rigidbody>();
    auto* mesh = go->AddComponent<MeshCollider>();
    mesh->sharedMesh = Mesh::builtin("Cube");
    go->SetActive(true);
    EXPECT_FALSE(mesh->inWorld());
    EXPECT_TRUE(log.contains("Hull: MeshCollider.convex: a concave mesh cannot move on a dynamic body"));
    mesh->setConvex(true);
    EXPECT_TRUE(mesh->inWorld());

    auto broken = std::make_shared<Mesh>();
    broken->vertices = {{0, 0, 0}};
    // There is a single vertex, so index 0 is valid and 1 and 2 are out of range.
    broken->triangles = {0, 1, 2};
    auto* bad = GameObject::Create("Rock")->AddComponent<MeshCollider>();
    bad->sharedMesh = broken;
    bad->setEnabled(false);
    bad->setEnabled(true);
    EXPECT_FALSE(bad->inWorld());
    EXPECT_TRUE(log.contains("Rock: MeshCollider.mesh: a triangle index is out of range"));
}

TEST_F(BadInputTest, NonFinitePoseLeavesTheWorldWithOneWarning) {
    GameObject* go = GameObject::Create("Tank");
    auto* box = go->AddComponent<BoxCollider>();
    go->transform()->setPosition({NAN, 0, 0});
    // Several frames with the same bad position must give one warning, not one per frame.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(box->inWorld());
    EXPECT_EQ(log.count("placement is not finite"), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 100.0f).empty());
    go->transform()->setPosition({0, 0, 0});
    // A finite position takes effect at once, again without a frame in between.
    EXPECT_TRUE(box->inWorld());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 1u);
}

TEST_F(BadInputTest, LayersOutsideTheWordAreRefused) {
    GameObject* go = GameObject::Create("Tank");
    go->setLayer(9);
    // Valid layers are 0 to 31, so 32 is the first one too high. Each refusal keeps layer 9 and
    // logs once.
    for (int bad : {32, -1, 1000}) go->setLayer(bad);
    EXPECT_EQ(go->layer(), 9);
    EXPECT_EQ(log.count("keeps layer 9"), 3u);
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits, so the range has to
    // be checked on the full number.
    for (const char* layer : {"32", "-1", "4294967296"}) {
        const std::string text =
            std::string(R"({"objects": [{"name": "Map", "children": [{"name": "Wall", "layer": )") + layer +
            "}]}]}";
        try {
            SceneDocument::parseScene(text, "map_test").build();
            ADD_FAILURE() << layer;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("map_test: Map/Wall: layer"), std::string::npos) << e.what();
        }
    }
    // The Tank is the one object left: the failed builds must not leave their Map or Wall behind.
    EXPECT_EQ(world->objectCount(), 1u);
}

}  // namespace
