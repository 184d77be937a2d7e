#include <gtest/gtest.h>

#include "core/EngineWorld.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "resources/BillboardObject.h"
#include "resources/EffectRotate.h"
#include "resources/ParticleActive.h"
#include "resources/ParticleSort.h"
#include "resources/UVAnimation.h"

namespace game {
namespace {

TEST_F(EngineWorld, ParticleActiveSwitchesOffAfterItsDelayAndKeepsItWithMinusOne) {
    engine::GameObject* go = engine::GameObject::Create("marker");
    go->SetActive(false);
    auto* active = go->AddComponent<ParticleActive>();
    active->delayTime = 0.3f;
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
    sort->parList = {engine::Ref<engine::GameObject>(icon)};
    fx->SetActive(true);
    frame();
    EXPECT_EQ(renderer->sortingLayerName, "UI");
    EXPECT_EQ(renderer->sortingOrder, 4);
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
    engine::Clock::main().setTimeScale(0);  // paused game
    frame(0.1);
    engine::Clock::main().setTimeScale(1);
    EXPECT_NEAR(spin->transform()->eulerAngles().y, 9.0f, 1e-3);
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
    frame(0.3);  // 1.05 and -1.05
    EXPECT_NEAR(uv->m_offset.x, 0.05f, 1e-4);
    EXPECT_NEAR(uv->m_offset.y, -0.05f, 1e-4);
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
    const glm::vec3 e = sign->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3);
    EXPECT_NEAR(e.z, 0.0f, 1e-3);
    EXPECT_NEAR(e.y, 90.0f, 1e-3);
}

}  // namespace
}  // namespace game
