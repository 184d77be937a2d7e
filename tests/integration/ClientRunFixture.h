/*
 * Runs the client's login and module services in the test process against a dev server on the
 * loopback address. SetUp puts fakes for the UI, the login host and the flow around a real GameNet
 * component, logIn connects and waits for the logged-in services, and logOut ends the session so
 * that a test can log in again. Waits go through pumpUntil, which runs a frame between checks.
 * Account, ClientConfig and the network queues are reached through static calls and outlast one
 * test, so the fixture resets them around each run.
 */
#pragma once
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <thread>

#include "../net/LoginFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Phone.h"
#include "net/GameLogicProtocolRequest.h"
#include "net/Net.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "services/ModuleServices.h"
#include "support/DevServerProcess.h"
#include "support/PumpUntil.h"
#include "support/SampleUiRoot.h"
#include "ui/GetItemsWindow.h"
#include "ui/UIManager.h"

namespace game {

// The start-up's part: the enter-game request once the logic server is up.
class EnterOnLogic : public AbsentGameNetListener {
public:
    void onLogicConnected() override { Account::instance().accLogicConnected(); }
};

// The client's login and module services in this process, on the real native library, against
// tank-devserver; the server's state folder is kept so that a test can seed the player between runs.
class ClientRunTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        ::setUpdateTimeout(300);
        GameNet::queues().clear();
        DeviceInterface::DevSetDataKey("client-run-key");
        // The account file lies in this test's own temporary folder, so a later logIn of the same
        // test finds the account the first one left, and no other test does.
        LoginCaster::setAccountFilePath((home.path() / "molvenix.acc").string());
        SubsystemServices given;
        given.ui = ui;
        given.loginHost = host;
        composeServices(services(), given);
        flow->frame = "gf_login";
        services().provide<GameFlow>(flow);
        DataAccessor::instance().loadDataText(readSampleData());
        net = world->createObject("GameNet")->AddComponent<GameNet>();
        net->setLibrary(library);
        net->setListener(&listener);
        LoginHandlers::bind(*net);
        ModuleServices::bindHandlers(*net);
        frame();
    }
    void TearDown() override {
        Account::instance().accLogout();
        // A test may have called logOut already, so the network is stopped only while it still
        // runs.
        if (net->isStartNet()) net->StopNet(0);
        frame();
        Account::Release();
        LoginCaster::setAccountFilePath("");
        ::setUpdateTimeout(0);
        ClientConfig::ConfigClean();
        EngineWorld::TearDown();
    }
    static std::string readSampleData() {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/data.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool pumpUntil(const std::function<bool()>& condition) {
        // The leading :: picks the free function; without it the name would resolve to this
        // member.
        return ::pumpUntil(condition, loopbackDeadline(), [this] {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    // Logs in with the saved account (a new guest the first time) and waits for the snapshot.
    void logIn(const DevServerProcess& server) {
        ClientConfig::ConfigClean();
        ClientConfig::AddConfig("loginserver", "\"127.0.0.1:" + std::to_string(server.login) + "\"");
        // Either a fresh start or a network that already runs will do. A failed ASSERT leaves only
        // this method, so a caller that must stop has to check for the failure itself.
        ASSERT_TRUE(net->StartNet() || net->isStartNet());
        net->ConnectToLoginServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLoginServerConnect(); }));
        Account::instance().loginHandle.lghQuickLogin();
        ASSERT_TRUE(pumpUntil([] { return ModuleServices::loggedIn() != nullptr; }));
    }
    void logOut() {
        Account::instance().accLogout();
        net->StopNet(0);
        frame();
    }
    // Valid only after logIn has succeeded: until then loggedIn() may be null, and it is
    // dereferenced here unchecked.
    ModuleServices& s() { return *ModuleServices::loggedIn(); }
    TempDir home;
    TempDir serverState;
    Net library;
    EnterOnLogic listener;
    std::shared_ptr<RecordingLoginHost> host = std::make_shared<RecordingLoginHost>();
    std::shared_ptr<fakes::Ui> ui = std::make_shared<fakes::Ui>();
    std::shared_ptr<fakes::Flow> flow = std::make_shared<fakes::Flow>();
    GameNet* net = nullptr;
};

}  // namespace game
