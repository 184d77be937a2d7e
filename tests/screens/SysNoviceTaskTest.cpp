/*
 * Runs the novice-task components against a small Lua module that logs the calls made to it. Setup
 * writes the script to a temporary folder, starts a Lua manager on it and registers that manager;
 * the tests then wake, click, disable or destroy elements and compare the joined log. The module's
 * sorting answer can be changed in mid-test, which shows when a component asks again. The last
 * test covers the state events, which reach their part through the messenger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "screens/startup_login/SysNoviceTask.h"
#include "support/TempDir.h"

namespace game {
namespace {

// The novice-task module as a script that records what the core asks of it and answers with the
// sorting it is told to give.
class SysNoviceTaskTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // The fields at the top are the answers the module gives. The override and running getters
        // write no log entry, so an expected log holds only push, pop, click and order calls.
        scripts.write("lua/TestMain.lua.bytes", R"(
            SysNoviceTask = { calls = {}, order = 5, override = true, running = false }
            local function note(text) table.insert(SysNoviceTask.calls, text) end
            function SysNoviceTask.ButtonPushCache(key, object, target, needName) note("push " .. key) end
            function SysNoviceTask.ButtonPopCache(key) note("pop " .. key) end
            function SysNoviceTask.OnClickLightButton(key) note("click " .. key) end
            function SysNoviceTask.GetOrder(key) note("order " .. key) return SysNoviceTask.order end
            function SysNoviceTask.Getisoverridesort(key) return SysNoviceTask.override end
            function SysNoviceTask.gettaskstate() return SysNoviceTask.running end
            function Calls() return table.concat(SysNoviceTask.calls, ";") end
            function Answer(order, override) SysNoviceTask.order = order; SysNoviceTask.override = override end
        )");
        saved = engine::Application::streamingAssetsPath();
        // The assets path points at the temporary folder only while the script loads, and is put
        // back right afterwards so that nothing else looks for assets there.
        engine::Application::setStreamingAssetsPath(scripts.str());
        lua = world->createObject("Managers")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->InitStart({"lua"});
        lua->Require("TestMain");
        engine::Application::setStreamingAssetsPath(saved);
    }
    void TearDown() override {
        // The registry holds a plain pointer to the manager, so the entry goes before the base
        // class tears down the world that owns the component.
        ManagerRegistry::Remove(LuaManager::kName);
        EngineWorld::TearDown();
    }
    // A marked element of that key, made inactive so that its key is set before it wakes.
    SysNoviceTask_Evt* marked(const std::string& key, bool canvas) {
        auto* object = world->createObject("Marked_" + key);
        object->SetActive(false);
        // The canvas has to be there before the object wakes, because the element asks for its
        // sorting when it is enabled.
        if (canvas) object->AddComponent<engine::ui::Canvas>();
        auto* evt = object->AddComponent<SysNoviceTask_Evt>();
        evt->SysSignStr = key;
        object->SetActive(true);
        return evt;
    }
    std::string calls() { return lua->CallFunctionPRet<std::string>("Calls"); }
    TempDir scripts;
    std::string saved;
    LuaManager* lua = nullptr;
};

TEST_F(SysNoviceTaskTest, AnElementWithoutACanvasRegistersAndForwardsClicksButSortsNothing) {
    auto* evt = marked("garage_fight", false);
    evt->ClickMethod();
    // Destruction takes effect with the next frame, so the pop is logged only after the frame
    // below.
    engine::Object::Destroy(evt->gameObject());
    frame();
    // No order entry appears: without a canvas there is nothing to sort, so the module is not
    // asked.
    EXPECT_EQ(calls(), "push garage_fight;click garage_fight;pop garage_fight");
}

TEST_F(SysNoviceTaskTest, EnablingTwiceAsksTwiceAndTheLatestAnswerHolds) {
    auto* evt = marked("shop_tab", true);
    auto* canvas = evt->gameObject()->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), 5);
    EXPECT_TRUE(canvas->overrideSorting());
    // Changing the answer alone does not touch the canvas; the element picks it up when it is
    // enabled again below.
    lua->CallFunctionP("Answer", 9, false);
    evt->gameObject()->SetActive(false);
    evt->gameObject()->SetActive(true);
    EXPECT_EQ(canvas->sortingOrder(), 9);
    EXPECT_FALSE(canvas->overrideSorting());
    EXPECT_EQ(evt->curuiorder, 9);
    // One push but two order entries: the element registers once, while the sorting is asked for
    // on each enabling.
    EXPECT_EQ(calls(), "push shop_tab;order shop_tab;order shop_tab");
}

TEST_F(SysNoviceTaskTest, TheStateEventRunsTheOffThenTheOnEventsInOrderAndUndoesNothing) {
    auto* object = world->createObject("Part");
    auto* state = object->AddComponent<SysNoviceStateMethod>();
    std::vector<std::string> ran;
    // The two arrays differ in length, so each state must walk its own array and not assume
    // matching pairs.
    state->onevts.resize(2);
    state->offevts.resize(1);
    state->onevts[0].AddListener([&](const engine::Argument&) { ran.push_back("on1"); });
    state->onevts[1].AddListener([&](const engine::Argument&) { ran.push_back("on2"); });
    state->offevts[0].AddListener([&](const engine::Argument&) { ran.push_back("off"); });
    frame();  // its start applies the module's state: no task runs
    EXPECT_EQ(ran, (std::vector<std::string>{"off"}));
    Messenger::Broadcast(SysNoviceStateMethod::kStateEvent, false, false);
    Messenger::Broadcast(SysNoviceStateMethod::kStateEvent, true, false);
    // The start gave the first "off" and the false broadcast the second; the true broadcast then
    // added "on1" and "on2" in array order. Nothing from the off list is run again or taken back.
    EXPECT_EQ(ran, (std::vector<std::string>{"off", "off", "on1", "on2"}));

    // Empty arrays do nothing on either state; a destroyed part no longer listens.
    auto* empty = world->createObject("Empty")->AddComponent<SysNoviceStateMethod>();
    empty->trigger(true);
    empty->trigger(false);
    engine::Object::Destroy(object);
    frame();
    Messenger::Broadcast(SysNoviceStateMethod::kStateEvent, true, false);
    // Still the four earlier entries. A part that went on listening would have added "on1" and
    // "on2", making six.
    EXPECT_EQ(ran.size(), 4u);
}

}  // namespace
}  // namespace game
