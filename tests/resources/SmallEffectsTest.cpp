/*
 * Runs small visual components on a live engine world and checks what a few frames do to them.
 * Each test builds its objects, sets public fields as a scene would, advances time with frame or
 * run, and then reads the result from the component or from the renderer, canvas, trail or camera
 * beside it. Where a component reads its fields on activation, the object is held inactive until
 * they are set. Clock scale, logging flag and render target are shared by the whole process, so
 * the tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include "core/EngineWorld.h"
#include "core/Logger.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "resources/BillboardObject.h"
#include "resources/EffectRotate.h"
#include "resources/InterfaceEffects.h"
#include "resources/ParticleActive.h"
#include "resources/ParticleSort.h"
#include "resources/ParticleTrigger.h"
#include "resources/PostEffectGray.h"
#include "resources/UVAnimation.h"

namespace game {
namespace {

TEST_F(EngineWorld, ParticleActiveSwitchesOffAfterItsDelayAndKeepsItWithMinusOne) {
    engine::GameObject* go = engine::GameObject::Create("marker");
    go->SetActive(false);
    auto* active = go->AddComponent<ParticleActive>();
    active->delayTime = 0.3f;
    // With a delay of 0.3 s, the first wait would end at 0.3 s. The second call at 0.2 s starts it
    // over, so the object is still on at 0.4 s and goes off by 0.52 s, 0.32 s after the restart.
    active->setActive(-1);
    EXPECT_TRUE(go->activeSelf());
    run(0.2);
    active->setActive(-1);  // on already: the wait starts again
    run(0.2);
    EXPECT_TRUE(go->activeSelf());
    run(0.12);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(active->delayTime, 0.3f);
}

TEST_F(EngineWorld, ParticleSortPutsTheEffectAboveInterfaceGraphics) {
    engine::GameObject* fx = engine::GameObject::Create("fx");
    engine::GameObject* icon = engine::GameObject::Create("icon");
    fx->SetActive(false);
    auto* renderer = fx->AddComponent<engine::ParticleSystemRenderer>();
    auto* sort = fx->AddComponent<ParticleSort>();
    // The list is filled before the object is switched on, so the sorter already knows the icon
    // when it starts.
    sort->parList = {engine::Ref<engine::GameObject>(icon)};
    fx->SetActive(true);
    frame();
    EXPECT_EQ(renderer->sortingLayerName, "UI");
    EXPECT_EQ(renderer->sortingOrder, 4);
    // The test adds no canvas to the icon; the sorter has to. Order 5 against the effect's 4 keeps
    // listed objects in front of the particles while both stay above ordinary interface graphics.
    auto* canvas = icon->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 5);
}

TEST_F(EngineWorld, RotationEffectsTurnOnRealTimeOrHoldStill) {
    engine::GameObject* parent = engine::GameObject::Create("turret");
    engine::GameObject* spin = engine::GameObject::Create("spin");
    engine::GameObject* still = engine::GameObject::Create("still");
    spin->AddComponent<EffectRotate>()->SpeedY = 90;
    still->transform()->SetParent(parent->transform());
    still->AddComponent<Freezerotation>();
    parent->transform()->setEulerAngles({0, 45, 0});
    // At scale 0 game time stands still, so the turn of 90 degrees per second times 0.1 s, 9
    // degrees, can only come from real time. The scale goes back to 1 before the checks.
    engine::Clock::main().setTimeScale(0);  // paused game
    frame(0.1);
    engine::Clock::main().setTimeScale(1);
    EXPECT_NEAR(spin->transform()->eulerAngles().y, 9.0f, 1e-3);
    // The parent has turned by 45 degrees, yet the child's world rotation stays at zero.
    EXPECT_NEAR(glm::length(still->transform()->eulerAngles()), 0.0f, 1e-3);
}

TEST_F(EngineWorld, TrailHelperClearsTheTrailWhenSwitchedOn) {
    engine::GameObject* go = engine::GameObject::Create("shell");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 2.0f;
    go->AddComponent<TrailRendererHelper>();
    frame();
    go->transform()->setPosition({5, 0, 0});
    frame();
    // Two frames at different positions leave two points. Without this check, the zero after
    // switching off and on would prove nothing.
    ASSERT_EQ(trail->positionCount(), 2);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_FLOAT_EQ(trail->time, 2.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(EngineWorld, TextureScrollWrapsItsOffsetWithinOne) {
    engine::GameObject* go = engine::GameObject::Create("water");
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = {std::make_shared<engine::Material>()};
    auto* uv = go->AddComponent<UVAnimation>();
    uv->uvOffsetSpeed = {3.5f, -3.5f};
    go->SetActive(true);
    // 3.5 per second over 0.3 s gives 1.05, which wraps to 0.05. The negative direction keeps its
    // sign and wraps to -0.05, not to 0.95.
    frame(0.3);  // 1.05 and -1.05
    EXPECT_NEAR(uv->m_offset.x, 0.05f, 1e-4);
    EXPECT_NEAR(uv->m_offset.y, -0.05f, 1e-4);
    // The vector holds the texture's scale in x and y and its offset in z and w, so z is the
    // horizontal scroll.
    EXPECT_NEAR(renderer->material()->GetVector(UVAnimation::kMainTexST).z, 0.05f, 1e-4);

    engine::GameObject* bare = engine::GameObject::Create("bare");
    EXPECT_FALSE(bare->AddComponent<UVAnimation>()->enabled());  // no renderer
}

TEST_F(EngineWorld, ABillboardOnTheVerticalAxisTurnsOnlyAboutIt) {
    engine::GameObject* cam = engine::GameObject::Create("cam");
    cam->setTag(engine::Camera::MainCameraTag);
    cam->AddComponent<engine::Camera>();
    cam->transform()->setPosition({10, 10, 0});
    engine::GameObject* sign = engine::GameObject::Create("sign");
    sign->AddComponent<BillboardObject>();
    frame();
    // The camera is level with the sign on z, 10 away on x and 10 above. Ignoring the height
    // leaves the direction (10, 0, 0), a yaw of 90 degrees; a full turn towards the camera would
    // also show a pitch in e.x.
    const glm::vec3 e = sign->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3);
    EXPECT_NEAR(e.z, 0.0f, 1e-3);
    EXPECT_NEAR(e.y, 90.0f, 1e-3);
}

TEST_F(EngineWorld, VertexIndicesGoToTheSecondChannelWhileActive) {
    engine::GameObject* go = engine::GameObject::Create("label");
    auto* modifier = go->AddComponent<VertIndexAsUV1>();
    engine::Mesh mesh;
    mesh.vertices.resize(5);
    modifier->ModifyMesh(mesh);
    // The pairs follow from the vertex index i: x is i / 2 rounded down, and y is x with its
    // lowest bit flipped for odd i. Index 3 gives (1, 0). Index 4 gives (2, 2), so the values go
    // on counting past the first quad instead of starting again at (0, 0).
    const std::vector<glm::vec2> expected{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 2}};
    EXPECT_EQ(mesh.uv2, expected);
    engine::Mesh untouched;
    untouched.vertices.resize(4);
    modifier->setEnabled(false);
    modifier->ModifyMesh(untouched);
    EXPECT_TRUE(untouched.uv2.empty());
}

TEST_F(EngineWorld, GreyEffectWaitsForItsInitAndFallsBackToACopyWithoutACamera) {
    engine::GameObject* cam = engine::GameObject::Create("cam");
    cam->AddComponent<engine::Camera>();
    auto* grey = cam->AddComponent<PostEffectGray>();
    grey->activeEffect(false);  // before Init: nothing
    EXPECT_TRUE(grey->enabled());
    grey->Init(false);
    EXPECT_FALSE(grey->enabled());
    grey->activeEffect(true);
    EXPECT_TRUE(grey->enabled());
    // An amount above the range is pulled back to 1 during the frame, not when it is assigned.
    grey->grayScaleAmount = 3;
    frame();
    EXPECT_FLOAT_EQ(grey->grayScaleAmount, 1.0f);
    engine::RenderTexture source(64, 64, 0), destination(64, 64, 0);
    source.framesRendered = 1;
    grey->grayScaleAmount = 0.25f;
    // The material is checked only after this call, which passes the current amount on to the
    // shader.
    EXPECT_EQ(grey->OnRenderImage(source, destination), PostEffectGray::Pass::Grey);
    ASSERT_NE(grey->curMaterial, nullptr);
    EXPECT_EQ(grey->curMaterial->shader(), "Hidden/PostEffectGray");
    EXPECT_FLOAT_EQ(grey->curMaterial->GetFloat("_LuminosityAmount"), 0.25f);
    EXPECT_EQ(destination.framesRendered, 1);

    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* unsupported = bare->AddComponent<PostEffectGray>();
    // With autoRun the component initialises itself when it starts, so isInit becomes true without
    // a call to Init.
    unsupported->autoRun = true;
    frame();  // starts: the check fails, so it stays off
    EXPECT_TRUE(unsupported->isInit);
    EXPECT_FALSE(unsupported->enabled());
    EXPECT_EQ(unsupported->OnRenderImage(source, destination), PostEffectGray::Pass::Copied);
}

TEST_F(EngineWorld, ParticleCameraDrawsIntoItsOwnTextureEachFrameAndRestoresTheTarget) {
    engine::LogCapture log;
    const bool wasLogging = Logger::logEnable;
    Logger::logEnable = true;
    auto screenTarget = std::make_shared<engine::RenderTexture>(8, 8, 0);
    // The active target is global. It is set to a known texture first, so the test can tell
    // whether the particle camera drew into it or left another target behind.
    engine::RenderTexture::active() = screenTarget;
    engine::GameObject* go = engine::GameObject::Create("fxcam");
    go->AddComponent<engine::Camera>();  // perspective: complained about, still works
    auto* pc = go->AddComponent<ParticleCamera>();
    EXPECT_TRUE(log.contains("The particle camera must be orthographic in order to work."));
    ASSERT_NE(pc->_renderTexture, nullptr);
    EXPECT_EQ(pc->_renderTexture->width, 512);
    EXPECT_EQ(pc->_renderTexture->depth, 16);
    EXPECT_EQ(go->GetComponent<engine::Camera>()->targetTexture, pc->_renderTexture);
    frame();
    frame();
    frame();
    EXPECT_GE(pc->_renderTexture->framesRendered, 3);
    EXPECT_EQ(screenTarget->framesRendered, 0);
    EXPECT_EQ(engine::RenderTexture::active(), screenTarget);
    // Lets go of the test's texture, which the global target would otherwise keep for later tests.
    engine::RenderTexture::active().reset();
    Logger::logEnable = wasLogging;
}

}  // namespace
}  // namespace game
