#pragma once
#include "GarageFixture.h"
#include "engine/Application.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/PanelManager.h"
#include "protocol/account_items/equip.h"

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
        lua->CallFunctionP("DataAccessor.ParserData", readSampleData());
    }
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        ManagerRegistry::Remove(PanelManager::kName);
        engine::Application::setStreamingAssetsPath(saved);
        GarageTest::TearDown();
    }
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
    // An owned record: its number, star, worn flag, expiry and parts (part number, level).
    static std::shared_ptr<protocol::Equip> piece(const std::string& no, int star, int used = 0,
                                                  int lefttime = -1,
                                                  std::vector<std::pair<std::string, int>> parts = {}) {
        auto e = std::make_shared<protocol::Equip>();
        e->set_id("e" + no);
        e->set_equipno(no);
        e->set_star(star);
        e->set_used(used);
        e->set_lefttime(lefttime);
        for (const auto& [id, lv] : parts) {
            auto p = std::make_shared<protocol::EquipPart>();
            p->set_id(id);
            p->set_lv(lv);
            e->part().push_back(p);
        }
        return e;
    }
    std::string saved;
    LuaManager* lua = nullptr;
};

}  // namespace game
