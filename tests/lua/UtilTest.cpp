/*
 * Tests of the bridge between C++ and Lua: calls from C++ into script functions, the utilities
 * that scripts call in C++, and the element pool and record tables beside them. Most cases load a
 * script with start(), act through Util or through eval, then read the outcome back, often from
 * the global Got that the script functions fill. What a script needs, such as files or sprite
 * folders, is put in place before start(). The logging switch outlives a test, so a case that
 * turns it on turns it off again.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/Logger.h"
#include "engine/Debug.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "lua/CsCallLua.h"
#include "lua/InputFieldChangeCallLua.h"
#include "lua/LuaFixture.h"
#include "lua/ObjectPool.h"
#include "lua/Util.h"
#include "protocol/account_items/item.h"

namespace game {
namespace {

using UtilCalls = LuaTest;

// Args counts with select('#'), which includes trailing nils, so Got shows exactly how many
// arguments arrived. Hook sits behind __index, so only a lookup that honours metatables finds it.
// Ask and Global take a single parameter: a table passed ahead of it would land in x and make them
// return false.
const char* kArgs = R"(
    function Args(...) local n = select('#', ...); local t = {...}
      local out = {} for i = 1, n do out[i] = tostring(t[i]) end return table.concat(out, ",") end
    function Record(...) Got = Args(...) end
    Controller = setmetatable({ name = "ctl" }, { __index = { Hook = function(self, ...) Got = self.name .. ":" .. Args(...) end } })
    function Controller.Ask(x) return x == 1 end
    function Global(x) return x == 2 end
    function Numbers() return { 3, 1, 2 } end
    function Nothing() return nil end
    function MakeController() return Controller end
    function MakeStrict() return setmetatable({}, { __index = function(_, k) error("no member " .. k) end }) end)";

TEST_F(UtilCalls, ByNameTheArgumentsRunToTheLastNonNullOne) {
    start(kArgs);
    const struct {
        LuaValue a1, a2, a3;
        const char* got;
    } cases[] = {
        {nullptr, nullptr, "x", "nil,nil,x"},
        {"x", nullptr, nullptr, "x"},
        {nullptr, nullptr, nullptr, ""},
        {1, false, 2.5, "1,false,2.5"},
    };
    // Nulls after the last real argument are cut and earlier ones stay as nil: ("x", null, null)
    // arrives as one argument, (null, null, "x") as three. false is a value, not a null, so it
    // keeps its place.
    for (const auto& c : cases) {
        Util::CallMethodP("Record", c.a1, c.a2, c.a3);
        EXPECT_EQ(eval<std::string>("Got"), c.got);
    }
}

TEST_F(UtilCalls, TableMethodsPassTheTableFirstAndWarnWhenMissing) {
    start(kArgs);
    auto controller = Util::CallMethodPRetLuaTablle("MakeController");
    ASSERT_TRUE(controller);
    // "ctl" can only come from self.name, which shows that the table went in first. The null stays
    // because "y" follows it.
    Util::CallMethodP(controller, "Hook", nullptr, "y");
    EXPECT_EQ(eval<std::string>("Got"), "ctl:nil,y");

    Logger::logEnable = true;
    engine::LogCapture log;
    Util::CallMethodP(controller, "Absent");
    EXPECT_TRUE(log.contains("[BUG]Lua miss function: Absent"));
    std::shared_ptr<LuaTable> none;
    Util::CallMethodP(none, "Hook");
    EXPECT_TRUE(log.contains("CallMethodP table is empty "));
    // Failed calls return the zero value of the result type, false here and 0 below, so a caller
    // can't tell them from a function that returned that value.
    EXPECT_FALSE(Util::CallMethodPRetBool(controller, "Missing", 1));
    EXPECT_TRUE(log.contains("Lua miss function: Missing"));
    EXPECT_EQ(Util::CallMethodPRet<int>(none, "Hook"), 0);
    EXPECT_TRUE(log.contains("CallMethodPRet table is empty "));
    Logger::logEnable = false;

    auto strict = Util::CallMethodPRetLuaTablle("MakeStrict");
    // logEnable is already false here, so a script error must reach the log whatever the switch
    // says.
    engine::LogCapture strictLog;
    Util::CallMethodP(strict, "Hook");  // its __index raises: logged, and the process goes on
    EXPECT_TRUE(strictLog.contains("no member Hook"));

    // Unlike CallMethodP, the calls that return a value use the table only to find the function:
    // Ask gets 1 as x.
    EXPECT_TRUE(Util::CallMethodPRetBool(controller, "Ask", 1));  // the table is not passed
    // With a null table the function is looked up among the globals.
    EXPECT_TRUE(Util::CallMethodPRetBool(nullptr, "Global", 2));
    Util::SafeRelease(controller);
    EXPECT_EQ(controller, nullptr);
}

TEST_F(UtilCalls, ListResults) {
    start(kArgs);
    EXPECT_EQ(Util::CallMethodPRetList<int>("Numbers"), (std::vector<int>{3, 1, 2}));
    // A nil result becomes an empty list, but a null array from CallMethodPRetArray, so callers of
    // the latter must check before they dereference.
    EXPECT_TRUE(Util::CallMethodPRetList<int>("Nothing").empty());
    EXPECT_FALSE(Util::CallMethodPRetArray<int>("Nothing"));
    EXPECT_EQ(Util::CallMethodPRetArray<long>("Numbers")->size(), 3u);
}

TEST_F(UtilCalls, WithoutARegisteredManagerNothingRuns) {
    start(kArgs);
    // The script is loaded first, so Global(2) would return true if it ran. The false below
    // therefore comes from the absent manager, not from an absent function.
    ManagerRegistry::Remove(LuaManager::kName);
    EXPECT_FALSE(Util::CallMethodPRetBool(nullptr, "Global", 2));
    EXPECT_FALSE(Util::CallMethod("Controller", "Ask", {1}));
    EXPECT_TRUE(Util::CallMethodPRetList<int>("Numbers").empty());
}

TEST_F(UtilCalls, ScriptUtilities) {
    start();
    EXPECT_TRUE(eval<bool>("Ostrevel.Util.Float(1.236) == 1.24"));
    // The id is what follows the last underscore, and the whole text when there is none.
    EXPECT_EQ(eval<std::string>("Ostrevel.Util.Uid('tank_12_34')"), "34");
    EXPECT_EQ(eval<std::string>("Ostrevel.Util.Uid('plain')"), "plain");
    EXPECT_EQ(eval<int>("Ostrevel.Util.Int(2.5)"), 2);  // a midpoint goes to the even number
    EXPECT_EQ(eval<int>("Ostrevel.Util.Int('17')"), 17);
    EXPECT_EQ(eval<std::int64_t>("Ostrevel.Util.Long(3.5)"), 4);
    EXPECT_EQ(eval<std::string>("Ostrevel.Util.md5('abc')"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(eval<std::int64_t>("Ostrevel.Util.GetTime()"), engine::Clock::main().utcMilliseconds());
    // The upper bound is excluded, so 3 is the only possible draw and the check doesn't depend on
    // chance.
    EXPECT_TRUE(eval<bool>("(function() local r = Ostrevel.Util.Random(3, 4) return r == 3 end)()"));
    EXPECT_FALSE(eval<bool>("pcall(Ostrevel.Util.Int, 'x')"));
    // 3e10 lies beyond the 32-bit maximum of 2147483647 and raises an error instead of wrapping.
    EXPECT_FALSE(eval<bool>("pcall(Ostrevel.Util.Int, 3e10)"));
    // 2.125 has an exact binary form, so it is a true midpoint between 2.12 and 2.13.
    EXPECT_FLOAT_EQ(Util::Float(LuaValue(2.125)), 2.12f);  // an exact midpoint goes to the even digit
}

// The core's and the scripts' ClearMemory free the pictures nothing uses any more.
TEST_F(UtilCalls, ClearMemoryFreesTheAssetsNothingUses) {
    ASSERT_TRUE(engine::ui::Bitmap(4, 4).writePng(assets.str() + "/icon.png"));
    auto& sprites = engine::ui::SpriteLibrary::of(*world);
    sprites.addFolder(assets.str());
    start();
    for (const char* clear : {"core", "script"}) {
        // Looking the sprite up loads it, and the returned pointer isn't kept, so nothing uses the
        // picture when memory is cleared. The second round has to load it afresh.
        ASSERT_NE(sprites.sprite("icon"), nullptr) << clear;
        ASSERT_TRUE(sprites.holds("icon"));
        if (clear == std::string("core"))
            Util::ClearMemory();
        else
            eval<bool>("Ostrevel.Util.ClearMemory() == nil");
        EXPECT_FALSE(sprites.holds("icon")) << clear;
    }
}

TEST_F(UtilCalls, FilesAreReadOnlyInsideTheApplicationsFolders) {
    assets.write("persistent/note.txt", "hello");
    // This resolves to a file beside the assets folder, although its path begins inside. The file
    // exists, so the nil expected below means a refusal, not a missing file.
    assets.write("persistent/../../outside.txt", "secret");
    start();
    const std::string inside = (assets.path() / "persistent/note.txt").string();
    engine::LogCapture log;
    EXPECT_EQ(eval<std::string>("Ostrevel.Util.GetFileText('" + inside + "')"), "hello");
    EXPECT_EQ(eval<std::string>("Ostrevel.Util.md5file('" + inside + "')"),
              "5d41402abc4b2a76b9719d911017c592");
    EXPECT_TRUE(eval<bool>("Ostrevel.Util.GetFileText('../../etc/passwd') == nil"));
    EXPECT_TRUE(log.contains("GetFileText refused: ../../etc/passwd"));
    const std::string escape = (assets.path() / "persistent/../../outside.txt").string();
    EXPECT_TRUE(eval<bool>("Ostrevel.Util.GetFileText('" + escape + "') == nil"));
    EXPECT_THROW(Util::md5file("/etc/passwd"), ScriptError);
    // Resolved as a whole, this path climbs from /etc/passwd to the root and down to the permitted
    // note. Read as a C string it ends at the null byte and names /etc/passwd, so the two readings
    // must not be mixed.
    const std::string cut =
        "/etc/passwd" + std::string(1, '\0') + "/../.." + assets.str() + "/persistent/note.txt";
    EXPECT_FALSE(Util::GetFileText(cut));
    // The C++ exception reaches the script as an ordinary Lua error that pcall catches. The final
    // true makes find take the text literally, since parentheses are special in Lua patterns.
    EXPECT_TRUE(eval<bool>(R"((function() local ok, e = pcall(Ostrevel.Util.md5file, "/etc/passwd")
        return not ok and e:find("md5file() fail, error:", 1, true) ~= nil end)())"));
}

TEST_F(UtilCalls, ATemplateControlCallsItsScriptFunction) {
    start("function Clicked() Clicks = (Clicks or 0) + 1 end");
    auto* control = engine::GameObject::Create("Button")->AddComponent<CsCallLua>();
    control->luamethod = "Clicked";
    control->Method();
    control->Method();
    EXPECT_EQ(eval<int>("Clicks"), 2);

    // An input field's change fires the bound script calls, without the text.
    auto* field = engine::GameObject::Create("Input")->AddComponent<InputFieldChangeCallLua>();
    const auto& method = *engine::TypeRegistry::global().of<CsCallLua>().findMethod("Method");
    // The binding holds a target, a reflected method and no stored argument. It runs the same
    // Clicked as above, so Clicks goes from 2 to 3.
    field->CallLua.addPersistentCall({control, &method, std::nullopt});
    field->inputchange("typed");
    EXPECT_EQ(eval<int>("Clicks"), 3);
}

TEST(LuaObjectPool, ADoubleReleaseNeverHandsAnElementOutTwice) {
    int got = 0, released = 0;
    lua::ObjectPool<int> pool([&](const auto&) { ++got; }, [&](const auto&) { ++released; });
    // An empty pool throws; it doesn't create elements.
    EXPECT_THROW(pool.Get(), InvalidOperationError);
    EXPECT_THROW(pool.Release(nullptr), ArgumentError);
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    pool.Release(a);
    pool.Release(b);
    pool.Release(a);  // already in the pool
    EXPECT_EQ(pool.countInactive(), 2);
    // The last element released comes out first. The repeated release of a neither added it again
    // nor moved it above b.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_THROW(pool.Get(), InvalidOperationError);
    // Callbacks run only for calls that took effect: the throwing Gets and the repeated Release
    // are not counted.
    EXPECT_EQ(got, 2);
    EXPECT_EQ(released, 2);
}

TEST_F(UtilCalls, RecordListsReachScriptsAsArraysOfTheSharedRecords) {
    EXPECT_FALSE(Util::NewRecordTable(std::vector<std::shared_ptr<protocol::Item>>{}));  // not started
    start(R"(
        function Update(list)
          Count = #list
          local out = {} for i, item in ipairs(list) do out[i] = item.itemno .. "x" .. item.total end
          Got = table.concat(out, ",")
          if list[1] then list[1].total = 0 end
        end)");
    auto item = [](const char* itemno, int total) {
        auto record = std::make_shared<protocol::Item>();
        record->set_itemno(itemno);
        record->set_total(total);
        return record;
    };
    // The cases below copy the shared pointers, not the records, so a script's write shows through
    // items as well.
    const std::vector<std::shared_ptr<protocol::Item>> items{item("a", 2), nullptr, item("b", 5)};
    const struct {
        std::vector<std::shared_ptr<protocol::Item>> list;
        int count;
        const char* got;
    } cases[] = {
        {{}, 0, ""}, {items, 2, "ax2,bx5"},  // the null record is left out, the array stays a sequence
    };
    for (const auto& c : cases) {
        // A nil hole would end ipairs early and make # unreliable, so b moves up to index 2.
        Util::CallMethodP("Update", Util::NewRecordTable(c.list));
        EXPECT_EQ(eval<int>("Count"), c.count);
        EXPECT_EQ(eval<std::string>("Got"), c.got);
    }
    EXPECT_EQ(items[0]->total(), 0);  // the script wrote into the core's record
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UtilCalls, HelperAndConstantsForScripts) {
    start();
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetType('Util') == Ostrevel.Util"));
    // os is a standard Lua global, yet GetType doesn't fall back to the globals.
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetType('os') == nil"));
    EXPECT_EQ(eval<std::string>("Ostrevel.LuaHelper.GetCountDownTimeString(5, 'X')"), "");
    EXPECT_EQ(eval<std::string>("Ostrevel.LuaHelper.GetCountDownTimeString(5, nil)"), "");
    EXPECT_EQ(eval<int>("Ostrevel.LuaHelper.longtoint(4500, 1000)"), 4);
    EXPECT_EQ(eval<int>("Protocal.Disconnect"), 103);
    // The prefix luaui_ is dropped to get the folder, here shop; a name without it is used whole.
    // A name that holds the prefix twice gives an empty path and one log line.
    EXPECT_EQ(eval<std::string>("Ostrevel.LuaConst.GetLuaUIPath('luaui_shop', 'ShopWindow')"),
              "Assets/Ostrevel/UI/shop/prefabs/ShopWindow.prefab");
    Logger::logEnable = true;
    engine::LogCapture log;
    EXPECT_EQ(eval<std::string>("Ostrevel.LuaConst.GetLuaUIPath('shop', 'W')"),
              "Assets/Ostrevel/UI/shop/prefabs/W.prefab");
    EXPECT_EQ(eval<std::string>("Ostrevel.LuaConst.GetLuaUIPath('luaui_a_luaui_b', 'W')"), "");
    Logger::logEnable = false;
    EXPECT_EQ(log.count("Lua UI Name Error: luaui_a_luaui_b format of path error. lua_ + uiName"), 1u);
}

}  // namespace
}  // namespace game
