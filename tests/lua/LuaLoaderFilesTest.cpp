/*
 * Checks how LuaLoader reads loose script files and finds its resource manager, and how timer and
 * pool records hold their targets. Files are written under the fixture's assets folder, and reads
 * that lead out of it must fail and be logged.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "lua/LuaFixture.h"
#include "lua/LuaLoader.h"
#include "lua/LuaScriptMachine.h"
#include "lua/PoolInfo.h"
#include "lua/TimerInfo.h"
#include "resources/ResourceManager.h"
#include "support/TempDir.h"

namespace game {
namespace {

class LuaLoaderFilesTest : public LuaTest {};

TEST_F(LuaLoaderFilesTest, ShippedAndDownloadedScriptsAreReadOnlyFromTheAppsFolders) {
    assets.write("Lua/Boot.lua", "return 1");
    // The name works with or without the .lua ending, and an absent file gives an empty result.
    EXPECT_EQ(LuaLoader::ReadResourceFile("Boot"), "return 1");
    EXPECT_EQ(LuaLoader::ReadResourceFile("Boot.lua"), "return 1");
    EXPECT_FALSE(LuaLoader::ReadResourceFile("Absent"));

    assets.write("persistent/dl/Patch.lua", "return 2");
    EXPECT_EQ(LuaLoader::ReadDownLoadFile((assets.path() / "persistent/dl/Patch.lua").string()), "return 2");
    EXPECT_FALSE(LuaLoader::ReadDownLoadFile((assets.path() / "persistent/dl/None.lua").string()));

    TempDir outside;
    outside.write("Secret.lua", "return 3");
    engine::LogCapture log;
    EXPECT_FALSE(LuaLoader::ReadDownLoadFile((outside.path() / "Secret.lua").string()));
    // This name climbs out with "../" steps, while the read above uses an absolute path; each
    // reader has its own refusal message.
    EXPECT_FALSE(LuaLoader::ReadResourceFile("../../" + outside.path().filename().string() + "/Secret"));
    EXPECT_TRUE(log.contains("GetFileText refused"));
    EXPECT_TRUE(log.contains("ReadResourceFile refused"));
}

TEST_F(LuaLoaderFilesTest, TheResourceManagerComesFromTheRegistryOnceItIsThere) {
    LuaLoader loader(assets.path());
    // The empty result is not kept: the next call finds the manager once it is registered. After
    // that the pointer is cached, so removing the registry entry changes nothing.
    EXPECT_EQ(loader.resMgr(), nullptr);
    auto* resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    ManagerRegistry::Add("ResourceManager", resources);
    EXPECT_EQ(loader.resMgr(), resources);
    ManagerRegistry::Remove("ResourceManager");
    EXPECT_EQ(loader.resMgr(), resources) << "looked up once, then kept";
}

TEST_F(LuaLoaderFilesTest, TimerAndPoolRecordsKeepTheirTargetsWeakly) {
    auto* target = engine::GameObject::Create("Ticker");
    TimerInfo timer("UITimeTick", target);
    EXPECT_EQ(timer.className, "UITimeTick");
    EXPECT_FALSE(timer.delete_);
    EXPECT_FALSE(timer.stop);
    EXPECT_EQ(timer.tick, 0);
    PoolInfo pool{"bullets", target, 8, true};
    EXPECT_EQ(pool.prefab.get(), target);
    engine::Object::Destroy(target);
    // The handles are checked after a frame has run, not straight after Destroy.
    frame();
    EXPECT_FALSE(timer.target);
    EXPECT_FALSE(pool.prefab);
}

}  // namespace
}  // namespace game
