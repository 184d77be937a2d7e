/*
 * Draws small scenes into bitmaps and compares single pixels with the colours that the styles call
 * for. The fixture gives layers their styles, and at() turns a world x/z point into the pixel to
 * read. Most pictures are seen from above: level bounds, bodies, markers, models and the ground a
 * camera sees. One test draws through a camera in perspective and checks that the screen falls
 * back to the top view once that camera is inactive.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/HostTypes.h"
#include "engine/SceneDocument.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TopDownView.h"
#include "engine/render/ViewMarker.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const std::string kAssets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
const glm::vec4 kBackground{0, 0, 0, 1};
const glm::vec4 kFloor{0, 0, 1, 1}, kWall{0.5f, 0.5f, 0.5f, 1}, kTank{1, 0, 0, 1}, kMark{1, 1, 1, 1},
    kBullet{1, 1, 0, 1};

glm::u8vec4 rgba(glm::vec4 c) {
    // Rounding matters for the grey: 0.5 * 255 is 127.5 and becomes 128, where a plain cast would
    // give 127.
    return glm::u8vec4(glm::round(c * 255.0f));
}

class TopDownViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerHostTypes(TypeRegistry::global());
        Application::setStreamingAssetsPath(kAssets);
        // Layers without a style of their own, such as 0 and 15, take this grey; 8 is the floor,
        // 14 the tanks and 2 the bullets.
        view().setDefaultStyle({.fill = kWall});
        view().setStyle(8, {.fill = kFloor});
        view().setStyle(14, {.fill = kTank, .outline = kMark, .facing = true});
        view().setStyle(2, {.fill = kBullet, .dot = true});
    }
    TopDownView& view() { return TopDownView::of(*world); }

    GameObject* box(const char* name, glm::vec3 at, glm::vec3 size, int layer) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        go->setLayer(layer);
        go->AddComponent<BoxCollider>()->setSize(size);
        return go;
    }
    // The centre is half the height below zero, so the top face lies at y = 0. It covers x from
    // -10 to 10 and z from -5 to 5.
    GameObject* ground() { return box("ground", {0, -0.5f, 0}, {20, 1, 10}, 8); }
};

// The pixel of a world x/z point when `area` fills a picture of the same aspect ratio.
glm::u8vec4 at(const ui::Bitmap& b, const ui::Rect& area, glm::vec2 world) {
    // One scale serves both axes, which is why the picture and the area need the same aspect
    // ratio. For 480 by 240 pixels over 24 by 12 units it is 20 pixels a unit, and the point (1,
    // 0) lands at x = 260, 120 pixels up.
    const float s = b.width / area.width;
    const int x = static_cast<int>((world.x - area.x) * s);
    const int yUp = static_cast<int>((world.y - area.y) * s);
    // Bitmap rows count from the top while world z grows upwards, so the row is flipped. The point
    // must lie inside the area; there is no clamping here.
    return b.pixel(x, b.height - 1 - yUp);
}

TEST_F(TopDownViewTest, TheSampleLevelFitsItsGroundPlusTheMargin) {
    // The level's game components (its knock-down props) play no part in the view.
    SceneDocument::loadScene(kAssets + "/scenes/map_desert.json")
        .build(nullptr, SceneDocument::Unknown::Skip)
        .activate();
    ASSERT_TRUE(view().hasColliders());
    const ui::Rect area = view().levelArea();
    EXPECT_NEAR(area.x, -11.6f, 0.02f);
    EXPECT_NEAR(area.width, 23.2f, 0.04f);
    EXPECT_NEAR(area.y, -9.6f, 0.02f);
    EXPECT_NEAR(area.height, 19.2f, 0.04f);

    // 580 / 23.2 and 480 / 19.2 are both 25 pixels a unit, so at() reads the right pixels.
    const ui::Bitmap picture = view().render(580, 480, area, kBackground);
    EXPECT_EQ(at(picture, area, {0, 0}), rgba(kFloor));
    // +x right, +z up: the block at (3, 2.4) sits right of and above the centre.
    EXPECT_EQ(at(picture, area, {3, 2.4f}), rgba(kWall));
    // This point is 0.2 inside the corner of the area, in the margin that surrounds the ground.
    EXPECT_EQ(at(picture, area, {-11.4f, -9.4f}), rgba(kBackground));
}

TEST_F(TopDownViewTest, BodiesDrawOverTheLevelWithTheirFacingMarkAndBulletsOnTop) {
    ground();
    GameObject* tank = box("tank", {0, 1, 0}, {2, 1, 3}, 14);
    tank->AddComponent<Rigidbody>();
    // The quarter turn swaps the footprint: the tank now covers x from -1.5 to 1.5 and z from -1
    // to 1. The points read below follow from that.
    tank->transform()->setEulerAngles({0, 90, 0});  // facing +x
    GameObject* bullet = GameObject::Create("bullet");
    bullet->setLayer(2);
    // The bullet lies within the tank's footprint, so its colour shows only if it is drawn after
    // the tank.
    bullet->transform()->setPosition({-1, 1, 0});
    bullet->AddComponent<SphereCollider>()->setRadius(0.1f);
    world->step();

    const ui::Rect area{-12, -6, 24, 12};
    const ui::Bitmap picture = view().render(480, 240, area, kBackground);
    EXPECT_EQ(at(picture, area, {1.0f, 0.0f}), rgba(kMark));     // the mark runs to +x
    EXPECT_EQ(at(picture, area, {-0.5f, 0.8f}), rgba(kTank));    // turned: 3 wide along x, 2 deep
    EXPECT_EQ(at(picture, area, {-1.0f, 0.0f}), rgba(kBullet));  // a dot at least 2 pixels wide
    // z = 1.4 is past the turned tank's edge at 1 but would be inside it unturned, where it
    // reaches 1.5.
    EXPECT_EQ(at(picture, area, {0.0f, 1.4f}), rgba(kFloor));
}

TEST_F(TopDownViewTest, AMarkerOverridesTheLayerColourOfItsChildren) {
    ground();
    GameObject* parent = GameObject::Create("building");
    parent->AddComponent<ViewMarker>()->colour = {0, 1, 0, 1};
    parent->GetComponent<ViewMarker>()->label = "HQ";
    // Layer 15 has no style, so without the marker on the parent this wall would be drawn in the
    // default grey.
    box("wall", {5, 1, 0}, {2, 2, 2}, 15)->transform()->SetParent(parent->transform());
    const ui::Rect area{-12, -6, 24, 12};
    const ui::Bitmap picture = view().render(480, 240, area, kBackground);
    // The wall covers x from 4 to 6 and z from -1 to 1; the point read is inside it but away from
    // its centre.
    EXPECT_EQ(at(picture, area, {4.5f, -0.5f}), rgba({0, 1, 0, 1}));
}

TEST_F(TopDownViewTest, ACameraShowsTheGroundItSees) {
    ground();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The screen size gives the camera its aspect ratio, here 2 to 1, which makes the seen ground
    // twice as wide as it is high.
    Camera::setScreenSize(200, 100);
    camera->fieldOfView = 90;
    camera->transform()->setPosition({3, 10, 2});
    camera->transform()->setEulerAngles({90, 0, 0});  // straight down
    // Straight down from height 10, half of 90 degrees reaches 10 * tan 45 = 10 to either side, so
    // the height is 20. The rectangle's y is world z, hence a centre of (3, 2).
    const ui::Rect seen = view().groundSeenBy(*camera);
    EXPECT_NEAR(seen.center().x, 3, 0.01f);
    EXPECT_NEAR(seen.center().y, 2, 0.01f);
    EXPECT_NEAR(seen.height, 20, 0.05f);  // 90 degrees vertically from 10 up
    EXPECT_NEAR(seen.width, 40, 0.1f);    // twice as wide

    // Looking at the horizon, the far plane closes the view.
    camera->farClipPlane = 50;
    camera->transform()->setEulerAngles({0, 0, 0});
    // The camera stands at z = 2 and looks along +z, so the view can end no further than 2 + 50;
    // rays at or above the horizon never meet the ground.
    EXPECT_LE(view().groundSeenBy(*camera).yMax(), 2 + 50 + 0.01f);
    EXPECT_EQ(view().renderSeenBy(*camera, 64, 32).width, 64);
}

TEST_F(TopDownViewTest, ModelsOfTheLayersThatShowThemDrawInTheirTintOverTheirTexture) {
    // This replaces the whole style of layer 14, so the outline and facing mark from SetUp are
    // gone too.
    view().setStyle(14, {.fill = kTank, .models = true});
    auto paint = std::make_shared<ui::Texture>();  // two pixels; their mean is (150, 75, 0)
    paint->name = "paint_half";
    paint->pixels = ui::Bitmap(2, 1);
    paint->pixels.setPixel(0, 0, {200, 100, 0, 255});
    paint->pixels.setPixel(1, 0, {100, 50, 0, 255});
    // Materials refer to the texture by name, so the name registered here must match the detail
    // string given to the turret and the prop.
    ui::SpriteLibrary::of(*world).addTexture(paint);
    const auto model = [](const char* name, glm::vec3 at, glm::vec3 size, int layer,
                          const std::string& detail) {
        GameObject* go = GameObject::Create(name);
        go->setLayer(layer);
        go->transform()->setPosition(at);
        go->transform()->setLocalScale(size);
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
        auto* r = go->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>("Tank/Body", std::set<std::string>{"_Color", "_Detail"});
        // A white tint leaves the texture's mean unchanged, so the expected colour is the mean
        // itself.
        material->SetColor("_Color", {1, 1, 1, 1});
        material->SetTexture("_Detail", detail);
        r->sharedMaterials = {material};
        return r;
    };
    // The hull covers -2 to 2 on both axes and the turret -1 to 1, so (1.5, 1.5) shows the hull
    // alone and (0.2, 0.2) lies where both overlap.
    model("hull", {0, 0.5f, 0}, {4, 1, 4}, 14, "");              // no texture: the layer's fill
    model("turret", {0, 1.5f, 0}, {2, 1, 2}, 14, "paint_half");  // higher: drawn over the hull
    model("prop", {3, 0.5f, 3}, {1, 1, 1}, 0, "paint_half");     // its layer shows no models
    // Only the renderer is switched off; the object stays active, and its layer does show models.
    model("hidden", {-3, 0.5f, -3}, {1, 1, 1}, 14, "")->setEnabled(false);
    const ui::Rect area{-5, -5, 10, 10};
    const ui::Bitmap picture = view().render(100, 100, area, kBackground);
    EXPECT_EQ(at(picture, area, {1.5f, 1.5f}), rgba(kTank));
    const glm::ivec4 painted(at(picture, area, {0.2f, 0.2f}));
    // The differences of the three channels are added up, so 2 is the allowance for all of them
    // together. Blue should be 0 and cannot be negative, so it needs no abs.
    EXPECT_LE(std::abs(painted.r - 150) + std::abs(painted.g - 75) + painted.b, 2)
        << "the texture's mean colour";
    // The models have no colliders, so one that is not drawn as a model leaves bare background and
    // not the default grey.
    EXPECT_EQ(at(picture, area, {3, 3}), rgba(kBackground));
    EXPECT_EQ(at(picture, area, {-3, -3}), rgba(kBackground));
}

TEST_F(TopDownViewTest, AScreenshotShowsTheLevelUnderTheCanvases) {
    ground();
    TempDir dir;
    const std::string file = dir.str() + "/shot.png";
    ASSERT_TRUE(ui::writeScreenshot(file));
    const auto shot = ui::Bitmap::readPng(file);
    ASSERT_TRUE(shot);
    // The middle of the shot is the middle of the level, which the ground alone fills.
    EXPECT_EQ(shot->pixel(shot->width / 2, shot->height / 2), rgba(kFloor));
}

// Seen through a camera: the ground under everything, a wall ahead where the camera projects it, the sky
// above the horizon, and a model around the camera (its own tank's) not in the way. A screenshot is drawn
// through the camera given to the view, and from above again once it is gone.
TEST_F(TopDownViewTest, ThroughACameraTheWorldIsSeenInPerspectiveFromInsideAModel) {
    view().setStyle(8, {.fill = kFloor, .floor = true});
    view().setStyle(14, {.fill = kTank, .models = true});
    ground();
    box("wall", {0, 1, 4}, {4, 2, 1}, 0);
    GameObject* hull = GameObject::Create("hull");
    hull->setLayer(14);
    hull->transform()->setPosition({0, 1, -3});
    // A cube scaled by 2 about (0, 1, -3) reaches from z = -4 to -2 and from y = 0 to 2, so the
    // camera at height 1.2 is inside it.
    hull->transform()->setLocalScale({2, 2, 2});
    hull->AddComponent<MeshFilter>()->sharedMesh = Mesh::builtin("Cube");
    hull->AddComponent<MeshRenderer>();
    GameObject* eye = GameObject::Create("Camera");
    eye->setTag(Camera::MainCameraTag);
    auto* camera = eye->AddComponent<Camera>();
    Camera::setScreenSize(160, 90);
    camera->transform()->setPosition({0, 1.2f, -3});
    camera->transform()->setEulerAngles({10, 0, 0});

    const ui::Bitmap picture = CameraView::of(*world).render(*camera, 160, 90);
    const auto pixel = [&](glm::vec3 world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        // Screen points count up from the bottom edge and bitmap rows down from the top, hence the
        // flip.
        return glm::ivec4(picture.pixel(static_cast<int>(p.x), picture.height - 1 - static_cast<int>(p.y)));
    };
    // The wall's near face is at 4 - 0.5 = 3.5. The line from the eye to (0, 8, 40) passes z = 3.5
    // at a height of about 2.2, just over the wall's top at 2, so it shows sky.
    const glm::ivec4 wall = pixel({0, 1, 3.5f}), floor = pixel({0, 0, 1}), sky = pixel({0, 8, 40});
    // Lighting changes brightness by an unstated amount, so only the hue is checked: equal
    // channels for grey, blue alone for the floor.
    EXPECT_TRUE(wall.r > 0 && wall.r == wall.g && wall.g == wall.b) << "lit grey";
    EXPECT_TRUE(floor.r == 0 && floor.g == 0 && floor.b > 0) << "lit blue";
    EXPECT_EQ(sky, glm::ivec4(picture.pixel(0, 0))) << "the sky, as in the top-left corner";

    CameraView::of(*world).setCamera(camera);
    // The screen size was set to 160 by 90, the size of the picture, so the same pixel can be
    // compared directly.
    EXPECT_EQ(ui::renderScreen().pixel(80, 60), picture.pixel(80, 60));
    // The camera is still the one given to the view; making its object inactive is enough to bring
    // back the view from above.
    eye->SetActive(false);
    EXPECT_EQ(ui::renderScreen().pixel(80, 45), rgba(kFloor)) << "from above";
}

TEST_F(TopDownViewTest, NothingToDrawGivesAnEmptyAreaAndABlankPicture) {
    EXPECT_FALSE(view().hasColliders());
    EXPECT_TRUE(view().levelArea().empty());
    const ui::Bitmap picture = view().renderLevel(8, 8);
    // The blank colour itself is left open: each pixel only has to match the first.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(picture.pixel(x, y), picture.pixel(0, 0));
    // A picture with no width must come back empty rather than fail.
    EXPECT_EQ(view().renderLevel(0, 5).width, 0);
}

}  // namespace
