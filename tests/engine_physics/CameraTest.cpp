/*
 * Tests the camera's conversions between world and screen, the culling that tells objects when
 * they come into view or leave it, and the materials and meshes that renderers use. The fixture
 * fixes the screen size and creates a camera at the origin looking along +z, and the expected
 * numbers follow from that. Visibility is worked out as frame() runs; components hear of a change
 * through their registered methods, and RenderUtil passes it on to the battle service.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "core/BattleService.h"
#include "core/RenderUtil.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

using namespace engine;

namespace {

class Watcher : public Component {
public:
    // Not owned and not checked for null: a test must set it before the first frame that can
    // change visibility.
    std::vector<std::string>* journal = nullptr;
    void OnBecameVisible() { journal->push_back("visible"); }
    void OnBecameInvisible() { journal->push_back("invisible"); }
    // The two methods override nothing, so registering them by name here is what lets the engine
    // call them.
    static void describe(TypeBuilder<Watcher>& t) {
        t.method("OnBecameVisible", &Watcher::OnBecameVisible)
            .method("OnBecameInvisible", &Watcher::OnBecameInvisible);
    }
};

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Camera::setScreenSize(1280, 720);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    Camera* camera = nullptr;
};

// Compares each axis on its own, so a failure shows which one is off.
void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, WorldAndScreenConvertBothWays) {
    expectNear(camera->WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
    expectNear(camera->ScreenToWorldPoint({640, 360, 10}), {0, 0, 10});
    // The field of view is the full vertical angle, 60 degrees here. One up at depth 10 gives 0.1
    // / tan 30 = 0.1732 of the half height of 360, or 62.35 pixels above the middle at 360.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1, 10}).y, 422.35f, 0.01f);
    camera->fieldOfView = 15;
    // With 15 degrees it is 36 / tan 7.5 = 273.45 pixels above the middle.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1, 10}).y, 633.45f, 0.01f);
    expectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({3, -2, 40})), {3, -2, 40}, 1e-2f);
    camera->fieldOfView = 60;
    camera->rect = {0.5f, 0, 0.5f, 1};
    // The view now covers the right half of the screen, from 640 to 1280, and its middle is at
    // 960.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 10}).x, 960.0f, 0.01f);
    EXPECT_EQ(camera->pixelRect(), glm::vec4(640, 0, 640, 720));

    // Turned and moved, the camera still sees its forward point in the middle.
    camera->rect = {0, 0, 1, 1};
    camera->transform()->setPosition({5, 2, 0});
    camera->transform()->setEulerAngles({0, 90, 0});
    expectNear(camera->WorldToScreenPoint({15, 2, 0}), {640, 360, 10});
    const Ray ray = camera->ScreenPointToRay({640, 360, 0});
    expectNear(ray.direction, {1, 0, 0});
    // The ray starts on the near plane, 0.3 ahead of the camera at x = 5, not at the camera
    // itself.
    EXPECT_NEAR(ray.origin.x, 5.3f, 1e-3f);
}

TEST_F(CameraTest, SkewStaysOnTopOfTheSettings) {
    camera->setProjectionSkew(0.1f, -0.2f);
    // The field of view changes after the skew was set: the new projection must take up the angle
    // and still keep the skew.
    camera->fieldOfView = 15;
    const glm::mat4 p = camera->projectionMatrix();
    // glm indexes the column first, so these are the first two rows of the third column.
    EXPECT_FLOAT_EQ(p[2][0], 0.1f);
    EXPECT_FLOAT_EQ(p[2][1], -0.2f);
    EXPECT_NEAR(p[1][1], 1.0f / std::tan(glm::radians(7.5f)), 1e-4f);
    expectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({1, 1, 20})), {1, 1, 20}, 1e-2f);
}

TEST_F(CameraTest, DegenerateSettingsAreClampedWithOneWarning) {
    LogCapture log;
    camera->fieldOfView = 0;
    camera->nearClipPlane = -1;
    camera->rect = {0, 0, 0, 0};
    // Each round works with the same bad settings; the results must be finite, and the warning
    // must come once.
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 s = camera->WorldToScreenPoint({0, 0, 10});
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
    }
    EXPECT_EQ(log.count("unusable field of view"), 1u);
    camera->orthographic = true;
    camera->orthographicSize = NAN;
    const glm::vec3 w = camera->ScreenToWorldPoint({1, 1, 5});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraTest, CullingFollowsTheMaskAndTheFrustum) {
    GameObject* cube = GameObject::Create("cube");
    cube->setLayer(9);
    cube->transform()->setPosition({0, 0, 10});
    cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
    auto* renderer = cube->AddComponent<MeshRenderer>();
    cube->AddComponent<Watcher>()->journal = &journal;
    // -65569 is every bit except 5 and 16, so layer 9 is drawn. The later -66081 clears bit 9 as
    // well and hides the cube, though it has not moved.
    camera->cullingMask = -65569;
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"visible"}));
    EXPECT_TRUE(renderer->isVisible());
    // Nothing changed since the last frame, so nothing is reported: the methods hear of changes,
    // not of states.
    frame();
    EXPECT_EQ(journal.size(), 1u);
    camera->cullingMask = -66081;
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"visible", "invisible"}));

    camera->cullingMask = -1;
    cube->transform()->setPosition({0, 0, -10});  // behind
    frame();
    // The cube was already invisible because of the mask, so being behind the camera adds no
    // second report.
    EXPECT_EQ(journal.size(), 2u);
    cube->transform()->setPosition({0, 0, 10});
    frame();
    ASSERT_EQ(journal.size(), 3u);
    // Disabling a visible renderer reports at once, before another frame runs.
    renderer->setEnabled(false);
    EXPECT_EQ(journal.back(), "invisible");
    renderer->setEnabled(true);
    frame();
    // Destroying a visible object also reports that it went out of view, which gives the sixth
    // entry.
    Object::DestroyImmediate(cube);
    EXPECT_EQ(journal, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible",
                                                 "invisible"}));
}

// Each of the six planes culls on its own side, and a box is seen while any part of it is inside: the
// top edge of the view 10.5 ahead is 10.5 tan 30 = 6.06 up, so a unit cube at 10 ahead and 6.5 up
// reaches in with its near corner, at 6.6 up not.
TEST_F(CameraTest, CullingTestsEveryPlaneAgainstTheWholeBox) {
    GameObject* cube = GameObject::Create("cube");
    cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
    auto* renderer = cube->AddComponent<MeshRenderer>();
    struct Case {
        glm::vec3 at;
        bool seen;
    };
    // The lower edge of the cube is at 6.0 for a height of 6.5, below the limit of 6.06, and at
    // 6.1 for 6.6. At 0.1 ahead the cube still reaches past the near plane to 0.6, and at 1001 it
    // begins at 1000.5, beyond the far plane.
    const Case cases[] = {{{0, 0, 10}, true},      {{0, 6.5f, 10}, true},  {{0, 6.6f, 10}, false},
                          {{0, -6.6f, 10}, false}, {{0, -6.5f, 10}, true}, {{20, 0, 10}, false},
                          {{-20, 0, 10}, false},   {{0, 0, -10}, false},   {{0, 0, 0.1f}, true},
                          {{0, 0, 999}, true},     {{0, 0, 1001}, false}};
    for (const Case& c : cases) {
        cube->transform()->setPosition(c.at);
        EXPECT_EQ(Rendering::seenBy(*camera, *renderer), c.seen)
            << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
    // Turned, the same cube's box is taller and reaches in from 6.6.
    cube->transform()->setPosition({0, 6.6f, 10});
    // At 45 degrees the half height grows from 0.5 to 0.707, so the box reaches down to 5.89 and
    // into view.
    cube->transform()->setEulerAngles({45, 0, 0});
    EXPECT_TRUE(Rendering::seenBy(*camera, *renderer));
}

class Battle : public game::BattleService {
public:
    // Only addresses are kept, for comparing; the entities are not read.
    std::vector<const void*> seen, unseen;
    void releaseEntities() override {}
    void entityBecameVisible(game::Entity& e) override { seen.push_back(&e); }
    void entityBecameInvisible(game::Entity& e) override { unseen.push_back(&e); }
    void garageTryAllEquip(const std::string&, const std::string&,
                           const std::optional<std::string>&) override {}
    TryOn garageTryOn() const override { return {}; }
};

// Culling asks for bounds every frame; an object that had no filter at the first look gets one later.
TEST_F(CameraTest, RendererBoundsFollowAFilterAddedLater) {
    GameObject* go = GameObject::Create("late");
    go->transform()->setPosition({0, 0, 10});
    auto* renderer = go->AddComponent<MeshRenderer>();
    frame();
    // With no filter there is no mesh to measure, and the bounds are those of a unit cube.
    expectNear(renderer->bounds().extents, glm::vec3(0.5f));
    auto mesh = Mesh::parse(R"({"vertices": [[0, 0, 0], [4, 0, 0], [0, 2, 0]], "triangles": [0, 1, 2]})",
                            "late.json");
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    frame();
    // The triangle spans 0 to 4 in x and 0 to 2 in y, so its middle is (2, 1, 0), moved to z = 10
    // by the object. The earlier unit bounds must not be kept.
    expectNear(renderer->bounds().center, {2, 1, 10});
    expectNear(renderer->bounds().extents, {2, 1, 0});
}

TEST_F(CameraTest, RenderUtilHearsOfItsRenderer) {
    // Raw bytes that lend the test an address; no Entity is built in them, so the pointer may be
    // passed on and compared but not read through.
    alignas(8) static char entity[64];
    auto battle = std::make_shared<Battle>();
    // The service is provided before the first frame, so it is there when the first change of
    // visibility is reported.
    world->facility<game::Services>().provide<game::BattleService>(battle);
    GameObject* cube = GameObject::Create("tank");
    cube->setLayer(9);
    cube->transform()->setPosition({0, 0, 10});
    cube->AddComponent<MeshRenderer>();
    cube->AddComponent<game::RenderUtil>()->curEntity = reinterpret_cast<game::Entity*>(entity);
    camera->cullingMask = -65569;
    frame();
    camera->cullingMask = -66081;
    frame();
    EXPECT_EQ(battle->seen, std::vector<const void*>{entity});
    EXPECT_EQ(battle->unseen, std::vector<const void*>{entity});
}

TEST_F(CameraTest, MaterialsAreBagsAndRendererCopiesAreOwn) {
    auto shared = Material::parse(
        R"({"shader": "Tank", "properties": {"_Color": [1, 0, 0, 1], "_MainTex": "hull"}})", "tank.json");
    EXPECT_TRUE(shared->HasProperty("_Color"));
    EXPECT_FALSE(shared->HasProperty("_Sticker"));
    EXPECT_EQ(shared->GetTexture("_MainTex"), "hull");
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    renderer->sharedMaterials = {shared};
    // material() gives the renderer a copy of its own, so the shared material stays red. The
    // second call below must return that same copy, or the green would be lost.
    renderer->material()->SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(renderer->material()->GetColor("_Color"), glm::vec4(0, 1, 0, 1));
    // A list of two numbers is not accepted as a property value.
    EXPECT_THROW(Material::parse(R"({"properties": {"_X": [1, 2]}})", "bad.json"), std::exception);
    EXPECT_THROW(Material::load("../conf"), std::exception);
    EXPECT_THROW(Material::load("/etc/passwd"), std::exception);
    EXPECT_THROW(Mesh::load("../../x"), std::exception);
    // The mesh has one vertex, so index 1 is already out of range.
    EXPECT_THROW(Mesh::parse(R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "m.json"),
                 std::exception);
}

}  // namespace
