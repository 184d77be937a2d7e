#pragma once
#include <gtest/gtest.h>

#include "../data/TableFixture.h"
#include "../net/LoginFixture.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TypeRegistry.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/GaragePanel.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "services/room_team/RoomTeam.h"
#include "startup/ComponentTypes.h"
#include "support/SampleUiRoot.h"
#include "ui/UIManager.h"

namespace game {

// A logged-in guest with the real module, room and team services over the sample game data, the
// sample UI root and the garage's types; `openGarage` shows the sample garage panel, `open` a window.
class GarageTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        Services::current().provide<PlayerModulesFactory>(std::make_shared<ModuleServicesFactory>());
        Services::current().provide<RoomTeamFactory>(std::make_shared<RoomTeamMaker>());
        ModuleServices::bindHandlers(*net);
        DataAccessor::instance().loadDataText(readSampleData());
        engine::PlayerPrefs::DeleteAll();
        registerComponentTypes(engine::TypeRegistry::global());
        ASSERT_NE(openSampleUiRoot(), nullptr);
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        logInAsNewGuest(100001, "guest100001");
        GaragePanel::windowReady = false;
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        // A purchase a test's presses left waiting for its answer.
        EquipCaster::buyEquipInfo.clear();
        EquipBuyGuard::end();
        LoginTest::TearDown();
    }
    ModuleServices& s() { return *ModuleServices::current(); }
    protocol::User& me() { return *Player::current()->user; }
    TeamCaster& team() { return RoomTeam::of(Player::current())->team; }
    GaragePanel* openGarage() {
        UIManager::UIMShowPanel(GaragePanel::kName, nullptr);
        frame();
        auto* go = UIManager::UIMGetOpened(GaragePanel::kName);
        return go ? go->GetComponent<GaragePanel>() : nullptr;
    }
    // Opens (or reopens) a window by name and returns its component.
    template <class W>
    W* open(const char* name, const WindowParams* params = nullptr) {
        if (UIManager::UIMGetOpened(name)) UIManager::UIMCloseWindow(name, false, false);
        frame();
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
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
    std::size_t sentOf(protocol::Commands cmd) const {
        std::size_t n = 0;
        for (const auto& [c, body] : bytes.sent) n += c == static_cast<int>(cmd);
        return n;
    }
};

}  // namespace game
