/*
 * Checks how UIRoot turns the 1280 x 720 screen set by UiWorld into reference units and scaled
 * resolutions, and that the first root stays the instance.
 */
#include "UiWorld.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UIRoot.h"

using namespace game;

namespace {

class UIRootTest : public UiWorld {};

TEST_F(UIRootTest, ScreenSizeFollowsTheMatchFactorAndAFractionalScaleRounds) {
    auto* go = engine::GameObject::Create("UIRoot");
    auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1136, 640};
    auto* root = go->AddComponent<UIRoot>();
    ASSERT_EQ(UIRoot::instance(), root);
    root->UIResolution = scaler;
    // At 1 the height is fixed to 640, so the width is 1280 * 640 / 720 = 1137.78; at 0 the width
    // is fixed to 1136 and the height is 720 * 1136 / 1280 = 639.
    scaler->matchWidthOrHeight = 1;
    EXPECT_NEAR(root->ScreenSize().x, 1137.78f, 0.01f);
    EXPECT_FLOAT_EQ(root->ScreenSize().y, 640);
    scaler->matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(root->ScreenSize().x, 1136);
    EXPECT_NEAR(root->ScreenSize().y, 639, 0.01f);

    root->UIInit();
    root->setScreenResource(0.75f);  // 960 x 540
    EXPECT_EQ(engine::Screen::width(), 960);
    // The factor applies to the 1280 x 720 size and not to the current 960 x 540, which would give
    // about 320.
    root->setScreenResource(0.333f);  // 426.24 x 239.76: rounded, not 0
    EXPECT_EQ(engine::Screen::width(), 426);
    EXPECT_EQ(engine::Screen::height(), 240);

    // A second root stays inert.
    auto* other = engine::GameObject::Create("UIRoot2")->AddComponent<UIRoot>();
    EXPECT_EQ(UIRoot::instance(), root);
    EXPECT_NE(other, root);
}

}  // namespace
