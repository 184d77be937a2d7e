/*
 * Checks two canvas helpers against real scene objects: one catches clicks on the full-screen
 * canvas, the other switches the culling of images. The tests look at the components and flags
 * left on the objects after the calls.
 */
#include "HelperWorld.h"

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "helpers/TankUtils.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

class HelperCanvasTest : public HelperWorld {};

TEST_F(HelperCanvasTest, EachCatcherAddsOneTriggerOnTheFullScreenCanvasAndOneRemovalTakesOneAway) {
    withUi();
    engine::GameObject* canvas = UIRoot::instance()->childCanvasObj.get();
    ASSERT_NE(canvas, nullptr);
    int clicks = 0;
    // The callbacks add 1 and 10, so a total of 11 proves that both ran once.
    HelperUtils::TriggerCanvasEvent([&] { ++clicks; });
    HelperUtils::TriggerCanvasEvent([&] { clicks += 10; });
    EXPECT_TRUE(canvas->activeSelf());
    auto triggers = canvas->GetComponents<engine::ui::EventTrigger>();
    ASSERT_EQ(triggers.size(), 2u);
    engine::ui::PointerEventData click;
    for (auto* t : triggers) t->OnPointerClick(click);
    EXPECT_EQ(clicks, 11);

    HelperUtils::DestoryCanvasEvent();
    // One removal is enough to leave the canvas inactive, even after two catchers were added.
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(HelperCanvasTest, CullingReachesTheActiveDescendantsOnly) {
    auto* root = engine::GameObject::Create("Root");
    auto* own = root->AddComponent<engine::ui::Image>();
    auto* shown = engine::GameObject::Create("Shown");
    shown->transform()->SetParent(root->transform());
    auto* shownImage = shown->AddComponent<engine::ui::Image>();
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    auto* hiddenImage = hidden->AddComponent<engine::ui::Image>();
    hidden->SetActive(false);

    // Starting at the root itself, the call skips the child switched off above.
    TankUtils::tkuSetCanvasRenderCull(root, true);
    EXPECT_TRUE(own->cull());
    EXPECT_TRUE(shownImage->cull());
    EXPECT_FALSE(hiddenImage->cull());
    // The list form accepts a null entry and passes over it.
    TankUtils::tkuSetCanvasRenderCull({shownImage, nullptr}, false);
    EXPECT_FALSE(shownImage->cull());
    TankUtils::tkuSetCanvasRenderCull(nullptr, true);  // nothing to cull
}

}  // namespace
}  // namespace game
