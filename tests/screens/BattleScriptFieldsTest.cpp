/*
 * Writes the fields of a C++ item button from Lua and checks them from both sides, through the
 * component's own members and by evaluating Lua expressions. SetUp hands the button to the script,
 * which keeps it in the global B that Fill and the later expressions rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Services.h"
#include "engine/GameObject.h"
#include "lua/LuaFixture.h"
#include "screens/battle_hud/BattleScriptClasses.h"
#include "screens/battle_hud/PVPPanelItem.h"

namespace game {
namespace {

// Scripts set up an item button through its bound class and read back what they wrote.
class BattleScriptFieldsTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<BattleScriptClasses>());
        button = engine::GameObject::Create("Item4")->AddComponent<PVPPanelItem>();
        effect = engine::GameObject::Create("Effect");
        start(R"(
            function Keep(b) B = b end
            function Fill(e)
                B.itemIdx = 4; B.shopno = "s4013"; B.isCD_ = true; B.BuffTime = 2.5; B.uieffectObj = e
                B.BuffIcon = e -- not an image: the field stays empty
            end
        )");
        lua->CallFunctionP("Keep", static_cast<engine::Object*>(button));
    }
    PVPPanelItem* button = nullptr;
    engine::GameObject* effect = nullptr;
};

TEST_F(BattleScriptFieldsTest, ScriptsWriteAndReadAnItemButtonsFields) {
    lua->CallFunctionP("Fill", static_cast<engine::Object*>(effect));
    EXPECT_EQ(button->itemIdx, 4);
    EXPECT_EQ(button->shopno, "s4013");
    EXPECT_TRUE(button->isCD_);
    EXPECT_FLOAT_EQ(button->BuffTime, 2.5f);
    EXPECT_EQ(button->uieffectObj.get(), effect);
    EXPECT_FALSE(button->BuffIcon);
    EXPECT_EQ(eval<std::string>("B.shopno"), "s4013");
    // Lua groups equality tests from the left, so the first part reads (B.uieffectObj == nil) ==
    // false, which holds when the effect is set.
    EXPECT_TRUE(eval<bool>("B.uieffectObj == nil == false and B.BuffIcon == nil"));
    EXPECT_TRUE(eval<bool>("DamageDirHelper ~= nil and type(B.OnClick) == 'function'"));
    // The first object takes mvpid from its table and the second starts with lv at 0, so the sum
    // is 9 + 0 = 9.
    EXPECT_EQ(
        eval<int>("BattlePanelToResultData.New({ mvpid = 9 }).mvpid + BattlePanelToResultData.New().lv"), 9);
    // Reading exp of a default object has to raise a Lua error: pcall then returns false, which
    // the not turns into the expected true.
    EXPECT_TRUE(eval<bool>("not pcall(function() return BattlePanelToResultData.New().exp end)"));
}

}  // namespace
}  // namespace game
