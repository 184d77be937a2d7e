/*
 * Adds a running script manager and the sample data to the garage fixture, and gives derived tests
 * one way to open a window and get its component. Set-up points the asset path at the samples,
 * registers both managers and starts the scripts; tear-down undoes this before the base cleans up.
 */
#pragma once
#include "GarageFixture.h"
#include "engine/Application.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/PanelManager.h"

namespace game {

// The garage world with the sample scripts running over the sample data: the property formulas, the
// key lists and the scripts' windows answer as they do in the game.
class EquipTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        saved = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        lua = engine::GameObject::Create("LuaGameManager")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        ManagerRegistry::Add(std::string(PanelManager::kName),
                             lua->gameObject()->AddComponent<PanelManager>());
        lua->startWithAssetBundles("{}");
        // The parser is itself a script function, so it can be called only after the scripts have
        // started.
        lua->CallFunctionP("DataAccessor.ParserData", readSampleData());
    }
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        ManagerRegistry::Remove(PanelManager::kName);
        engine::Application::setStreamingAssetsPath(saved);
        GarageTest::TearDown();
    }
    // Runs one frame after the request, then looks the window up by name. Returns null when it is
    // not open or carries no W.
    template <class W>
    W* open(const char* name, const WindowParams* params = nullptr,
            const std::shared_ptr<LuaTable>& luaParams = nullptr) {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        request.luaParams = luaParams;
        UIManager::UIMShowWindow(name, params, request);
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    std::string saved;
    LuaManager* lua = nullptr;
};

}  // namespace game
