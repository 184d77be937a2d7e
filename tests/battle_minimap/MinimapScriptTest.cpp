/*
 * Runs short Lua snippets against a live MiniMap and checks the effect on the C++ object. SetUp
 * registers component types and script classes, then starts a script whose Keep function stores
 * its argument in the global F, so that later snippets can name a C++ object. The map gets no
 * image and no level, so it stays uninitialised while its marker list and fields are used.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/TankServices.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lua/LuaFixture.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

// Scripts reach the minimap through its class-wide instance and the script helper's two entries.
class MinimapScriptTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        // Provided before start(), so the script classes are in place when the first script runs.
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
        start("function Keep(f) F = f end");
    }
};

TEST_F(MinimapScriptTest, ScriptsPlaceAndRemoveMarkersAndReadTheCentre) {
    // Checked before the map exists; afterwards the same name has to yield the new component.
    EXPECT_TRUE(eval<bool>("MiniMap.instance == nil"));
    auto* go = engine::GameObject::Create("MiniMap");
    go->AddComponent<engine::ui::RectTransform>();
    MiniMap* map = go->AddComponent<MiniMap>();
    auto* flag = engine::GameObject::Create("Flag");
    flag->AddComponent<engine::ui::RectTransform>();
    lua->CallFunctionP("Keep", static_cast<engine::Object*>(flag));
    EXPECT_TRUE(eval<bool>("MiniMap.instance ~= nil and not MiniMap.instance.isInit"));
    EXPECT_EQ(
        eval<std::string>("MiniMap.instance:CreatePointToMinimap(F, {x = 1, y = 0, z = 2}, 'cap', nil)"),
        "cap_1");
    ASSERT_EQ(map->miniPoints.size(), 1u);
    EXPECT_EQ(map->miniPoints[0].fixedPosition, glm::vec3(1, 0, 2));
    // eval needs an expression with a value, so the call is wrapped in a function that returns
    // true.
    eval<bool>("(function() MiniMap.instance:RemovePointFromMinimap('cap_1'); return true end)()");
    EXPECT_TRUE(map->miniPoints.empty());
    EXPECT_TRUE(eval<bool>("pcall(function() MiniMap.instance.uiSize = 150 end)"));
    EXPECT_FLOAT_EQ(map->uiSize, 150);
    eval<bool>("(function() MiniMap.instance.mmType = 7; return true end)()");
    EXPECT_EQ(map->mmType, MiniMap::MMT_PLAYER_MOVE) << "an unknown kind is refused";
    // Without a map side the centre is the map's origin; the view update runs without a room.
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.MiniMapcentertPointPosition3D().x == 0"));
    // pcall turns a script error into false, so a failing call fails this expectation.
    EXPECT_TRUE(eval<bool>("pcall(Ostrevel.LuaHelper.AreaViewHelperUpdatePlayerView)"));
}

}  // namespace
}  // namespace game
