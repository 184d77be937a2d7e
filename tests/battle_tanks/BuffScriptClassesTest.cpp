/*
 * Runs Lua scripts against the bound buff classes and checks what reaches the C++ side. In the
 * first test a script builds a BuffData record and passes it to an icon row, whose slots are
 * recorded by SlotNames. In the second a ReadyLongBuffPart loads a Lua module by its class name
 * and calls it when enabled. Services, tables and bindings are set up before a test calls start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Services.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/buffs/BuffSlots.h"
#include "battle/tanks/buffs/ReadyLongBuffPart.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaFixture.h"
#include "startup/ComponentTypes.h"
#include "support/FakeServices.h"

namespace game {
namespace {

struct SlotNames : BuffSlots {
    void bufRefresh(engine::GameObject&, const BuffData& buff, Finished) override {
        shown.push_back(buff.buffid);
    }
    void bufCDUpdate(engine::GameObject&, const BuffData&) override {}
    std::vector<std::string> shown;
};

// Scripts build buff records and feed an icon row through the bound classes.
class BuffScriptClassesTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // Parts of the set-up reach the script machine; this one answers nothing.
        fakes::standIn<ScriptMachine, fakes::Scripts>(world->facility<Services>());
        registerComponentTypes(engine::TypeRegistry::global());
        DataAccessor::instance().loadDataText(readSampleData());
        world->facility<Services>().provide<ScriptClasses>(std::make_shared<TankScriptClasses>());
        world->facility<Services>().provide<BuffSlots>(slots);
        engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
        auto* slot = engine::GameObject::Create("BuffSlot");
        slot->AddComponent<ObjectCache>();
        slot->SetActive(false);
        group = engine::GameObject::Create("Row")->AddComponent<BuffGroup>();
        // Only the template is set here; the tank id is left for the script to write.
        group->buffSlotPrefab = slot;
    }
    std::shared_ptr<SlotNames> slots = std::make_shared<SlotNames>();
    BuffGroup* group = nullptr;
};

TEST_F(BuffScriptClassesTest, ScriptsMakeReadAndWriteBuffRecordsAndHandThemToAnIconRow) {
    // Feed changes the record after making it: id "101" becomes "102" and end time 5000 becomes
    // 5001, hence "102:5001:item". The row's tank id is set before msgBuffAdd because a row takes
    // only its own tank's buffs.
    start(R"(
        function Keep(g) G = g end
        function Feed()
            local b = BuffData.New(1001, "101", 5000, 0, "4001", "", "item", "4001")
            b.buffid = "102"
            b.endtime = b.endtime + 1
            G.receiveTrankId = b.tankid
            G:msgBuffAdd(b, false)
            return b.buffid .. ":" .. b.endtime .. ":" .. b.sourceType
        end
    )");
    // Feed takes no arguments, so the row is kept in the global G first.
    lua->CallFunctionP("Keep", static_cast<engine::Object*>(group));
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Feed"), "102:5001:item");
    EXPECT_EQ(group->receiveTrankId, 1001);
    EXPECT_EQ(slots->shown, (std::vector<std::string>{"102"}));
    // A record made without arguments has tank id 0. Reading an unknown field gives nil, whereas
    // writing one raises an error, which pcall turns into false.
    EXPECT_TRUE(eval<bool>("BuffData.New().tankid == 0 and BuffData.New().nothing == nil"));
    EXPECT_FALSE(eval<bool>("pcall(function() BuffData.New().nothing = 1 end)"));
    EXPECT_FALSE(eval<bool>("pcall(function() G:msgBuffAdd({}, false) end)")) << "a table is no record";
    EXPECT_TRUE(eval<bool>("pcall(function() G:msgTankLeave(1001) end)"));
    EXPECT_TRUE(group->buffMaps_.empty());
}

TEST_F(BuffScriptClassesTest, TheLongBuffPartRequiresItsModuleThroughTheScriptLoaderAndRefreshesOnce) {
    // The count sits on the module table, not on the instance, so it can be read by its global
    // name. New hands its instance to the UI object, and the metatable lets that instance find
    // itemRefresh.
    script("lua_controller", "ReadyLongBuffLua.lua.bytes", R"(
        ReadyLongBuffLua = { refreshed = 0 }
        function ReadyLongBuffLua.New(go, trans, ui)
            local self = setmetatable({}, { __index = ReadyLongBuffLua })
            ui:SetLuaTable(self)
            return self
        end
        function ReadyLongBuffLua:itemRefresh(value) ReadyLongBuffLua.refreshed = ReadyLongBuffLua.refreshed + 1 end
    )");
    start();
    auto* go = engine::GameObject::Create("ReadyLongBuff");
    // The object is inactive while it is put together, so the class name and the link to the UI
    // object are in place when it is enabled.
    go->SetActive(false);
    auto* part = go->AddComponent<ReadyLongBuffPart>();
    auto* ui = go->AddComponent<LuaUICacheObject>();
    ui->LuaControllerClass = "ReadyLongBuffLua";
    part->luareadylongbuffpart = ui;
    go->SetActive(true);
    frame();
    // The off and on again gives a second enable, which must not raise the count.
    go->SetActive(false);
    go->SetActive(true);
    frame();
    EXPECT_EQ(eval<int>("ReadyLongBuffLua.refreshed"), 1) << "on the first enable only";
}

}  // namespace
}  // namespace game
