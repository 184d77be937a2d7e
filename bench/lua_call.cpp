/*
 * Times two jobs done through the Lua bridge, a small numeric call and a protocol record that is
 * built and read back, each next to the same job in plain C++. The Lua cases write a script to a
 * temporary folder, start a Lua manager on it inside an engine and then call its functions by
 * name; that start-up stays outside the timed loop. The C++ cases need no engine.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "lua/LuaManager.h"
#include "protocol/account_items/login.h"

namespace {

// Damage(100, 40) gives max(100 - 20, 1) = 80, and Login("pilot") gives 5 + 7 = 12, the lengths of
// the two strings. The C++ counterparts must keep the same arithmetic and fields, or the pairs
// stop being comparable.
constexpr const char* kScript = R"(
GameHelper = {}
function GameHelper.Damage(attack, armor) return math.max(attack - armor * 0.5, 1) end
local P = com.qv.server.app.vandroket.protocol
function GameHelper.Login(name)
  local req = P.LoginRequest.New()
  req.params = P.LoginRequest.Params.New()
  req.params.username = name
  req.params.device = "desktop"
  return #req.params.username + #req.params.device
end
)";

double damage(double attack, double armor) {
    return std::max(attack - armor * 0.5, 1.0);
}

// A started Lua manager in an engine, over a script bundle in a temporary asset folder.
struct Bridge {
    Bridge() {
        engine::Debug::setConsoleEnabled(false);
        engine::Clock::main().useManualTime(0);
        folder = std::filesystem::temp_directory_path() / ("lua-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "lua");
        // The temporary stream closes at the end of this statement, so the script is written out
        // before the manager starts and requires it.
        std::ofstream(folder / "lua" / "GameHelper.lua.bytes") << kScript;
        engine::Application::setStreamingAssetsPath(folder.string());
        world = std::make_unique<engine::Engine>();
        lua = engine::GameObject::Create("Managers")->AddComponent<game::LuaManager>();
        lua->InitStart({"lua"});
        lua->Require("GameHelper");
    }
    ~Bridge() {
        // The world goes first, so that nothing in it is still running when its asset folder is
        // deleted; lua must not be used afterwards.
        world.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> world;
    game::LuaManager* lua = nullptr;
};

void BM_LuaCallByName(benchmark::State& state) {
    Bridge bridge;
    double attack = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bridge.lua->CallFunctionPRet<double>("GameHelper.Damage", attack, 40));
        attack += 1;
    }
}

void BM_CppCall(benchmark::State& state) {
    double attack = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(damage(attack, 40));
        // Without a changing argument the compiler could work out the damage once and leave
        // nothing to time.
        attack += 1;
    }
}

void BM_LuaRecordBuildAndRead(benchmark::State& state) {
    Bridge bridge;
    for (auto _ : state)
        benchmark::DoNotOptimize(bridge.lua->CallFunctionPRet<int>("GameHelper.Login", "pilot"));
}

void BM_CppRecordBuildAndRead(benchmark::State& state) {
    for (auto _ : state) {
        auto req = std::make_shared<game::protocol::LoginRequest>();
        req->set_params(std::make_shared<game::protocol::LoginRequest::Params>());
        req->params()->set_username(std::string("pilot"));
        req->params()->set_device(std::string("desktop"));
        benchmark::DoNotOptimize(req->params()->username().size() + req->params()->device().size());
    }
}

}  // namespace

BENCHMARK(BM_LuaCallByName);
BENCHMARK(BM_CppCall);
BENCHMARK(BM_LuaRecordBuildAndRead);
BENCHMARK(BM_CppRecordBuildAndRead);
BENCHMARK_MAIN();
