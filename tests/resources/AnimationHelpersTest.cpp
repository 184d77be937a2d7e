/*
 * Drives the sprite animation, the clip event manager and the trail on real engine objects, frame
 * by frame. The two components are set up through their public fields and then observed from
 * outside: the sprite on the image, the mesh and points of the trail. The clip event test runs no
 * frames and looks only at the events a clip ends up with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "engine/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "resources/AnimationEventManager.h"
#include "resources/SpriteAnimation.h"
#include "resources/Trail.h"

namespace game {
namespace {

TEST_F(EngineWorld, SpriteAnimationLoopedTwiceOverFourFramesEndsOnFrameZeroAfterNine) {
    engine::GameObject* go = engine::GameObject::Create("anim");
    // The object is switched off while the fields are filled in, so the component is configured
    // before it becomes active.
    go->SetActive(false);
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* anim = go->AddComponent<SpriteAnimation>();
    anim->FPS = 30;
    anim->loopTimes = 2;
    anim->mSpriteNames = {"f0", "f1", "f2", "f3"};
    go->SetActive(true);
    anim->Play();
    std::vector<std::string> shown{image->sprite()};
    // Updates at 10 frames a second still advance one frame each.
    for (int i = 0; i < 12; ++i) {
        frame(0.1);
        // Recording stops once the component has disabled itself. The size test still lets the
        // ninth entry in, because the component may switch itself off in the very frame that shows
        // it. Two loops of four frames plus the closing f0 make nine; an animation that ran on
        // would add more and fail the comparison.
        if (anim->isActiveAndEnabled() || shown.size() < 9) shown.push_back(image->sprite());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0"}));
    EXPECT_FALSE(anim->enabled());
}

TEST_F(EngineWorld, TheSameClipEventFromTwoObjectsIsAddedOnce) {
    AnimationEventGem gem{ANIMATION_EVENT::SOUND_PLAY, "boom", "cbAnimationEventTrigger", 0.2f};
    engine::AnimationClip clip("fire", 1.0f);
    auto& events = AnimationEventManager::current();
    events.aemAddClipEvent(clip, gem);
    gem.eventParam = "other";  // the parameter does not make it another event
    events.aemAddClipEvent(clip, gem);
    // The event type and the parameter are joined with a bar into one string. The first call wins,
    // so "other" never reaches the clip.
    ASSERT_EQ(clip.events().size(), 1u);
    EXPECT_EQ(clip.events()[0].stringParameter, "SOUND_PLAY|boom");
    engine::AnimationClip reloaded("fire", 1.0f);  // a new clip under a known name
    events.aemAddClipEvent(reloaded, gem);
    // Events are remembered by clip name and not by object, so a second clip called "fire" gets
    // none.
    EXPECT_TRUE(reloaded.events().empty());
}

TEST_F(EngineWorld, AStillTrailKeepsTwoPointsAndBuildsAFlatRibbon) {
    engine::GameObject* go = engine::GameObject::Create("shell");
    auto* trail = go->AddComponent<Trail>();
    trail->lifeTime = 1.0f;
    trail->widths = {1.0f, 0.5f, 0.0f};
    trail->material = std::make_shared<engine::Material>();
    trail->material->SetColor("_TintColor", glm::vec4(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(trail->widthAt(0.5f), 0.5f);
    // The widths are spread evenly over 0 to 1, so 0.75 lies halfway between 0.5 and 0.0.
    EXPECT_FLOAT_EQ(trail->widthAt(0.75f), 0.25f);
    frame(0.1);  // two points born together: no division by a zero span
    ASSERT_EQ(trail->pointCnt, 2);
    for (const auto& uv : trail->mesh->uv) EXPECT_TRUE(std::isfinite(uv.x));
    for (int i = 0; i < 15; ++i) frame(0.1);  // point 1 expires and is replaced
    EXPECT_EQ(trail->pointCnt, 2);
    EXPECT_EQ(trail->points[0].position, trail->points[1].position);
    go->transform()->setPosition({0, 0, 3});
    frame(0.1);
    // The move adds a third point. Three points span two segments, each of two triangles with
    // three indices: 2 * 2 * 3 = 12.
    EXPECT_EQ(trail->pointCnt, 3);
    EXPECT_EQ(trail->mesh->triangles.size(), 12u);
    trail->emit = false;
    frame(0.1);
    trail->emit = true;  // emission never restarts
    frame(0.1);
    EXPECT_FALSE(trail->emit);
    // The fade is applied to the trail's own instance of the material, so the colour is read there
    // and not from the shared one.
    EXPECT_NEAR(trail->instanceMaterial->GetColor("_TintColor").a, 0.1f, 1e-4);  // fading out
    // These references turn false when their target is destroyed, which lets the test look after
    // the last frame without touching freed objects.
    engine::Ref<Trail> alive(trail);
    engine::Ref<engine::GameObject> ribbon = trail->trailObj;
    frame(0.1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(ribbon);
}

}  // namespace
}  // namespace game
