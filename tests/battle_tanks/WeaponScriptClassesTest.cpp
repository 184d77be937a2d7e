/*
 * Drives a weapon from Lua and checks the result from both sides. SetUp registers the bound
 * classes, starts a script and hands it the weapon, which the script keeps in a global. The test
 * then calls the script's Arm function, reads the fields in C++ and evaluates Lua expressions on
 * the same weapon.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaFixture.h"

namespace game {
namespace {

// Scripts reach a weapon through its bound class; its fire data travels as a table of the record's
// fields, copied whole each way.
class WeaponScriptClassesTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // Registered before the script starts, so that FireControlEx is known there by name.
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
        weapon = engine::GameObject::Create("turret")->AddComponent<FireControlEx>();
        start(R"(
            function Keep(w) W = w end
            function Arm()
                local d = FireControlEx.FireBaseData()
                d.equipno = "2001"; d.ownerEntityId = 7; d.bulletMaxDistance = 60; d.reloadTime = -1
                d.leftBulletCount = 2
                W:Init(d, false)
                W:resetBulletCount("2002", 9, false)
                W:resetBulletCount("2001", 5, false)
                local data = W.m_fireData
                data.turretdrop = 1
                W.m_fireData = data
                W.lockOffset = 0.25
            end
        )");
        // Arm and the later expressions all use the global W, so this call has to come first.
        lua->CallFunctionP("Keep", static_cast<engine::Object*>(weapon));
    }
    FireControlEx* weapon = nullptr;
};

TEST_F(WeaponScriptClassesTest, ScriptsSetUpTheWeaponAndReadItsFireData) {
    lua->CallFunctionP("Arm");
    EXPECT_TRUE(weapon->m_isInit);
    EXPECT_EQ(weapon->m_fireData.equipno, "2001");
    EXPECT_EQ(weapon->m_fireData.ownerEntityId, 7);
    // Arm starts with 2 bullets; the reset to 9 names 2002 and is ignored, the one to 5 names 2001
    // and applies.
    EXPECT_EQ(weapon->m_fireData.leftBulletCount, 5) << "only its own equip number tops it up";
    // Lua changed a copy of the record, so the value arrives only because the table was assigned
    // back.
    EXPECT_FLOAT_EQ(weapon->m_fireData.turretdrop, 1.0f);
    EXPECT_FLOAT_EQ(weapon->lockOffset, 0.25f);

    EXPECT_DOUBLE_EQ(eval<double>("W.m_fireData.bulletMaxDistance"), 60.0);
    EXPECT_EQ(eval<std::string>("W.m_fireData.equipno"), "2001");
    EXPECT_FALSE(eval<bool>("W:fire()")) << "a weapon with reload time -1 refuses";
    EXPECT_DOUBLE_EQ(eval<double>("W:getReloeadProgress()"), -1.0);
    EXPECT_EQ(eval<int>("#W:getLocks()"), 0) << "no lock search";
    EXPECT_FALSE(eval<bool>("W.lockHandle"));
    // pcall turns the script error into false, so the refusal can be checked as a plain value.
    EXPECT_FALSE(eval<bool>("pcall(function() W:Init(5, true) end)")) << "fire data must be a table";
}

}  // namespace
}  // namespace game
