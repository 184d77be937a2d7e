/*
 * Checks windows, panels and list items whose behaviour is written in Lua. The tests open them
 * through PanelManager, UIManager or a prefab, usually with a controller table that records each
 * hook it receives, and then compare the recorded text with the expected order of calls. The
 * fixture supplies a UI root with its layers, a host that notes cleared windows, and a temporary
 * asset folder holding the luaui_shop window. Hooks and their arguments are compared as one
 * string, so a change in their order or number breaks a test.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/Logger.h"
#include "engine/HostTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaFixture.h"
#include "lua/LuaTypes.h"
#include "lua/LuaWindow.h"
#include "lua/OpenLuaWindow.h"
#include "lua/PanelManager.h"
#include "lua/Util.h"
#include "ui/GameUiTypes.h"
#include "ui/GetItemsWindow.h"
#include "ui/ShowContentWindow.h"
#include "ui/UIManager.h"
#include "ui/UiHost.h"

namespace game {
namespace {

// Records the names passed to clearLuaWindow, so that a test can see that a close reached the
// host. The other members give fixed answers or do nothing.
struct ClearingHost : UiHost {
    std::vector<std::string> cleared;
    std::string currentFrameKey() override { return "gf_garage"; }
    bool noviceTaskRunning() override { return false; }
    void clearLuaWindow(const std::string& name) override { cleared.push_back(name); }
    void quitApplication() override {}
    void restartGame() override {}
};

// A controller that writes every hook it receives, with its arguments, into `Calls`.
const char* kController = R"(
    Calls = {}
    local function note(...) local t = {} for i = 1, select('#', ...) do local v = select(i, ...); t[i] = type(v) == "table" and "table" or tostring(v) end
      Calls[#Calls + 1] = table.concat(t, ",") end
    Ctl = {}
    Ctl.__index = function(self, key)
      if key == "OnCancelTriggerFunc" then return function() note("cancel") return true end end
      if key == "OnCreate" then return function(self, go, tr, win) note("OnCreate", go.name, tr.name, win.WindowLevel) end end
      return function(self, ...) note(key, ...) end
    end
    function NewCtl() return setmetatable({}, Ctl) end
    function Joined() return table.concat(Calls, ";") end
    function Params() return { tab = "2", mode = 5 } end)";

// The luaui_shop window is written to the temporary folder for each test, while other prefabs are
// added by the tests that need them. The host is a member of the fixture because UIManager keeps a
// plain pointer to it.
class LuaWindowTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The flag is shared by the whole program, so its old value is kept and put back in
        // TearDown.
        savedLogEnable = Logger::logEnable;
        Logger::logEnable = true;  // the warnings and errors under test
        // The prefabs below name their components as strings, so these types are registered before
        // any prefab is instantiated.
        auto& types = engine::TypeRegistry::global();
        engine::ui::registerTypes(types);
        engine::registerHostTypes(types);
        registerGameUiTypes(types);
        registerLuaTypes(types);
        auto* root = engine::GameObject::Create("UIRoot");
        auto* canvas = world->createObject("Canvas", root->transform());
        canvas->AddComponent<engine::ui::RectTransform>();
        for (const char* n : {"WT_PANEL", "WT_WINDOW", "WT_TIP"})
            world->createObject(n, canvas->transform())->AddComponent<engine::ui::RectTransform>();
        manager = root->AddComponent<UIManager>();
        // Points the manager at the temporary folder, so that files written through assets are the
        // ones it loads.
        manager->assetFolder = assets.str();
        manager->host = &host;
        // The two lists belong together by index: title is first Title and then Icon, and icon is
        // Icon. The repeated title is there to check which entry wins.
        assets.write("luaui_shop/luaui_shop.json",
                     R"({"name": "luaui_shop", "components": [{"type": "RectTransform"},
            {"type": "LuaWindow", "fields": {"uiElementNames": ["title", "title", "icon"],
             "uiElementObjects": ["luaui_shop/Title", "luaui_shop/Icon", "luaui_shop/Icon"]}}],
            "children": [{"name": "Title", "components": [{"type": "RectTransform"}]},
                         {"name": "Icon", "components": [{"type": "RectTransform"}]}]})");
        // Defines NewCtl, Params and Joined, which the helpers below call by name. The controller
        // answers every key with a recording function, so even an unexpected hook leaves a trace.
        // Its cancel hook is the one that returns true.
        start(kController);
    }
    void TearDown() override {
        LuaTest::TearDown();
        Logger::logEnable = savedLogEnable;
    }
    // Entries are separated by semicolons and arguments by commas. For example, "open,nil,table"
    // is the hook open called with nil and a table.
    std::string calls() { return lua->CallFunctionPRet<std::string>("Joined"); }
    // The argument is the name of a global Lua function that returns a table. Both NewCtl and
    // Params build a new table on each call.
    std::shared_ptr<LuaTable> table(const char* maker) { return Util::CallMethodPRetLuaTablle(maker); }
    // Looks the window up anew on each call and gives null when it is not open, so a test need not
    // hold a pointer across a close.
    LuaWindow* window() {
        auto* go = UIManager::UIMGetOpened("luaui_shop");
        return go ? go->GetComponent<LuaWindow>() : nullptr;
    }

    ClearingHost host;
    UIManager* manager = nullptr;
    bool savedLogEnable = false;
};

TEST_F(LuaWindowTest, AScriptWindowOpensFromItsBundleFolderWithItsControllerAndLuaParameters) {
    auto params = table("Params");
    PanelManager::CreatePanel("luaui_shop", table("NewCtl"), nullptr, params, 2, 0, 1, false, true);
    ASSERT_TRUE(window());
    // OnCreate comes before open and carries the object name, the transform name and the window
    // level. The null dictionary reaches open as nil, followed by the Lua parameters as a table.
    EXPECT_EQ(calls(), "OnCreate,luaui_shop,luaui_shop,15;open,nil,table");
    EXPECT_TRUE(params->released());  // released once the window is there
    EXPECT_EQ(manager->windowStack, std::vector<std::string>{"luaui_shop"});

    // Elements: the last entry of a name wins; 0 and 1 give the object, 7 nothing.
    EXPECT_EQ(window()->getUIElement("title", 0).object(), window()->getUIElement("title", 1).object());
    auto* icon = dynamic_cast<engine::GameObject*>(window()->getUIElement("title", 0).object());
    // Stops before the dereference if the element is not a game object, for which the cast gives
    // null.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "Icon");
    EXPECT_TRUE(window()->getUIElement("title", 7).isNil());
    // An unknown element name gives nil, just as an unknown kind does.
    EXPECT_TRUE(window()->getUIElement("none", 0).isNil());

    // A refresh with Lua parameters passes them first; the back key asks the controller.
    UIManager::ShowRequest refresh;
    // The window is already open, so this request leads to one update and no second OnCreate or
    // open.
    refresh.updateIfExist = 2;
    // The first parameter table was released when the window opened, so the refresh needs its own.
    refresh.luaParams = table("Params");
    UIManager::UIMShowWindow("luaui_shop", nullptr, refresh);
    // The true comes from the controller's cancel hook, which also adds "cancel" to the record.
    EXPECT_TRUE(UIManager::triggerWindowCancel());
    EXPECT_EQ(calls(), "OnCreate,luaui_shop,luaui_shop,15;open,nil,table;update,table;cancel");

    // A close with the tween closes at once and tells the script the flag it was given.
    UIManager::UIMCloseWindow("luaui_shop", true, false);
    // The host has been told before the next frame runs. The lookup and the OnDestroy entry are
    // checked after that frame.
    EXPECT_EQ(host.cleared, std::vector<std::string>{"luaui_shop"});
    frame();
    EXPECT_FALSE(window());
    EXPECT_EQ(calls(),
              "OnCreate,luaui_shop,luaui_shop,15;open,nil,table;update,table;cancel;close,true;OnDestroy");
}

TEST_F(LuaWindowTest, AScriptPanelGetsItsControllerBeforeItOpensWithTheLuaParameters) {
    auto params = table("Params");
    // The recorded hooks equal those of a new window, but the panel is held as currentPanel and
    // does not enter the window stack.
    PanelManager::ShowPanel("luaui_shop", table("NewCtl"), nullptr, params, true, false);
    EXPECT_EQ(manager->currentPanel, "luaui_shop");
    EXPECT_EQ(calls(), "OnCreate,luaui_shop,luaui_shop,15;open,nil,table");
    EXPECT_TRUE(params->released());
    EXPECT_TRUE(manager->windowStack.empty());
}

TEST_F(LuaWindowTest, TheDictionaryReachesTheScriptAsATableOfItsPlainValues) {
    // This controller only stores what open receives. The callback goes through tostring because
    // joining nil to a string would raise an error.
    script("lua", "Seen.lua.bytes", R"(
        SeenCtl = { open = function(self, p) Seen = p.tab .. "," .. p.count .. "," .. tostring(p.cb) end }
        function NewSeen() return setmetatable({}, { __index = SeenCtl }) end)");
    lua->Require("Seen");
    // A string, a number and a function stand side by side. The first two arrive as 2 and 3, while
    // the function has no plain value and reads as nil, giving "2,3,nil".
    const WindowParams params{{"tab", std::string("2")}, {"count", 3}, {"cb", std::function<void()>()}};
    UIManager::ShowRequest request;
    // UIMShowWindow has no argument for a controller, so it travels in the request.
    request.luaController = table("NewSeen");
    UIManager::UIMShowWindow("luaui_shop", &params, request);
    EXPECT_EQ(eval<std::string>("Seen"), "2,3,nil");
}

TEST_F(LuaWindowTest, WithoutAControllerHooksWarnAndTheBackKeyIsNotTaken) {
    engine::LogCapture log;
    // The empty request brings no controller. The window still opens, and its hooks log a warning
    // instead of reaching a script.
    UIManager::UIMShowWindow("luaui_shop", nullptr, {});
    ASSERT_TRUE(window());
    EXPECT_TRUE(log.contains("CallMethodP table is empty "));
    EXPECT_FALSE(window()->onCancelTriggerFunc());
}

TEST_F(LuaWindowTest, AMissingScriptWindowClearsItsControllerAndANameWithASeparatorLoadsNothing) {
    // The function keeps only the type of its argument. The result "table" shows that it was given
    // the controller and not the window name.
    script("lua", "Clear.lua.bytes", R"(
        LuaUIManager = { cleared = "" }
        function LuaUIManager.ClearLuaWindow(what) LuaUIManager.cleared = type(what) end)");
    lua->Require("Clear");
    engine::LogCapture log;
    // No asset named luaui_none has been written, so loading fails after the controller was handed
    // over.
    PanelManager::CreatePanel2("luaui_none", table("NewCtl"), table("Params"), 3, 0);
    EXPECT_EQ(eval<std::string>("LuaUIManager.cleared"), "table");
    EXPECT_TRUE(log.contains("[BUG]load window failure luaui_none"));
    // A loadable prefab is put in the folder, so that the empty stack below does not simply come
    // from a folder without x.
    assets.write("x/x.json", R"({"name": "x", "components": [{"type": "LuaWindow"}]})");
    UIManager::UIMShowWindow("luaui_../x", nullptr, {});
    EXPECT_TRUE(manager->windowStack.empty());
}

TEST_F(LuaWindowTest, ScriptsOpenAndCloseWindowsThroughThePanelManager) {
    // Scripts get the manager from LuaHelper, which finds it by its registered name. TearDown of
    // this fixture does not remove it, so the test does so at its end.
    auto* panels = lua->gameObject()->AddComponent<PanelManager>();
    ManagerRegistry::Add(std::string(PanelManager::kName), panels);
    eval<bool>(R"((function()
        local pm = Ostrevel.LuaHelper.GetPanelManager()
        pm:CreatePanel2("luaui_shop", NewCtl(), { tab = "3" }, 0, 0) end)())");
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->WindowTween, TweenType::ZOOM);  // CreatePanel2 always opens a zoomed normal window
    // The "and" turns a found manager into the text 'pm', which can be compared as a string.
    EXPECT_EQ(eval<std::string>("Ostrevel.LuaHelper.GetPanelManager() and 'pm'"), "pm");
    eval<bool>(R"(Ostrevel.LuaHelper.GetPanelManager():ClosePanel("luaui_shop", false, false))");
    EXPECT_TRUE(manager->windowStack.empty());
    ManagerRegistry::Remove(PanelManager::kName);
}

TEST_F(LuaWindowTest, ScriptsShowTheGotItemsAndContentWindowsThroughThePanelManager) {
    // Both of these windows are C++ components loaded from Prefab/UI/Panel. The titleTxt field
    // names the child whose Text component is read at the end of the test.
    assets.write(
        "Prefab/UI/Panel/GetItemWindow.json",
        R"({"name": "GetItemWindow", "components": [{"type": "RectTransform"}, {"type": "GetItemsWindow"}]})");
    assets.write("Prefab/UI/Panel/ShowContentWindow.json",
                 R"({"name": "ShowContentWindow", "components": [{"type": "RectTransform"},
                     {"type": "ShowContentWindow", "fields": {"titleTxt": "ShowContentWindow/Title"}}],
                     "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    auto* panels = lua->gameObject()->AddComponent<PanelManager>();
    ManagerRegistry::Add(std::string(PanelManager::kName), panels);
    // The function runs at once, before the window closes; a key only timed gets a count of 0.
    eval<bool>(R"((function()
        Called = 0
        Ostrevel.LuaHelper.GetPanelManager():UIMShowGetItemWindow({ ["4020"] = 3 }, { ["4020"] = 60, ["4735"] = 5 },
            function() Called = Called + 1 end) end)())");
    EXPECT_EQ(eval<int>("Called"), 1);
    auto* got = UIManager::UIMGetOpened("GetItemWindow");
    ASSERT_TRUE(got);
    // The two tables are merged by key. 4020 is in both and gets count 3 and time 60, while 4735
    // is only in the second and gets count 0 and time 5. The reference belongs to the open window
    // and must not be used after it closes.
    const auto& items = got->GetComponent<GetItemsWindow>()->itemDic;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].first, "4020");
    EXPECT_EQ(items[0].second.count, 3);
    EXPECT_EQ(items[0].second.lefttime, 60);
    EXPECT_EQ(items[1].first, "4735");
    EXPECT_EQ(items[1].second.count, 0);
    EXPECT_EQ(items[1].second.lefttime, 5);
    // Without any item table the call throws and does not open an empty window.
    EXPECT_THROW(PanelManager::UIMShowGetItemWindow(nullptr, nullptr, nullptr), ArgumentError);

    // Each reward is a table with type and count; star and life may be left out, as in the first
    // one. Of the window's content, only the title is checked.
    eval<bool>(R"(Ostrevel.LuaHelper.GetPanelManager():UIMShowShowContentWindow("Rewards", "Take",
        { { type = "dollar", count = 100 }, { type = "4020", count = 2, star = 1, life = -1 } }))");
    auto* content = UIManager::UIMGetOpened("ShowContentWindow");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetComponent<ShowContentWindow>()->titleTxt->text(), "Rewards");
    ManagerRegistry::Remove(PanelManager::kName);
}

TEST_F(LuaWindowTest, AScriptListItemMakesItsControllerAndReceivesThePoolAndListHooks) {
    // New receives the object, its transform and the part, and must attach the controller itself
    // through SetLuaTable. Without that step the later hooks would have no controller to reach.
    script("lua", "ItemMod.lua.bytes", R"(
        ItemCtl = {}
        function ItemCtl.New(go, tr, part) part:SetLuaTable(NewCtl()) Calls[#Calls + 1] = "New," .. go.name end)");
    // LuaUICacheObject names the controller class, while CloneLuaPart carries the module name and
    // the data value d1 that later appears in itemRefresh.
    assets.write("item.json", R"({"name": "Item", "components": [{"type": "RectTransform"},
        {"type": "LuaUICacheObject", "fields": {"LuaControllerClass": "ItemCtl"}},
        {"type": "CloneLuaPart", "fields": {"datavalue": "d1", "requieStr": "ItemMod", "luapart": "Item"}}]})");
    lua->Require("ItemMod");  // the class exists before its items are made
    // New and objEnable are recorded while the prefab is made, ahead of the objInit called below.
    auto* go = engine::ui::instantiatePrefab(assets.str() + "/item.json");
    ASSERT_TRUE(go);
    auto* item = go->GetComponent<LuaUICacheObject>();
    item->objInit("key1");
    frame();  // the part refreshes the item with its data value before its first frame
    // The null argument is not passed on, so the record ends with a bare objDisable.
    item->objDisable(nullptr);
    EXPECT_EQ(calls(), "New,Item;objEnable;objInit,key1;itemRefresh,d1;objDisable");

    engine::LogCapture log;
    assets.write("bare.json", R"({"name": "Bare", "components": [{"type": "LuaUICacheObject"}]})");
    // An item without a controller class is still created; the mistake shows up only in the log.
    ASSERT_TRUE(engine::ui::instantiatePrefab(assets.str() + "/bare.json"));
    EXPECT_TRUE(log.contains("[BUG] Miss LuaControllerClass in LuaUICacheObject"));
}

TEST_F(LuaWindowTest, ALauncherRequiresItsModuleAndOpensItsWindowThroughTheScripts) {
    // The test never requires this module itself. LuaUIManager.Open can therefore only be found if
    // the launcher loads Launch first.
    script("lua", "Launch.lua.bytes", R"(
        LuaUIManager = { opened = "" }
        function LuaUIManager.Open(name) LuaUIManager.opened = name end)");
    assets.write("launch.json", R"({"name": "Launch", "components": [
        {"type": "OpenLuaWindow", "fields": {"RequireStr": "Launch", "LuaWindowName": "luaui_shop"}}]})");
    auto* go = engine::ui::instantiatePrefab(assets.str() + "/launch.json");
    ASSERT_TRUE(go);
    go->GetComponent<OpenLuaWindow>()->OpenWindow();
    // Open here only stores the name, so the test checks the call and opens no window.
    EXPECT_EQ(eval<std::string>("LuaUIManager.opened"), "luaui_shop");
}

}  // namespace
}  // namespace game
