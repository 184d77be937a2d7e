/*
 * Runs the scripted computer tank together with Lua code and checks both directions between them:
 * the events and questions the tank passes to its script object, and the members the script can
 * reach on the tank. make() loads a script, creates tank 7 and stores it in Lua as the global T;
 * run() then executes statements on T and eval() reads expressions back. The tests on steering and
 * sight fit a turret and a chassis by hand, since those checks work on the tank's parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "base/Services.h"
#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/BattleFlowTypes.h"
#include "battle/flow/ai/LuaTankAvatar.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/TankTypes.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "lua/LuaFixture.h"
#include "protocol/room/room_tank.h"

namespace game {
namespace {

// Reads from the source tree. A file that cannot be opened gives an empty string and no error, so
// the failure shows up later, in the test that needs the script.
std::string sampleScript(const char* name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/lua/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tank 7 driven by the sample "AITank" script, or by a script of the test's own.
class LuaTankAvatarTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The types and the script classes are in place before make(), which creates such
        // components and hands one to Lua.
        registerTankTypes(engine::TypeRegistry::global());
        registerBattleFlowTypes(engine::TypeRegistry::global());
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
    }
    void TearDown() override {
        // Messenger is static, so listeners left by one test's tank would otherwise still be there
        // in the next test.
        Messenger::Cleanup();
        LuaTest::TearDown();
    }
    // The order matters: the script is stored before start() requires it, T is set before onInit
    // reaches the script, and the last frame runs the tank's start, without which it would not
    // hear any damage.
    void make(const std::string& aiTank = sampleScript("AITank.lua.bytes")) {
        script("lua", "AITank.lua.bytes", aiTank);
        start("require 'AITank'\nfunction Keep(t) T = t end");
        tank = engine::GameObject::Create("AITankPlayer_7")->AddComponent<LuaTankAvatar>();
        // The cast passes the tank to Lua as a plain engine object, not as a pointer to its own
        // class.
        lua->CallFunctionP("Keep", static_cast<engine::Object*>(tank));
        auto record = std::make_shared<protocol::RoomTank>();
        record->set_id(7);
        record->set_curHealthpoint(100);
        record->set_healthpoint(100);
        record->set_speed(10);
        tank->onInit(record);
        frame();  // start: the subscriptions
    }
    // Wraps the code in a function Run and loads it again at every call, so each call replaces the
    // one before. It takes statements and returns nothing; use eval() to read a value.
    void run(const std::string& code) {
        script("lua", "Run.lua.bytes", "function Run() " + code + " end");
        lua->DoFile("Run");
        lua->CallFunctionP("Run");
    }
    // 99 stands for the attacker, and the script is expected to receive 99, the amount and 70 in
    // that order.
    static void damage(std::int64_t tank, std::int32_t amount) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE), tank, std::int64_t{99},
                             amount, std::int32_t{70}, false, false);
    }
    LuaTankAvatar* tank = nullptr;
};

TEST_F(LuaTankAvatarTest, TheScriptHearsItsTanksDamageWithTheIntelligenceOff) {
    engine::LogCapture log;
    make();
    EXPECT_TRUE(log.contains("AITank 7 onInit"));
    EXPECT_TRUE(log.contains("AITank 7 Start"));
    EXPECT_EQ(tank->chrGetType(), "aitank");
    ASSERT_FALSE(tank->mAIEnable);
    damage(7, 30);
    damage(8, 30);  // another tank's
    damage(7, 0);
    // Of the three broadcasts one may arrive: the second is for tank 8, and the third has no
    // damage in it.
    EXPECT_EQ(log.count("AITank 7 onDamage"), 1u);
    EXPECT_TRUE(log.contains("AITank 7 onDamage 99 30 70"));
    // The argument goes on to the script and does not decide the flag: mAIEnable is true after the
    // call even though false was passed.
    tank->activeAI(false);
    EXPECT_TRUE(log.contains("AITank 7 activeAI false"));
    EXPECT_TRUE(tank->mAIEnable);
    engine::Object::Destroy(tank->gameObject());
    // Destruction takes effect with the frame; after it the script must also have taken the tank
    // off its own list.
    frame();
    EXPECT_TRUE(log.contains("AITank 7 OnDestroy"));
    EXPECT_TRUE(eval<bool>("#AITank.tanks == 0"));
}

TEST_F(LuaTankAvatarTest, MissingScriptPartsAreWarnedAndSkipped) {
    Logger::logEnable = true;  // the script bridge's warnings go through the switchable log
    engine::LogCapture log;
    // The script object has a single function, and that one returns a number where a text is
    // expected, so both kinds of fault are met.
    make("AITank = {}\nfunction AITank.Create(tank) return { chrGetType = function() return 5 end } end");
    damage(7, 30);
    EXPECT_TRUE(log.contains("[BUG]Lua miss function: onDamage"));
    EXPECT_EQ(tank->chrGetType(), "") << "a type that is no text matches no type";
    // Cleared so that the message expected below can come from the second tank alone.
    log.clear();
    engine::Object::Destroy(tank->gameObject());
    frame();
    // Without "AITank.Create" the tank has no script object at all.
    run("AITank.Create = nil");
    tank = engine::GameObject::Create("AITankPlayer_8")->AddComponent<LuaTankAvatar>();
    frame();
    EXPECT_EQ(tank->luaTank, nullptr);
    EXPECT_TRUE(log.contains("CallMethodP table is empty"));
    EXPECT_EQ(tank->chrGetType(), "");
    // A static switch, set back so that later tests start with the log off again.
    Logger::logEnable = false;
}

TEST_F(LuaTankAvatarTest, TheAgentsSpeedFallsWithTheTurnAndARefusedAngleKeepsTheOldOne) {
    make();
    // Room speed 10, scale 0.6, standing at 20 degrees.
    const std::pair<float, float> turns[] = {{0, 6}, {10, 3}, {15, 1.5f}, {20, 0}, {90, 0}};
    for (const auto& [turn, speed] : turns) EXPECT_NEAR(tank->agentSpeed(turn), speed, 1e-4) << turn;
    engine::LogCapture log;
    // The angle is a divisor, so zero, a negative value, not-a-number (0/0) and infinity (1/0)
    // must each be refused, with one log line per value.
    for (const char* bad : {"0", "-5", "0/0", "1/0"}) {
        run("T.speedAdapterRotateAngle = " + std::string(bad));
        EXPECT_FLOAT_EQ(tank->speedAdapterRotateAngle(), 20) << bad;
    }
    EXPECT_EQ(log.count("speedAdapterRotateAngle"), 4u);
    run("T.speedAdapterRotateAngle = 40; T.speedAdapterScale = 1");
    // With the new settings 10 x 1 x (1 - 10 / 40) = 7.5, so an accepted angle takes effect at
    // once.
    EXPECT_NEAR(tank->agentSpeed(10), 7.5f, 1e-4);
    EXPECT_NEAR(eval<double>("T.speedAdapterRotateAngle"), 40, 1e-6);
}

TEST_F(LuaTankAvatarTest, TheScriptReachesTheTankOnlyThroughItsListedMembers) {
    make();
    // The agent is nil as long as the intelligence has not been switched on; activeAI further down
    // brings it into being.
    EXPECT_TRUE(eval<bool>("T.focusStop == false and T.lastSeeTarget == false and T.mNavAgent == nil"));
    EXPECT_TRUE(eval<bool>("T:tnkGetUserId() == 7 and T.teamId == 0 and T:isAI() == false"));
    EXPECT_TRUE(
        eval<bool>("T.luaTank == nil and T.proxy == nil and T.netHandle_ == nil and T.mAIEnable == nil"));
    // pcall returns false because the assignment raises a Lua error; it is not silently ignored.
    EXPECT_FALSE(eval<bool>("pcall(function() T.mAIEnable = true end)"));
    EXPECT_FALSE(tank->mAIEnable);
    run("T:activeAI(true); T.focusStop = true");
    EXPECT_TRUE(tank->mAIEnable);
    EXPECT_TRUE(tank->focusStop);
    ASSERT_TRUE(tank->mNavAgent);
    // The agent starts at the plain room speed of 10, without the 0.6 scale.
    EXPECT_TRUE(eval<bool>("T.mNavAgent ~= nil and T.mNavAgent.speed == 10"));
    run("T:disableAI()");
    EXPECT_FALSE(tank->mAIEnable);
    // The waypoints, as the script tours them.
    auto* node = engine::GameObject::Create("Node");
    node->transform()->setPosition({1, 0, 2});
    node->AddComponent<PathNode>();
    // The frame lets the new node start before the script counts the nodes.
    frame();
    // Lua tables count from 1, so [1] is the first node.
    EXPECT_TRUE(eval<bool>("PathNode.GetNodeCount() == 1 and PathNode.GetAllNodes()[1].z == 2"));
    EXPECT_TRUE(eval<bool>("PathNode.GetFlyNodeCount() == 0"));
}

TEST_F(LuaTankAvatarTest, TheScriptedKindOfComputerTankIsMadeWithItsScriptObject) {
    make();
    engine::GameObject::Create("EntityManager")->AddComponent<EntityManager>();
    TankBattleEntities entities;
    ASSERT_TRUE(entities.createTank(BattleEntities::TankKind::ScriptedComputer, "AITankPlayer_9", 9));
    frame();
    auto* made = engine::GameObject::Find("AITankPlayer_9");
    ASSERT_TRUE(made);
    const auto* scripted = made->GetComponent<LuaTankAvatar>();
    ASSERT_TRUE(scripted);
    EXPECT_NE(scripted->luaTank, nullptr);
    // Tank 7 from make() and tank 9 made here are both on the script's list.
    EXPECT_TRUE(eval<bool>("#AITank.tanks == 2"));
}

TEST_F(LuaTankAvatarTest, TheFirstDrivenStepDoesNotTurnTheBodyTowardTheWorldsOrigin) {
    make();
    // Away from the origin on both axes, so that a move measured from a zero position would point
    // along a diagonal and turn the body visibly.
    tank->transform()->setPosition({20, 0, 20});
    tank->transform()->setEulerAngles({0, 0, 0});
    tank->turretControl = engine::GameObject::Create("turret")->AddComponent<TurretController>();
    tank->chassisControl = engine::GameObject::Create("chassis")->AddComponent<ChassisController>();
    tank->activeAI(true);
    for (int i = 0; i < 5; ++i) frame();
    const float yaw = tank->transform()->eulerAngles().y;
    // Yaw wraps at 360, so a tiny turn the other way reads as, say, 359.8; the smaller of the two
    // values is the real deviation.
    EXPECT_NEAR(std::min(yaw, 360 - yaw), 0, 0.5f) << "no turn toward a move it never made";
}

// A building anyone's shot may meet: a ray that strikes it counts as sight.
class Building : public Avatar {
public:
    std::string chrGetType() const override { return "npc"; }
};

TEST_F(LuaTankAvatarTest, ATargetWithinThreeMetresIsRayTestedWhereverItStands) {
    make();
    auto* turret = engine::GameObject::Create("turret");
    turret->transform()->setPosition({0, 0.5f, 0});  // facing +z
    tank->turretControl = turret->AddComponent<TurretController>();
    tank->chassisControl = engine::GameObject::Create("chassis")->AddComponent<ChassisController>();
    tank->fireHandle = turret->AddComponent<FireControlEx>();
    tank->fireHandle->lockerRaySrc = turret->transform();
    // Well beyond the farthest case at about 8.5 m, so the weapon's range does not affect the
    // result.
    tank->fireHandle->m_fireData.bulletMaxDistance = 50;
    auto* target = engine::GameObject::Create("building");
    target->AddComponent<engine::BoxCollider>()->setSize({1, 1, 1});
    auto* building = target->AddComponent<Building>();
    frame();
    struct Case {
        glm::vec3 at;
        bool seen;
    };
    // The last two stand equally far away, about 8.5 m; the first of them is about 21 degrees off
    // +z and the other about 69, so the angle alone separates them.
    const Case cases[] = {
        {{0, 0.5f, -4}, false},    // behind, beyond the near range: no ray
        {{0, 0.5f, -2.5f}, true},  // behind but near: the ray finds it
        {{3, 0.5f, 8}, true},      // ahead within 40 degrees
        {{8, 0.5f, 3}, false},     // far off to the side
    };
    for (const Case& c : cases) {
        target->transform()->setPosition(c.at);
        frame(0.25);  // past the throttle
        EXPECT_EQ(tank->canSeeTarget(building, target->transform()), c.seen) << c.at.x << "," << c.at.z;
    }
    // Within the throttle the last answer stands.
    target->transform()->setPosition({0, 0.5f, -2.5f});
    // This is the spot where the second case was seen, yet the answer is still the false of the
    // last case, because no frame has passed since.
    EXPECT_FALSE(tank->canSeeTarget(building, target->transform()));
}

}  // namespace
}  // namespace game
