/*
 * Runs a small Lua script against a registry with one avatar, and checks that values set in Lua
 * arrive in C++ and that Lua finds the same entities. Types and script classes are registered
 * before the script is loaded. The registry is created before the avatar, which gives the avatar
 * the id -1 and the one made from Lua -2.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/TankTypes.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaFixture.h"

namespace game {
namespace {

// Scripts reach the registry and its entities through the bound classes: properties read and written as
// fields, operations called as methods, Avatar inheriting Entity's members.
class EntityScriptClassesTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        registerTankTypes(engine::TypeRegistry::global());
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
        registry = engine::GameObject::Create("Registry")->AddComponent<EntityManager>();
        avatar = engine::GameObject::Create("Tank")->AddComponent<Avatar>();
        start(R"(
            function Keep(e) E = e end
            function Rename() E.id = "tank_a"; E.isDead = true; E.defaultAnimState = 2 end
            function Make() EntityManager.instance:createEntitySync(nil, "Avatar", function(e) Made = e.entityId end) end
        )");
        // Passed as an Entity, yet the script later calls chrSetModel on it, which is an operation
        // of Avatar.
        lua->CallFunctionP("Keep", static_cast<Entity*>(avatar));
    }
    EntityManager* registry = nullptr;
    Avatar* avatar = nullptr;
};

TEST_F(EntityScriptClassesTest, PropertiesAndOperationsOfEntitiesAndTheRegistry) {
    EXPECT_EQ(eval<std::int64_t>("E.entityId"), -1);
    lua->CallFunctionP("Rename");
    EXPECT_EQ(avatar->id(), "tank_a");
    EXPECT_TRUE(avatar->isDead);
    // The script assigned the plain number 2, which arrives as the enum value WIN.
    EXPECT_EQ(avatar->defaultAnimState, AnimState::WIN);
    EXPECT_EQ(eval<std::string>("EntityManager.instance:getEntity(-1).id"), "tank_a");
    EXPECT_EQ(eval<std::string>("E:getLockBody().lockId"), "-1_");
    // getTransform stands without parentheses because it is bound as a property. The comparison
    // needs two separate reads of the same transform to be equal in Lua.
    EXPECT_TRUE(eval<bool>("E:getLockData('x').target == E.getTransform"));
    EXPECT_TRUE(eval<bool>("E:chrSetModel(2, 'Tank/chassis_1001', false)"));
    EXPECT_EQ(avatar->chrGetModelPath(2), "Tank/chassis_1001");
    EXPECT_EQ(eval<std::string>("E:chrGetModel(2).modelPath"), "Tank/chassis_1001");
    EXPECT_FALSE(eval<bool>("pcall(function() E.entityId = 5 end)"));  // read only

    lua->CallFunctionP("Make");
    // The creation finishes in a later frame, so Made is set by the callback while these frames
    // run.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(eval<std::int64_t>("Made"), -2);
    EXPECT_EQ(eval<std::int64_t>("#EntityManager.instance:getAllEntities()"), 2);
}

}  // namespace
}  // namespace game
