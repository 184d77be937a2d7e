/*
 * Runs an item panel and the script access to UI elements against a live Lua state. The fixture
 * writes the Lua text to a folder, starts the manager on it and replaces the template loader with
 * one that records its requests. Control then goes from C++ into a small Lua function, back into
 * the C++ component, and out again through Lua globals such as Shown, Done and Got. A test
 * therefore makes its call, runs a frame where the result is deferred, and evaluates a Lua
 * expression to read the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ListWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "resources/TemplateLibrary.h"
#include "ui/ItemPanel.h"
#include "ui/UIComponentHelper.h"

namespace game {
namespace {

// Script list items ("RowItem" controllers note what they show) and the calls the tests make.
constexpr const char* kScript = R"(
Shown = {}
Done = 0
RowItem = {}
function RowItem.New(go, tr, part)
    local t = setmetatable({go = go}, {__index = RowItem})
    part:SetLuaTable(t)
end
function RowItem:itemRefresh(v) Shown[#Shown + 1] = self.go.name .. "=" .. tostring(v) end
function Fill(panel, data)
    panel:itpLuaRefreshItem(data, "UI_Items", "RowItem", function() Done = Done + 1 end, -1, false, false)
end
function Collect(helper)
    local t = {components = {}, objects = {}}
    helper:getAllDataForLua(t, function(got) Got = got end)
    Title = helper:getText("title")
    Missing = helper:getText("missing")
    WrongType = pcall(helper.getImage, helper, "title")
end
function PanelRange(panel) return panel.curTopIdx .. ".." .. panel.curLastIdx end
function KeepImp(panel) Imp = {} panel.luaImp = Imp return panel.luaImp == Imp end
function HelperTitle(part)
    local helpers = part.uiElementHelper
    return helpers[1]:getText("title").gameObject.name .. (helpers[2] == nil and ", none" or "")
end
function ElementNames(part)
    local names = {}
    for i, e in ipairs(part.uiElements) do names[i] = e.name .. ":" .. e.go.name end
    return table.concat(names, ",") .. "|" .. ProperyCacheConfig.PLAYER_BATTLE_POINT
end
function CollectInto(helper) return (pcall(helper.getAllDataForLua, helper, {components = {}}, nil)) end
)";

// Each test starts with the script text already loaded, so its functions and globals can be called
// at once.
class ScriptComponentsTest : public ListWorld {
protected:
    void SetUp() override {
        ListWorld::SetUp();
        std::filesystem::create_directories(folder / "lua");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Require reads it.
        std::ofstream(folder / "lua" / "TestMain.lua.bytes") << kScript;
        lua = world->createObject("Managers")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->InitStart({"lua"});
        lua->Require("TestMain");
        // The script item's template; loads answer at once and are counted.
        templ = world->createObject("RowItem", nullptr, false);
        // The class name selects the Lua table whose New gets the item. New attaches an instance
        // through SetLuaTable, and itemRefresh is then found on RowItem through __index.
        templ->AddComponent<LuaUICacheObject>()->LuaControllerClass = "RowItem";
        // The second template shares the controller, so Shown records both kinds of row in the
        // same form.
        wide = world->createObject("WideRow", nullptr, false);
        wide->AddComponent<LuaUICacheObject>()->LuaControllerClass = "RowItem";
        // The callback runs before the loader returns, so a fill gets its template within the same
        // call. An unknown asset is answered with null.
        TemplateLibrary::current().loader = [this](const std::string& bundle, const std::string& asset,
                                                   TemplateCallback done) {
            loads.push_back(bundle + "/" + asset);
            done(asset == "RowItem" ? templ : asset == "WideRow" ? wide : nullptr);
        };
    }
    void TearDown() override {
        // The registry is static and would keep the pointer after this test, so the entry goes
        // before the base class takes the world down.
        ManagerRegistry::Remove(LuaManager::kName);
        ListWorld::TearDown();
    }
    // Evaluates a Lua expression by writing it into a function Eval, running that file and calling
    // the function. For "Done" the file reads "function Eval() return Done end". Each call
    // overwrites both the file and the global function, so the file has to be executed again every
    // time.
    template <class T>
    T global(const std::string& expression) {
        std::ofstream(folder / "lua" / "Eval.lua.bytes") << "function Eval() return " << expression << " end";
        lua->DoFile("Eval");
        return lua->CallFunctionPRet<T>("Eval");
    }

    LuaManager* lua = nullptr;
    engine::GameObject* templ = nullptr;
    engine::GameObject* wide = nullptr;
    std::vector<std::string> loads;
};

TEST_F(ScriptComponentsTest, AScriptFillsAListWithItsTableAndHearsOfTheEndOnce) {
    auto* panel = world->createObject("Content")->AddComponent<ItemPanel>();
    // The data table is built in Lua, and Shown is emptied first so that the later check sees the
    // rows of this fill alone.
    std::ofstream(folder / "lua" / "Fill3.lua.bytes")
        << "function Fill3(panel) Shown = {} Fill(panel, {\"a\", \"b\", \"c\"}) end";
    lua->DoFile("Fill3");
    lua->CallFunctionP("Fill3", LuaValue(panel));
    // The rows are refreshed within the call, before a frame has run. Item names count from 0
    // while the Lua array counts from 1, so item&0 shows element 1, "a".
    EXPECT_EQ(global<std::string>("table.concat(Shown, ',')"), "item&0=a,item&1=b,item&2=c");
    EXPECT_EQ(global<int>("Done"), 0);  // completion comes at the end of the frame
    frame();
    EXPECT_EQ(global<int>("Done"), 1);
    // The index of the last item, not the count: three rows give 2.
    EXPECT_EQ(panel->curLastIdx, 2);
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("PanelRange", LuaValue(panel)), "0..2");
    // Lua compares tables by identity, so true means the script gets back the very table it
    // stored.
    EXPECT_TRUE(lua->CallFunctionPRet<bool>("KeepImp", LuaValue(panel)));
    EXPECT_EQ(loads, (std::vector<std::string>{"ui_items/RowItem"}));  // lower-cased, loaded once
    // The remembered template serves the next fill, which reuses the shown items.
    auto* first = panel->itemList.at(0).get();
    std::ofstream(folder / "lua" / "Fill2.lua.bytes")
        << "function Fill2(panel) Shown = {} Fill(panel, {\"x\", \"y\"}) end";
    lua->DoFile("Fill2");
    // Two rows now replace three, so one shown item is left over and has to leave the content.
    lua->CallFunctionP("Fill2", LuaValue(panel));
    frame();
    EXPECT_EQ(global<std::string>("table.concat(Shown, ',')"), "item&0=x,item&1=y");
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(panel->itemList.at(0).get(), first);
    EXPECT_EQ(panel->transform()->childCount(), 2);
    // Done adds up over the fills: one completion for each of the two.
    EXPECT_EQ(global<int>("Done"), 2);
    // Another template: the shown items go back to the pool before the new ones are made.
    std::ofstream(folder / "lua" / "FillWide.lua.bytes")
        << "function FillWide(panel) Shown = {} panel:itpLuaRefreshItem({\"w\"}, \"\", \"WideRow\", nil) end";
    lua->DoFile("FillWide");
    // This call passes a nil completion and leaves out the trailing arguments.
    lua->CallFunctionP("FillWide", LuaValue(panel));
    frame();
    EXPECT_EQ(global<std::string>("table.concat(Shown, ',')"), "item&0=w");
    ASSERT_EQ(panel->itemList.size(), 1u);
    EXPECT_NE(panel->itemList.at(0).get(), first);
    EXPECT_EQ(panel->transform()->childCount(), 1);
    panel->itmClean();
    // An empty list has -1 for both ends of its range.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("PanelRange", LuaValue(panel)), "-1..-1");
}

TEST_F(ScriptComponentsTest, AStoppedScriptFillNeverRunsOnceItsTemplateArrives) {
    std::vector<TemplateCallback> held;
    // This replaces the fixture's immediate loader and only stores the callback, so the test
    // decides when the template arrives. The list is a local captured by reference, so the loader
    // is usable only while this test body runs.
    TemplateLibrary::current().loader = [&](const std::string&, const std::string&, TemplateCallback done) {
        held.push_back(std::move(done));
    };
    auto* panel = world->createObject("Content")->AddComponent<ItemPanel>();
    std::ofstream(folder / "lua" / "FillOne.lua.bytes") << "function FillOne(panel) Fill(panel, {\"a\"}) end";
    lua->DoFile("FillOne");
    lua->CallFunctionP("FillOne", LuaValue(panel));
    // The stop falls between the request and its answer, the one moment when the fill has nothing
    // on screen to cancel.
    panel->itpRefreshStop();
    ASSERT_EQ(held.size(), 1u);
    // A valid template arriving late must make no item and report no completion, even after a
    // frame.
    held[0](templ);
    frame();
    EXPECT_EQ(panel->transform()->childCount(), 0);
    EXPECT_EQ(global<int>("Done"), 0);
}

TEST_F(ScriptComponentsTest, TheElementHelperHandsItsNamedElementsToScripts) {
    auto* go = world->createObject("Window");
    auto* helper = go->AddComponent<UIComponentHelper>();
    auto* title = world->createObject("Title", go->transform())->AddComponent<engine::ui::Text>();
    auto* stale = world->createObject("Stale", go->transform())->AddComponent<engine::ui::Text>();
    auto* icon = world->createObject("Icon", go->transform());
    helper->isLoadDataInStart = true;
    // "title" appears twice with the live text last, and "gone" shares the stale text. Destroying
    // that one object later therefore empties "gone" and leaves "title" intact.
    helper->ui_components = {{"title", 0, stale}, {"title", 0, title}, {"gone", 0, stale}};
    helper->ui_objects = {{"icon", 1, icon}};
    frame();
    EXPECT_EQ(helper->getText("title"), title);  // a repeated id keeps its last entry
    // A known id of another type throws, whereas a destroyed element gives null and an unknown id
    // gives nil in Lua.
    EXPECT_THROW(helper->getImage("title"), InvalidOperationError);
    engine::Object::Destroy(stale->gameObject());
    frame();
    EXPECT_EQ(helper->getText("gone"), nullptr);
    // Collect hands over a table with both sub-tables ready; the helper fills them by id and
    // passes the table to the callback, which keeps it in Got.
    lua->CallFunctionP("Collect", LuaValue(helper));
    EXPECT_EQ(global<std::string>("Got.components.title.gameObject.name"), "Title");
    EXPECT_EQ(global<std::string>("Got.objects.icon.name"), "Icon");
    EXPECT_EQ(global<std::string>("Title.gameObject.name"), "Title");
    EXPECT_TRUE(global<bool>("Missing == nil"));
    // WrongType holds the first result of pcall, so false means the C++ exception reached the
    // script as an error it can catch.
    EXPECT_FALSE(global<bool>("WrongType"));
    // Both sub-tables are required.
    EXPECT_FALSE(lua->CallFunctionPRet<bool>("CollectInto", LuaValue(helper)));
    // A script part finds the helpers its template names.
    auto* part = world->createObject("Part")->AddComponent<LuaCommonUI>();
    // The second object has no helper component, so its place reads as nil. Lua sees the first
    // entry at index 1.
    part->uiElementHelper = {engine::Ref<engine::GameObject>(go), engine::Ref<engine::GameObject>(icon)};
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("HelperTitle", LuaValue(part)), "Title, none");
    // Its elements and the property keys are fields the scripts read.
    part->uiElements = UIElementInfo::build(
        {"title", "icon"}, {engine::Ref<engine::GameObject>(go), engine::Ref<engine::GameObject>(icon)});
    // Names and objects are paired by position, which gives "title:Window,icon:Icon", and the
    // property key follows the bar.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("ElementNames", LuaValue(part)),
              "title:" + go->name() + ",icon:Icon|player_battle_point");
}

}  // namespace
}  // namespace game
