/*
 * Checks that Lua scripts can read, write and call the player's tank through its bound class,
 * including members inherited from the avatar and entity. SetUp registers the types, provides the
 * script classes, creates a tank and hands it to the script global P. The tests then change state
 * on one side and read it on the other: scripts write and C++ looks at the fields, or C++ writes
 * and eval() reads back through P.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Services.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/TankTypes.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaFixture.h"

namespace game {
namespace {

// Scripts reach the player's tank through its bound class, with the avatar's members inherited.
class TankPlayerScriptClassTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        registerTankTypes(engine::TypeRegistry::global());
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
        tank = engine::GameObject::Create("TankPlayer")->AddComponent<TankPlayer>();
        start(R"(
            function Keep(t) P = t end
            function Tune() P.speedTest = 8; P.useBack = true; return P:move2(), P:chrGetType() end
            function Place() P:avtSyncMovement({x = 1, y = 2, z = 3, chassisAngle = 90, turretAngle = 0}, true) end
        )");
        // Passed as a plain engine::Object*, yet the scripts reach TankPlayer members on P, so the
        // binding must go by the object's actual type.
        lua->CallFunctionP("Keep", static_cast<engine::Object*>(tank));
    }
    TankPlayer* tank = nullptr;
};

TEST_F(TankPlayerScriptClassTest, ScriptsTuneDriveAndPlaceTheTank) {
    lua->CallFunctionP("Tune");
    EXPECT_FLOAT_EQ(tank->speedTest, 8);
    EXPECT_TRUE(tank->useBack);
    EXPECT_FALSE(eval<bool>("P:move2()"));  // no room record yet
    EXPECT_EQ(eval<std::string>("P:chrGetType()"), "tank");
    EXPECT_TRUE(eval<bool>("P.testTank == nil"));
    EXPECT_TRUE(eval<bool>("P.entityId ~= nil"));  // the avatar's and entity's members

    lua->CallFunctionP("Place");
    EXPECT_NEAR(glm::length(tank->transform()->position() - glm::vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(tank->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(TankPlayerScriptClassTest, TheTankAvatarsMembersReachScriptsThroughThePlayersClass) {
    EXPECT_FALSE(eval<bool>("P:isAI()"));
    EXPECT_EQ(eval<int>("P.curTankState"), TankAvatar::TS_REBORN);
    // eval() takes an expression and a Lua assignment is a statement, so it is wrapped in a
    // function called on the spot that returns true.
    eval<bool>("(function() P.curTankState = 0 return true end)()");
    EXPECT_EQ(tank->curTankState, TankAvatar::TS_BATTLE);
    // pcall gives false because the assignment raises an error; the state stays at the 0 written
    // before.
    EXPECT_FALSE(eval<bool>("pcall(function() P.curTankState = 5 end)")) << "no such state";
    EXPECT_EQ(tank->curTankState, TankAvatar::TS_BATTLE);
    EXPECT_FLOAT_EQ(eval<float>("P.attachModelOffset.y"), 0.65f);
    EXPECT_EQ(eval<int>("#P:tnkGetBuffs()"), 0);

    tank->buffParticles["b1"] = {4, 5};
    // Lua counts from 1, so index 2 is the second element of {4, 5}.
    EXPECT_EQ(eval<int>("P.buffParticles.b1[2]"), 5);
    // Assigning a table replaces the whole map: b1 is gone afterwards, not merged with b2.
    eval<bool>("(function() P.buffParticles = {b2 = {7}} return true end)()");
    EXPECT_EQ(tank->buffParticles, (std::map<std::string, std::vector<std::uint32_t>>{{"b2", {7}}}));
    // The point is given with flat x and z fields but is read back below with them grouped under
    // pos.
    eval<bool>("(function() P:addMovePoints({{lastMoveTime = 5, x = 3, z = 4}}, true) return true end)()");
    ASSERT_TRUE(tank->curMovePoint_);
    EXPECT_EQ(eval<int>("P.curMovePoint_.lastMoveTime"), 5);
    EXPECT_FLOAT_EQ(eval<float>("P.curMovePoint_.pos.x"), 3);
}

TEST_F(TankPlayerScriptClassTest, TheScriptHelperFindsThePlayersTankAndEntities) {
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetPlayerTankPlayer() == nil"));  // no avatar yet
    PlayerAvatar::set(tank);
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetPlayerTankPlayer() == P"));
    EXPECT_TRUE(
        eval<bool>("Ostrevel.LuaHelper.GetPlayerTankAvatar() == P"));  // a tank player is a tank avatar
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.getEntity(123456) == nil"));
    const std::string first = eval<std::string>("Ostrevel.LuaHelper.getNewTriggerId()");
    EXPECT_NE(first, eval<std::string>("Ostrevel.LuaHelper.getNewTriggerId()"));
    // The avatar is held statically, so it is cleared here to keep this test's tank from outliving
    // the test as the current one.
    PlayerAvatar::set(nullptr);
}

}  // namespace
}  // namespace game
