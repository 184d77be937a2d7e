/*
 * Runs small Lua scripts against the bound game classes and compares what they return or change
 * with the C++ side. The fixture points the streaming assets path at a temporary folder; a test
 * writes a script there, loads it with DoFile and calls its functions through the Lua manager.
 * Single expressions go through eval(), longer tables of cases through a Probe function that turns
 * results and errors into text. Several of the classes hold static state that outlives a test, so
 * tests that change it put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UiWorld.h"
#include "core/GameEvents.h"
#include "core/TurManger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "startup/SettingUtil.h"
#include "support/SampleUiRoot.h"
#include "support/TempDir.h"
#include "ui/CostNotice.h"
#include "ui/InformWindow.h"
#include "ui/PropertyBindCacheMgr.h"
#include "ui/UIManager.h"
#include "ui/UINoticePoint.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

// The sample UI root, and a Lua manager whose scripts reach the window manager's bound classes.
class WindowManagerScriptsTest : public UiWorld {
protected:
    // The sample UI root is opened, and given a frame, while the streaming assets path still has
    // its original value; after that the path moves to the temporary folder, where the scripts
    // are.
    void SetUp() override {
        UiWorld::SetUp();
        ASSERT_NE(openSampleUiRoot(), nullptr);
        frame();
        savedAssets = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(folder.str());
        std::filesystem::create_directories(folder.path() / "lua");
        // Written before InitStart runs, and empty, so it adds no globals of its own to what the
        // tests see.
        std::ofstream(folder.path() / "lua" / "TestMain.lua.bytes") << "";
        lua = world->createObject("Managers")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->InitStart({"lua"});
    }
    void TearDown() override {
        // The registry holds a plain pointer to the manager. It is taken out before the world
        // destroys the component, so that no lookup can return a dead one.
        ManagerRegistry::Remove(LuaManager::kName);
        UiWorld::TearDown();
        engine::Application::setStreamingAssetsPath(savedAssets);
    }
    // Wraps one expression in a global function Eval, which each call replaces, and converts the
    // result to T. Statements have to be packed into a function called on the spot, as in
    // (function() ... return x end)().
    template <class T>
    T eval(const std::string& expression) {
        // The unnamed stream is closed at the end of this statement, so the whole text is in the
        // file when DoFile reads it.
        std::ofstream(folder.path() / "lua" / "Eval.lua.bytes")
            << "function Eval() return " << expression << " end";
        lua->DoFile("Eval");
        return lua->CallFunctionPRet<T>("Eval");
    }

    TempDir folder;
    std::string savedAssets;
    // Belongs to the Managers object and goes with the world.
    LuaManager* lua = nullptr;
};

TEST_F(WindowManagerScriptsTest, ScriptsReachTheWindowManagerAndTheUiRoot) {
    // The list reaches scripts as a table counted from 1, so with 12 entries index 12 is the last
    // one.
    EXPECT_EQ(eval<int>("#UIManager.getPrepareRes()"), 12);
    EXPECT_EQ(eval<std::string>("UIManager.getPrepareRes()[12]"), "Prefab/UI/Panel/WindowMaskSprite");
    EXPECT_EQ(eval<std::string>("UIManager.gameMenuWindowName"), "luaui_GameMenuWindow");
    EXPECT_EQ(eval<int>("UIManager.BASE_WINDOW_DEPTH"), 30);
    // These two calls have to get through without a script error; the count of 0 after them shows
    // that no window was opened.
    EXPECT_TRUE(
        eval<bool>("(function() UIManager.UIMEnableTutorial('t1', true, true) "
                   "UIManager.UIMShowHintWindow('hi', {}, true, false, nil, 0) return true end)()"));
    EXPECT_EQ(eval<int>("UIManager.getCurWindowCount()"), 0);
    // Set from C++ and read by a script here; currentGameMenu below goes the other way. An
    // optional without a value, such as currentLoading, reads as nil.
    UIManager::instance()->currentPanel = "GaragePanel";
    EXPECT_EQ(eval<std::string>("UIManager.instance.currentPanel"), "GaragePanel");
    EXPECT_TRUE(eval<bool>("UIManager.instance.currentLoading == nil"));
    EXPECT_TRUE(
        eval<bool>("(function() UIManager.instance.currentGameMenu = 'luaui_GameMenuWindow' "
                   "return true end)()"));
    EXPECT_EQ(UIManager::instance()->currentGameMenu, std::optional<std::string>("luaui_GameMenuWindow"));
    UIManager::instance()->currentPanel.reset();
    UIManager::instance()->currentGameMenu.reset();
    EXPECT_FALSE(eval<bool>("UIManager.UIMIsOpened('luaui_GameMenuWindow')"));

    // A UI object placed under a window type's root keeps its local placement.
    auto* item = engine::GameObject::Create("Dropped");
    item->transform()->setLocalPosition({5, 6, 0});
    // The script side passes a window type as its number: 3 puts the item under the root of
    // WT_TIP. The cast hands the item over as the engine's base object.
    lua->CallFunctionP("UIManager.UIAddUI", static_cast<engine::Object*>(item), 3);
    EXPECT_EQ(item->transform()->parent(), UIManager::rootOf(WindowType::WT_TIP));
    EXPECT_EQ(item->transform()->localPosition(), glm::vec3(5, 6, 0));
    // A null item is refused with null, even though the parent is valid.
    EXPECT_EQ(UIManager::UIMAddUI(nullptr, UIManager::rootOf(WindowType::WT_TIP)), nullptr);

    // The root's parts from its template; the panels' area is the screen in reference units.
    auto* root = UIRoot::instance();
    ASSERT_TRUE(root && root->uiCanvas && root->graphicRaycaster && root->panelTrans && root->childCanvasObj);
    // The pointer is set on the C++ side, although scripts cannot read this member, as the next
    // test shows.
    EXPECT_EQ(root->eventSystem, &engine::ui::EventSystem::current());
    EXPECT_FALSE(root->childCanvasObj->activeSelf());
    EXPECT_GT(eval<double>("UIRoot.instance:gameScreenSize().x"), 0);
    EXPECT_FLOAT_EQ(eval<float>("UIRoot.instance:gameScreenSize().y"), root->gameScreenSize().y);
    EXPECT_TRUE(eval<bool>("UIRoot.instance.childCanvasObj ~= nil"));
}

TEST_F(WindowManagerScriptsTest, AMemberScriptsCannotUseRaisesAnErrorNamingIt) {
    // The extra parentheses cut pcall's results down to the first, the success flag. select(2,
    // ...) picks the second, which is the error message.
    EXPECT_FALSE(eval<bool>("(pcall(function() return UIRoot.instance.eventSystem end))"));
    EXPECT_NE(eval<std::string>("select(2, pcall(function() return UIRoot.instance.eventSystem end))")
                  .find("UIRoot.eventSystem"),
              std::string::npos);
}

// Script functions stand in for the window manager's callbacks: the inform window's confirm runs the
// script's function, and a window opened by a script gets its parameters and its open callback.
TEST_F(WindowManagerScriptsTest, ScriptFunctionsServeAsTheWindowManagersCallbacks) {
    // The variables confirmed and opened are globals on purpose: the callbacks write them, and
    // eval() reads them later from another script. One callback travels as a field of the
    // parameter table, the other as the last argument.
    std::ofstream(folder.path() / "lua" / "Calls.lua.bytes") << R"(
        confirmed = 0
        opened = ""
        function Inform()
            UIManager.UIMShowInformWindow({informtext = "Sure?", btntext = "OK", uiOrder = 1,
                                           Method = function() confirmed = confirmed + 1 end})
        end
        function Open()
            UIManager.UIMShowWindow("InformWindow", {informtext = "Again", btntext = "OK"}, 2, 0, false, 0,
                                    function(go) opened = go.name end)
        end)";
    lua->DoFile("Calls");
    lua->CallFunctionP("Inform");
    frame();
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    auto* inform = go->GetComponent<InformWindow>();
    ASSERT_TRUE(inform && inform->defaultBtn);
    EXPECT_EQ(inform->InformText->text(), "Sure?");
    // Checked before the click as well, so that the 1 afterwards can come just from the button and
    // not from opening the window.
    EXPECT_EQ(eval<int>("confirmed"), 0);
    EXPECT_TRUE(engine::ui::click(*inform->defaultBtn));
    EXPECT_EQ(eval<int>("confirmed"), 1);
    frame();
    lua->CallFunctionP("Open");
    frame();
    // The variable started as an empty text, so the name shows that the callback ran and was given
    // the opened object.
    EXPECT_EQ(eval<std::string>("opened"), "InformWindow");
    EXPECT_FALSE(eval<bool>("(pcall(UIManager.UIMShowInformWindow, 5))")) << "a table is expected";
}

// An engine component, so that a script can be given it as an object, and a property listener at
// the same time. It keeps the values in the order they arrive.
struct HeardBind : engine::Component, PropertyBindCacheMgr::IPropertyBind {
    void iOnValueChanged(const engine::Argument& value) override { heard.push_back(value); }
    std::vector<engine::Argument> heard;
};

// Scripts push, read and clear the property cache and register a component for a key.
TEST_F(WindowManagerScriptsTest, ScriptsReachThePropertyCache) {
    EXPECT_EQ(
        eval<int>(
            "(function() PropertyBindCacheMgr.Push('n', 5) return PropertyBindCacheMgr.GetObj('n') end)()"),
        5);
    EXPECT_EQ(
        eval<std::string>(
            "(function() PropertyBindCacheMgr.Push('t', 'x') return PropertyBindCacheMgr.GetObj('t') end)()"),
        "x");
    // Clear takes out one key: 'n' reads as nil afterwards, while 't' stays until the ClearAll at
    // the end.
    EXPECT_TRUE(eval<bool>(
        "(function() PropertyBindCacheMgr.Clear('n') return PropertyBindCacheMgr.GetObj('n') == nil end)()"));
    auto* bind = engine::GameObject::Create("Bound")->AddComponent<HeardBind>();
    // The value true is pushed while the component is registered and false after it has been taken
    // off, so exactly one value, true, must have been heard.
    lua->CallFunctionP("PropertyBindCacheMgr.Register", "k", static_cast<engine::Object*>(bind));
    PropertyBindCacheMgr::Push("k", engine::Argument(true));
    lua->CallFunctionP("PropertyBindCacheMgr.UnRegister", "k", static_cast<engine::Object*>(bind));
    PropertyBindCacheMgr::Push("k", engine::Argument(false));
    ASSERT_EQ(bind->heard.size(), 1u);
    EXPECT_EQ(std::get<bool>(bind->heard[0]), true);
    // A number where a component belongs raises a script error, which pcall turns into false.
    EXPECT_FALSE(eval<bool>("(pcall(PropertyBindCacheMgr.Register, 'k', 3))")) << "not a bound component";
    lua->CallFunctionP("PropertyBindCacheMgr.ClearAll");
    EXPECT_TRUE(eval<bool>("PropertyBindCacheMgr.GetObj('t') == nil"));
}

// Scripts set and read the notice marks, a group's with its first key that is on.
TEST_F(WindowManagerScriptsTest, ScriptsSetAndReadTheNoticeMarks) {
    // The first key of the group is off and the second on, so a group lookup that merely returned
    // its first key would be caught.
    lua->CallFunctionP("UINoticePoint.NoticeMapUpdate", "scriptnotice_a", false, "scriptgroup");
    lua->CallFunctionP("UINoticePoint.NoticeMapUpdate", "scriptnotice_b", true, "scriptgroup");
    EXPECT_TRUE(UINoticePoint::GetNoticeState("scriptnotice_b"));
    EXPECT_FALSE(eval<bool>("UINoticePoint.GetNoticeState('scriptnotice_a')"));
    // The group call returns two values, the state and the key that is on; select(2, ...) takes
    // the key.
    EXPECT_EQ(eval<std::string>("select(2, UINoticePoint.GetGroupNoticeState('scriptgroup'))"),
              "scriptnotice_b");
    // With its one lit key switched off, the group as a whole reads as off.
    lua->CallFunctionP("UINoticePoint.NoticeMapUpdate", "scriptnotice_b", false, "scriptgroup");
    EXPECT_FALSE(eval<bool>("UINoticePoint.GetGroupNoticeState('scriptgroup')"));
}

TEST_F(WindowManagerScriptsTest, AWindowsMaskAndShowingReachScripts) {
    // The window is put together by hand instead of from a prefab, so its mask and colour have to
    // be set before the script is called.
    auto* go = engine::GameObject::Create("Probe");
    auto* window = go->AddComponent<Window>();
    auto* mask = engine::GameObject::Create("Mask")->AddComponent<engine::ui::Image>();
    window->WindowMask = mask;
    window->MaskColor = {0, 0, 0, 0.5f};
    std::ofstream(folder.path() / "lua" / "Mask.lua.bytes")
        << "function Mask(w, on) w:toggleWindowMaskSpriteAlpha(on) end";
    lua->DoFile("Mask");
    lua->CallFunctionP("Mask", static_cast<engine::Object*>(window), false);
    // Switching off brings the image's alpha to 0; switching on brings it to 0.5, the alpha in
    // MaskColor.
    EXPECT_FLOAT_EQ(mask->color().a, 0.0f);
    lua->CallFunctionP("Mask", static_cast<engine::Object*>(window), true);
    EXPECT_FLOAT_EQ(mask->color().a, 0.5f);
}

TEST_F(WindowManagerScriptsTest, ScriptsCullUiGraphicsAndLookTextsUpThroughTheHelpers) {
    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::ui::Image>();
    // The script passes the game object and not the image; the flag has to arrive at the image on
    // it.
    lua->CallFunctionP("TankUtils.tkuSetCanvasRenderCull", static_cast<engine::Object*>(image->gameObject()),
                       true);
    EXPECT_TRUE(image->cull());
    // A key without a text comes back unchanged, so a missing translation shows as its key.
    EXPECT_EQ(eval<std::string>("Localization.Get('no_such_key')"), "no_such_key");
    EXPECT_FALSE(eval<bool>("(pcall(TankUtils.tkuSetCanvasRenderCull))")) << "an argument is missing";

    // The value is JSON text, hence the escaped quotes: it is a JSON string, and the getter
    // returns it without them.
    lua->CallFunctionP("ClientConfig.AddConfig", "loginserver", "\"10.1.2.3:4\"");
    EXPECT_EQ(eval<std::string>("ClientConfig.GetLoginServer()"), "10.1.2.3:4");
    lua->CallFunctionP("ClientConfig.ConfigClean");
    // After a clean the login server reads as an empty text, whereas the assets address reads as
    // nil.
    EXPECT_EQ(eval<std::string>("ClientConfig.GetLoginServer()"), "");
    EXPECT_TRUE(eval<bool>("ClientConfig.GetAssetsUrl() == nil"));
    // Here the JSON maps a region to a list of servers. Each entry is split at the colon into
    // address and port, which the script joins again; with one server listed, a random choice has
    // one outcome.
    lua->CallFunctionP("ClientConfig.AddConfig", "regions", R"({"eu": ["10.0.0.9:7005"]})");
    EXPECT_EQ(eval<std::string>("ClientConfig.GetRandomServer()[1].address .. ':' .. "
                                "ClientConfig.GetRandomServer()[1].port"),
              "10.0.0.9:7005");
    // ClientConfig is static and outlives the world, so the region entry is removed again.
    lua->CallFunctionP("ClientConfig.ConfigClean");
    EXPECT_FALSE(eval<bool>("TimerManager.tmmTimerActiveState(77, true)")) << "no such timer to resume";
    // An empty table is no usable timer; the error has to name the function that refused it.
    EXPECT_NE(eval<std::string>("select(2, pcall(TimerManager.tmmPushTimer, {}))")
                  .find("TimerManager.tmmPushTimer"),
              std::string::npos);
}

// Each script expression against the text it must give (errors give "error: " and their message).
TEST_F(WindowManagerScriptsTest, ScriptsReachTheCoreClassesSettingsAndAnyWindowsBase) {
    auto* window = engine::GameObject::Create("ProbeWindow")->AddComponent<Window>();
    // Serves as c in the cases below, which drive its pooling calls objInit, objEnable and
    // objDisable. The window w is no such object, and the last case expects ObjectCache.objInit to
    // refuse it.
    auto* cache = engine::GameObject::Create("Pooled")->AddComponent<CostNotice>();
    // The case's text is compiled with w and c as locals, filled from the arguments that pcall
    // passes on. If it does not compile, load returns nil and the call of nil becomes the error
    // text, so a typing mistake in a case shows up as a mismatch.
    std::ofstream(folder.path() / "lua" / "Probe.lua.bytes")
        << "function Probe(w, c, code) local ok, v = pcall(load('local w, c = ...; return ' .. code), w, c) "
           "if ok then return tostring(v) end return 'error: ' .. tostring(v) end";
    lua->DoFile("Probe");
    // The cases run in order on the same two objects and the same settings, and later ones build
    // on earlier ones: w.state goes from 1 to 0 by open and to 2 by justHidden, and roomConfig is
    // set in one case and read in the next. Whole floats print with a fraction in Lua, so the 4
    // put into roomConfig comes back as "4.0", while integers print bare.
    const std::pair<std::string, std::string> cases[] = {
        {"GameEvents.EVT_BATTLE_KILL", std::to_string(static_cast<int>(GameEvents::EVT_BATTLE_KILL))},
        {"GameEvents.IntToEnum(GameEvents.EVT_MOD_CAPTURE_AREA_UPDATE)", std::to_string(GameEventsCount - 1)},
        {"GameEvents.IntToEnum(100000) ~= nil", "error: no member 100000"},
        {"ClientConfig.DATA_GAME_CONFIG_FILE", "conf.json"},
        {"ClientConfig.LAYER_MASK_PLAYER", "-517"},
        {"ClientConfig.TNK_PPT_DIVISORS_SPEED", "36.0"},
        {"ClientConfig.PPF_ADDRESS_POSITION_EXIST", "PPF_ADDRESS_POSITION_EXIST"},
        {"#ClientConfig.ITM_TYPE_EQUIPS > 0", "true"},
        {"ClientConfig.GetLoginServer ~= nil", "true"},
        {"SettingUtil.PPF_CHAT_RULE", "ChatRule"},
        {"(function() SettingUtil.lockRectValue = 3.5 return SettingUtil.getLockRectValue() end)()", "3.5"},
        {"(function() SettingUtil.roomConfig = {tank_destroy_time = 4} return SettingUtil.getRoomConfig("
         "'tank_destroy_time') end)()",
         "4.0"},
        {"SettingUtil.roomConfig.tank_destroy_time", "4.0"},
        {"(function() SettingUtil.setScopeLeftHand(true) return SettingUtil.isScopeLeftHand() end)()",
         "true"},
        {"(function() SettingUtil.setAutoLoginType(2) return SettingUtil.autoLoginType() end)()", "2"},
        {"SettingUtil.setAutoLoginType(99)", "error: argument #1: no login type 99"},
        {"SettingUtil.Login()", "error: argument #1: text expected"},
        {"w.state", "1"},
        {"(function() w:open() return w.state end)()", "0"},
        {"w.windowName", "ProbeWindow"},
        {"(function() w.windowName = 'Renamed' return w.windowName end)()", "Renamed"},
        {"(function() w.noSuchField = 1 end)()", "error: no settable member noSuchField"},
        {"(function() w:justHidden(nil) return w.state end)()", "2"},
        {"(function() w.WindowTween = 2 w.CloseAll = true return w.WindowTween end)()", "2"},
        {"(function() w.WindowTween = 7 end)()", "error: argument #2: no tween type 7"},
        {"Window.DefaultMaskColor.a", "0.5"},
        {"(function() w.MaskColor = {a = 0.25} return w.MaskColor.a end)()", "0.25"},
        {"w:onCancelTriggerFunc()", "true"},
        {"(function() c:objInit('coin') c:objEnable() return c.objKey .. tostring(c.isUsing) end)()",
         "cointrue"},
        {"(function() c:objDisable(nil) return c.isUsing end)()", "false"},
        {"c.mTrans == c.transform", "true"},
        {"ObjectCache.objInit(w, 'x')", "error: argument #1: a live object expected"},
    };
    for (const auto& [code, expected] : cases) {
        auto got = lua->CallFunctionPRet<std::string>("Probe", static_cast<engine::Object*>(window),
                                                      static_cast<engine::Object*>(cache), code);
        // The first 7 characters, "error: ", mark the case and are cut off. The rest need only
        // occur in the result, since Lua may put the script's position in front of a message;
        // ordinary results must match exactly.
        if (expected.starts_with("error: "))
            EXPECT_NE(got.find(expected.substr(7)), std::string::npos) << code << " gave " << got;
        else
            EXPECT_EQ(got, expected) << code;
    }
    // Reads on the C++ side what the cases wrote. CloseAll was set in the same case as
    // WindowTween, and the alpha of 0.25 came from a table that gave no other channel.
    EXPECT_TRUE(window->CloseAll);
    EXPECT_FLOAT_EQ(window->MaskColor.a, 0.25f);
    EXPECT_EQ(SettingUtil::roomConfig.at("tank_destroy_time"), 4.0f);
    // The settings are static, so what the cases changed is put back for the tests that follow.
    SettingUtil::resetTuning();
    SettingUtil::setScopeLeftHand(false);
    SettingUtil::setAutoLoginType(AutoLoginType::ALT_NONE);
}

TEST_F(WindowManagerScriptsTest, ScriptsReachTheBattleClassesAndAnAbsentOneNamesTheMember) {
    // Arguments left out take defaults, so RMKillMsg.New(7) has revenge false. LockData joins its
    // first and third arguments into "42_3". The long protocol case gathers the names of absent
    // message tables into one text: an empty text passes, and a failure lists what is absent.
    const std::pair<std::string, std::string> cases[] = {
        {"(function() TurManger.isTuring = true return TurManger.instance.isTuring end)()", "true"},
        {"RMKillMsg.New(7, 1, 8, 0, 0, true, 5, 6, 0, 'tk1', 2).equipno", "tk1"},
        {"RMKillMsg.New(7).revenge", "false"},
        {"UIJoystick.OPType.OPT_FREE", "1"},
        {"LockData.New(42, nil, '3').lockId .. tostring(LockData.New(42, nil, '3').usePos)", "42_3true"},
        {"DamageDirHelper.arrowAngle({x = 0, y = 0, z = 1}, {x = 0, y = 0, z = 1})", "0.0"},
        {"ParticleManager.ptmGetParticleObj(12345)", "nil"},
        {"ParticleManager.ptmAttach('fx', true, nil)",
         "error: ParticleManager.ptmAttach with an effect owner"},
        {"TutorialScene.instance", "nil"},
        {"SysNoviceTaskTool.instance", "nil"},
        {"type(SysNoviceTask_Evt.ClickMethod)", "function"},
        {"TurManger.instance:GetCurTutorialID()", "1"},
        {"(function() local p, missing = com.qv.server.app.vandroket.protocol, '' "
         "for _, n in ipairs({'User', 'Item', 'Equip', 'EquipPart', 'Accessory', 'MainAttr', 'ExtrasAttr', "
         "'Chest', 'Quest', 'Active', 'ClientActive', 'QueueUser', 'InviteTeamNotice', 'PKInvitePKNotice', "
         "'RoomUser', 'RoomTank', 'RoomBuilding', 'RoomTrigger', 'RoomReward', 'RoomVector3f', 'Legion', "
         "'LegionMember', 'Ulegion'}) do if type(p[n]) ~= 'table' then missing = missing .. n .. ' ' end end "
         "if type(p.Item.ItemBuff) ~= 'table' then missing = missing .. 'Item.ItemBuff ' end "
         "if type(p.Equip.EquipBuff) ~= 'table' then missing = missing .. 'Equip.EquipBuff' end "
         "return missing end)()",
         ""},
    };
    // A simpler Probe than in the test before, since these cases need no objects: it takes just
    // the code and returns its value or error as text.
    std::ofstream(folder.path() / "lua" / "Probe.lua.bytes")
        << "function Probe(code) local ok, v = pcall(load('return ' .. code)) "
           "if ok then return tostring(v) end return 'error: ' .. tostring(v) end";
    lua->DoFile("Probe");
    for (const auto& [code, expected] : cases) {
        auto got = lua->CallFunctionPRet<std::string>("Probe", code);
        if (expected.starts_with("error: "))
            EXPECT_NE(got.find(expected.substr(7)), std::string::npos) << code << " gave " << got;
        else
            EXPECT_EQ(got, expected) << code;
    }
    // The first case set the flag through the class and read it through the instance; here C++
    // sees the same value. The instance outlives the test, so the flag is switched off again.
    EXPECT_TRUE(TurManger::instance().isTuring);
    TurManger::instance().isTuring = false;
}

}  // namespace
}  // namespace game
