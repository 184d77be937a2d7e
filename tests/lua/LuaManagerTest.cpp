/*
 * Exercises the Lua bridge from mounting bundles to closing the state. Scripts are registered as
 * bundle assets or passed to start(), then C++ calls their functions through the CallFunction
 * family and eval reads the globals they set. Assets a script requires are registered before
 * start(). Calls made outside the running period return defaults, and script errors go to the log
 * while the caller carries on.
 */
#include <gtest/gtest.h>

#include "core/Logger.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "lua/LuaFixture.h"
#include "lua/LuaLoader.h"
#include "lua/LuaManager.h"

namespace game {
namespace {

using Manager = LuaTest;

// The path is split at its last slash: the folder part is lowercased, its slashes become
// underscores and "lua_" goes in front, while the asset keeps its letter case. So Ui/Main/Shop
// gives lua_ui_main and Shop.lua.bytes. A slash at the very start does not count as a folder, so
// /top stays in "lua" with its slash.
TEST(LuaLoaderTest, ModulePathsMapToBundleAssets) {
    const struct {
        const char* path;
        const char* bundle;
        const char* asset;
    } cases[] = {
        {"a/b/c", "lua_a_b", "c.lua.bytes"},
        {"a", "lua", "a.lua.bytes"},
        {"Ui/Main/Shop", "lua_ui_main", "Shop.lua.bytes"},
        {"x.lua", "lua", "x.lua.bytes"},
        {"/top", "lua", "/top.lua.bytes"},
    };
    for (const auto& c : cases) {
        const auto [bundle, asset] = LuaLoader::locate(c.path);
        EXPECT_EQ(bundle, c.bundle) << c.path;
        EXPECT_EQ(asset, c.asset) << c.path;
    }
}

TEST_F(Manager, RequireReadsTheAssetOfTheFolderBundle) {
    script("lua_a_b", "c.lua.bytes", "return { answer = 42 }");
    // The dots act as slashes, so a.b.c is looked up as c.lua.bytes in lua_a_b. The second require
    // returns the same table, not a fresh run of the script.
    start("local m = require 'a.b.c'; Answer = m.answer; Same = (m == require 'a.b.c')");
    EXPECT_EQ(eval<long>("Answer"), 42);
    EXPECT_TRUE(eval<bool>("Same"));
}

TEST_F(Manager, BundlesMountOnceAndUnknownOnesAreLogged) {
    script("lua", "A.lua.bytes", "A = 1");
    engine::LogCapture log;
    // Logging is switched on just for this call and off again, since the flag is static and would
    // carry over into later tests.
    Logger::logEnable = true;
    lua->InitStart({"lua", "lua", "lua_missing", "../lua"});
    Logger::logEnable = false;
    EXPECT_EQ(lua->loader()->mountedCount(), 1u);
    // The two failures are lua_missing and ../lua; the repeated "lua" is neither mounted again nor
    // logged.
    EXPECT_EQ(log.count("LoadFromFile Failed:"), 2u);
    lua->InitStart({"lua_other"});  // the bridge starts only once
    EXPECT_FALSE(lua->loader()->isMounted("lua_other"));
}

TEST_F(Manager, CallsBeforeStartAndAfterCloseGiveDefaultsSilently) {
    engine::LogCapture log;
    EXPECT_EQ(lua->CallFunctionPRet<long>("F"), 0);
    EXPECT_FALSE(lua->CallFunctionPRetBool("F"));
    EXPECT_EQ(lua->CallFunctionPRetLuaTablle("F"), nullptr);
    EXPECT_FALSE(lua->CallFunction("F", {}));
    lua->Require("Anything");
    start("function F() return 7 end");
    EXPECT_EQ(lua->CallFunctionPRet<long>("F"), 7);
    lua->Close();
    // Clearing here limits the final check to the calls made on the closed bridge.
    log.clear();
    EXPECT_EQ(lua->CallFunctionPRet<long>("F"), 0);
    lua->CallFunctionP("F", 1);
    lua->LuaGC();
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(Manager, NullArgumentsAreNilOrLeftOutAsEachCallSays) {
    // Args counts with select('#'), because the length of a table with nil holes is not reliable
    // in Lua. That makes a passed nil visible as text.
    start(R"(
        function Args(...) local n = select('#', ...); local t = {...}
          local out = {} for i = 1, n do out[i] = tostring(t[i]) end return table.concat(out, ",") end
        function Record(...) Got = Args(...) end
        function Table(...) TableArgs = Args(...) return {} end)");
    // CallFunctionP passes a null pointer on as nil, whereas the two calls that return a value
    // drop it, so (nullptr, 2, nullptr) arrives as the single argument 2.
    lua->CallFunctionP("Record", nullptr, "x");
    EXPECT_EQ(eval<std::string>("Got"), "nil,x");
    auto table = lua->CallFunctionPRetLuaTablle("Table", nullptr, "x");
    EXPECT_TRUE(table);
    EXPECT_EQ(eval<std::string>("TableArgs"), "x");
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Args", nullptr, 2, nullptr), "2");
}

TEST_F(Manager, TypedResults) {
    start(R"(
        function Long() return 1500 end
        function Big() return 9007199254740993 end
        function Half() return 2.5 end
        function Text() return "t" end
        function Yes() return true end)");
    EXPECT_EQ(lua->CallFunctionPRet<long>("Long"), 1500);
    // This is 2^53 + 1, which a double cannot hold, so a conversion through double would come back
    // as 9007199254740992.
    EXPECT_EQ(lua->CallFunctionPRet<std::int64_t>("Big"), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(lua->CallFunctionPRet<double>("Half"), 2.5);
    EXPECT_FLOAT_EQ(lua->CallFunctionPRet<float>("Half"), 2.5f);
    EXPECT_EQ(lua->CallFunctionPRet<int>("Long"), 1500);
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Text"), "t");
    EXPECT_TRUE(lua->CallFunctionPRet<bool>("Yes"));
    struct Other {
        int v = 5;
    };
    EXPECT_EQ(lua->CallFunctionPRet<Other>("Long").v, 5);  // another type: its default

    engine::LogCapture log;
    EXPECT_EQ(lua->CallFunctionPRet<long>("Text"), 0);
    EXPECT_TRUE(log.contains("the result is not a number"));
}

TEST_F(Manager, FunctionReferencesAreCalledAndTheTypedCallReleasesThem) {
    start("function Make() return function(a, b) Sum = a + (b or 0) return Sum end end");
    auto results = lua->CallFunction("Make", {});
    // The assertion also guards the next statement, which takes the front element without
    // checking.
    ASSERT_TRUE(results && results->size() == 1);
    auto function = *results->front().as<std::shared_ptr<LuaFunction>>();
    lua->CallFunctionP(function, 2, 3);
    EXPECT_EQ(eval<int>("Sum"), 5);
    EXPECT_FALSE(function->released());
    // The typed call releases the reference after using it, unlike CallFunctionP above. With b
    // missing, Sum becomes 4 + 0.
    EXPECT_EQ(lua->CallFunctionPRet<int>(function, 4), 4);
    EXPECT_TRUE(function->released());
    lua->CallFunctionP(function, 9);  // released: no call
    EXPECT_EQ(eval<int>("Sum"), 4);
}

TEST_F(Manager, ScriptErrorsAreLoggedWithTracebackAndTheCallerGoesOn) {
    script("lua", "Broken.lua.bytes", "this is not lua");
    start("function Fails() local t = nil; return t.x end\nfunction Works() return 1 end");
    engine::LogCapture log;
    EXPECT_EQ(lua->CallFunctionPRet<int>("Fails"), 0);
    EXPECT_TRUE(log.contains("LuaException: Fails"));
    // The failing function sits on the first line of the chunk passed to start(), hence the 1.
    EXPECT_TRUE(log.contains("TestMain.lua:1:"));
    EXPECT_TRUE(log.contains("stack traceback"));
    lua->Require("Broken");
    EXPECT_TRUE(log.contains("require Broken"));
    EXPECT_TRUE(log.contains("Broken.lua"));
    lua->Require("Missing.Module");
    // Missing.Module maps to bundle lua_missing and asset Module.lua.bytes, and the message names
    // both.
    EXPECT_TRUE(log.contains("no asset 'Module.lua.bytes' in a mounted bundle 'lua_missing'"));
    lua->CallFunctionP("Nowhere.Fn");
    EXPECT_TRUE(log.contains("[Lua] function not found: Nowhere.Fn"));
    EXPECT_EQ(lua->CallFunctionPRet<int>("Works"), 1);
}

TEST_F(Manager, NativeModulesAreOpenAndUnsafeOnesAreNot) {
    start(R"(
        local cjson = require "cjson"
        local safe = require "cjson.safe"
        local lpeg = require "lpeg"
        Json = cjson.encode({ a = 1 })
        SafeBad = safe.decode("{") == nil
        Digits = lpeg.match(lpeg.C(lpeg.R("09")^1), "123abc")
        Bits = bit.band(0xff, 0x0f) + bit.lshift(1, 4) + (require("bit") == bit and 100 or 0)
        Wrapped = bit.tobit(0xffffffff)
        Socket = pcall(require, "socket.core")
        Unsafe = tostring(os.execute) .. tostring(io.popen) .. tostring(package.loadlib) .. tostring(dofile)
        Binary = load(string.dump(function() return 1 end)) == nil
        Text = load("return 5")())");
    EXPECT_EQ(eval<std::string>("Json"), "{\"a\":1}");
    EXPECT_TRUE(eval<bool>("SafeBad"));
    EXPECT_EQ(eval<std::string>("Digits"), "123");
    // 0xff and 0x0f give 15, the shift gives 16, and 100 is added when require returns the global
    // bit table: 131 in total.
    EXPECT_EQ(eval<int>("Bits"), 131);
    // Bit results are signed 32-bit numbers, so 0xffffffff reads as -1.
    EXPECT_EQ(eval<int>("Wrapped"), -1);
    EXPECT_FALSE(eval<bool>("Socket"));
    EXPECT_EQ(eval<std::string>("Unsafe"), "nilnilnilnil");
    // load returns nil for precompiled chunks, while source text still loads, as the next check
    // shows.
    EXPECT_TRUE(eval<bool>("Binary"));
    EXPECT_EQ(eval<int>("Text"), 5);
}

TEST_F(Manager, LooperFiresFrameEventsAndRunsRoutines) {
    start(R"(
        Frames, Fixed, Late, Woke = 0, 0, 0, nil
        UpdateBeat:Add(function() Frames = Frames + 1 end)
        FixedUpdateBeat:Add(function() Fixed = Fixed + 1 end)
        LateUpdateBeat:Add(function() Late = Late + 1 end)
        UpdateBeat:Add(function() error("listener fails") end)
        coroutine.start(function() coroutine.wait(0.1) Woke = Frames end))");
    engine::LogCapture log;
    for (int i = 0; i < 10; ++i) frame(0.02);
    // The listener that raises an error in each update does not stop the others, so the counter
    // still reaches 10.
    EXPECT_EQ(eval<int>("Frames"), 10);
    EXPECT_EQ(eval<int>("Late"), 10);
    // A lower bound is used, so the number of fixed steps need not equal the number of frames.
    EXPECT_GE(eval<int>("Fixed"), 9);
    // The 0.1 second wait ends after five frames of 0.02 seconds, and the routine resumes after
    // that frame's counter has gone up.
    EXPECT_EQ(eval<int>("Woke"), 5);
    EXPECT_TRUE(log.contains("listener fails"));
    lua->Close();
    frame(0.02);  // the looper went with the state
}

TEST_F(Manager, ALevelLoadCollectsTheScriptsGarbage) {
    // Without this the scene load would destroy the object that carries the Lua manager, and the
    // last check needs it running.
    engine::Object::DontDestroyOnLoad(lua->gameObject());
    assets.write("scenes/Empty.json", R"({"objects": []})");
    engine::SceneManager::setSceneFolder((assets.path() / "scenes").string());
    // Only the explicit collections run; the weak table shows whether its table is still there.
    start("collectgarbage('stop'); Probe = setmetatable({}, { __mode = 'v' }); Probe[1] = {}");
    // A plain frame must leave the weak entry in place, so that its loss below can be put down to
    // the level load.
    frame(0.02);
    EXPECT_TRUE(eval<bool>("Probe[1] ~= nil"));
    engine::SceneManager::LoadScene("Empty");
    EXPECT_TRUE(eval<bool>("Probe[1] == nil"));
    EXPECT_TRUE(lua->running());
}

TEST_F(Manager, ReferencesOutliveCallsAndReadReleasedAfterClose) {
    start("function T() return { 1 } end");
    auto table = lua->CallFunctionPRetLuaTablle("T");
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->released());
    // The C++ reference keeps the table alive through a collection; closing the state is what
    // turns it into a released one.
    lua->LuaGC();
    EXPECT_FALSE(table->released());
    lua->Close();
    EXPECT_TRUE(table->released());
    // Releasing after Close has nothing left to give back, and the call must still return
    // normally.
    table->Release();
}

}  // namespace
}  // namespace game
