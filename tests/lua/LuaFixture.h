#pragma once
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "support/TempDir.h"

namespace game {

// An engine with a registered Lua manager whose asset folder is a temporary one; `script` writes a
// script asset into a bundle folder, `start` starts the manager with every bundle of the folder.
class LuaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = engine::Application::streamingAssetsPath();
        savedPersistent = engine::Application::persistentDataPath();
        engine::Application::setStreamingAssetsPath(assets.str());
        engine::Application::setPersistentDataPath((assets.path() / "persistent").string());
        auto* object = engine::GameObject::Create("Managers");
        lua = object->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    }
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        EngineTest::TearDown();
        engine::Application::setStreamingAssetsPath(saved);
        // The preferences' later saves go back to the program's folder, not into this removed one.
        engine::Application::setPersistentDataPath(savedPersistent);
    }

    void script(const std::string& bundle, const std::string& asset, const std::string& text) {
        assets.write(bundle + "/" + asset, text);
    }
    // Starts the manager with the bundles of the asset folder and runs a chunk of test code in it.
    void start(const std::string& code = {}) {
        script("lua", "TestMain.lua.bytes", code);
        std::vector<std::string> bundles;
        for (const auto& entry : std::filesystem::directory_iterator(assets.path()))
            if (entry.is_directory() && entry.path().filename().string().starts_with("lua"))
                bundles.push_back(entry.path().filename().string());
        lua->InitStart(bundles);
        lua->Require("TestMain");
    }
    template <class T>
    T eval(const std::string& expression) {
        script("lua", "Eval.lua.bytes", "function Eval() return " + expression + " end");
        lua->DoFile("Eval");
        return lua->CallFunctionPRet<T>("Eval");
    }

    TempDir assets;
    std::string saved, savedPersistent;
    LuaManager* lua = nullptr;
};

}  // namespace game
