/*
 * Checks that Lua code holding a turret and a car chassis works on the C++ components themselves.
 * The fixture registers the chassis types and script classes before it loads the script, then
 * passes both components to Keep, which leaves them in the Lua globals T and C. The tests act from
 * one side, by a Lua call or a direct field write, and read the result from the other.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/chassis/CarController.h"
#include "battle/tanks/chassis/ChassisTypes.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankRender.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Material.h"
#include "helpers/HelperScriptClasses.h"
#include "lua/LuaFixture.h"
#include "lua/ScriptClasses.h"

namespace game {
namespace {

// Scripts drive the turret and the chassis through their bound classes; the wheeled chassis inherits
// the chassis's members.
class ChassisScriptClassesTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        registerChassisTypes(engine::TypeRegistry::global());
        world->facility<Services>().provide<ScriptClasses>(
            std::make_shared<ScriptClassList>(std::vector<std::shared_ptr<ScriptClasses>>{
                std::make_shared<TankScriptClasses>(), std::make_shared<HelperScriptClasses>()}));
        turret = engine::GameObject::Create("turret")->AddComponent<TurretController>();
        auto* go = engine::GameObject::Create("chassis");
        animator = go->AddComponent<engine::Animator>();
        animator->addParameter("Light_Hit", engine::Animator::ParameterType::Trigger);
        car = go->AddComponent<CarController>();
        car->ChassisAnimator = engine::Ref<engine::Animator>(animator);
        // The Lua side asks for this entry as plain 2 in getTurretScale(2) and expects the 1.25
        // back.
        car->turretScaleMatch = {{TT_HEAVY_WEIGHT, 1.25f}};
        start(R"(
            function Keep(t, c) T = t; C = c end
            function Hit() C:PlayHitAnimation(3) end
            function Aim() T.rotateSpeed = 30; T:turretSync(75, 12, 60, true); return T:getTurretAngle(true, true) end
        )");
        // Both components are passed as engine::Object pointers, yet the script uses members of
        // TurretController and CarController, so the binding has to go by the object's real type.
        lua->CallFunctionP("Keep", static_cast<engine::Object*>(turret), static_cast<engine::Object*>(car));
    }
    TurretController* turret = nullptr;
    CarController* car = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ChassisScriptClassesTest, TurretAndChassisMembersReachTheComponents) {
    // No frame runs between Aim and the checks, so this turretSync call has to place the turret at
    // 75 at once instead of turning it there over time.
    lua->CallFunctionP("Aim");
    EXPECT_FLOAT_EQ(turret->rotateSpeed, 30.0f);
    EXPECT_NEAR(turret->transform()->localEulerAngles().y, 75.0f, 1e-3);
    EXPECT_NEAR(turret->lastTurretAngle, 75.0f, 1e-3);
    EXPECT_FALSE(eval<bool>("T:isTurretAngleChange()"));
    // At a yaw of 75 degrees the forward vector's x is sin 75, about 0.966.
    EXPECT_NEAR(eval<double>("T:getForward().x"), std::sin(glm::radians(75.0)), 1e-4);

    EXPECT_DOUBLE_EQ(eval<double>("C:getTurretScale(2)"), 1.25);
    lua->CallFunctionP("Hit");
    EXPECT_TRUE(animator->GetBool("Light_Hit"));
    EXPECT_TRUE(eval<bool>("C.ChassisAnimator ~= nil"));
    // pcall returns false when the assignment raises an error, which is how a read-only member
    // shows itself.
    EXPECT_FALSE(eval<bool>("pcall(function() C.HitGround = true end)"));  // read only
}

// The tank's paint material reaches scripts, which paint it through TankUtils.
TEST_F(ChassisScriptClassesTest, ScriptsPaintTheTanksPaintMaterial) {
    auto paint = std::make_shared<engine::Material>("Tank/Paint", std::set<std::string>{"_Detail"});
    car->tankRender = std::make_shared<TankRender>();
    car->tankRender->materialMap["Detail"] = paint;
    EXPECT_EQ(eval<std::string>("C:PaintMaterial().shader"), "Tank/Paint");
    EXPECT_TRUE(eval<bool>("T:PaintMaterial() == nil"));  // a turret without a render
    // T:PaintMaterial() is nil here, so both calls get one nil material and must go on to the
    // other. The wrapping function gives eval its true only if neither call raises an error.
    EXPECT_TRUE(
        eval<bool>("(function() TankUtils.tkuSetPaintTexture(C:PaintMaterial(), T:PaintMaterial(), "
                   "'camo_green') TankUtils.tkuSetPaintColor(nil, C:PaintMaterial(), {r = 1, g = 0.5}) "
                   "return true end)()"));
    EXPECT_EQ(paint->GetTexture("_Detail"), "camo_green");
    // The Lua colour table names only r and g; the absent b reads as 0 and the absent a as 1.
    EXPECT_EQ(paint->GetColor("_Color"), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_FALSE(eval<bool>("pcall(TankUtils.tkuSetPaintTexture, C, nil, 'camo_green')"));  // no material
}

}  // namespace
}  // namespace game
