#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/shop/OpenVipMaxWindow.h"
#include "screens/shop/VipRows.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// The VIP window's header: the level shown (at least 1), the progress to the next level, hidden at the
// top level, and the VIP-time countdown while time-bought VIP runs.
class VipWindowTest : public GarageTest {
protected:
    OpenVipMaxWindow* openVip() { return open<OpenVipMaxWindow>("OpenVipMaxWindow"); }
    static std::string text(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
};

TEST_F(VipWindowTest, TheHeaderShowsTheLevelTheProgressAndTheVipTime) {
    const auto targets = vip::levelTargets();
    ASSERT_GE(targets.size(), 2u);
    me().set_vip(0);
    me().set_vipexp(40);
    me().set_viptime(0);
    OpenVipMaxWindow* w = openVip();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w->CurVipCount), "1") << "a level below 1 shows as 1";
    ASSERT_TRUE(w->BottomPart);
    EXPECT_TRUE(w->BottomPart->activeSelf());
    EXPECT_EQ(text(w->CurVipSliderText), "40/" + std::to_string(targets[0]));
    EXPECT_NEAR(w->CurVipSlider->value(), 40.0f / static_cast<float>(targets[0]), 1e-4);
    EXPECT_EQ(text(w->HasOpenTex), Localization::Get(std::string_view("ui_notopenvip_des")));
    EXPECT_FALSE(w->VipTimePart->activeSelf());

    // At the top level there is no next level to progress to.
    me().set_vip(static_cast<std::int32_t>(targets.size()));
    w = openVip();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->BottomPart->activeSelf());
    EXPECT_EQ(text(w->HasOpenTex), Localization::Get(std::string_view("ui_hasopenvip_des")));

    // Time-bought VIP counts down to its end, then the countdown clears.
    me().set_vip(1);
    const std::int64_t nowSeconds = Player::current()->plyGetCurSeverTime() / 1000;
    me().set_viptime(static_cast<std::int32_t>(nowSeconds + 3));
    w = openVip();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->VipTimePart->activeSelf());
    frame(0.1);
    EXPECT_FALSE(text(w->VipTime).empty());
    EXPECT_TRUE(w->isruntime);
    run(5.0, 0.25);
    EXPECT_EQ(text(w->VipTime), "");
    EXPECT_FALSE(w->isruntime);
}

}  // namespace
}  // namespace game
