#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/ClientConfig.h"
#include "core/EngineWorld.h"
#include "net/GameNet.h"
#include "net/INetLibrary.h"
#include "protocol/codec/commands.h"
#include "support/FakeNetLibrary.h"

namespace game {

// A started GameNet on the manual clock, its library faked.
class NetTest : public EngineWorld {
protected:
    using C = protocol::Commands;

    void SetUp() override {
        EngineWorld::SetUp();
        GameNet::queues().clear();
        ClientConfig::ConfigClean();
        ClientConfig::AddConfig("loginserver", "\"127.0.0.1:7005\"");
        net = world->createObject("GameNet")->AddComponent<GameNet>();
        net->setLibrary(library);
        frame();
    }
    void TearDown() override {
        GameNet::queues().clear();
        ClientConfig::ConfigClean();
        EngineWorld::TearDown();
    }

    // The library reports a connection up for the address dialled.
    void reportUp(int type, std::int64_t netId, const std::string& host, int port) {
        library.callbacks.onNewConnnection(type, netId, netId, host.c_str(), port, host.c_str(), port);
    }
    // Starts the library and brings the login peer up as net id 1.
    void startAndConnectLogin() {
        ASSERT_TRUE(net->StartNet());
        net->ConnectToLoginServer();
        reportUp(512, 1, "127.0.0.1", 7005);
        frame();
        ASSERT_TRUE(net->isLoginServerConnect());
    }
    // The login peer as net id 1, the logic server as 2 and the room server as 3, all up.
    void startAndConnectAll() {
        startAndConnectLogin();
        net->SetLogicServerInfo("127.0.0.1", 7006);
        bringUp(net->logicServer, 2, 2);
        net->SetRoomServerInfo("127.0.0.1", 7007);
        bringUp(net->roomServer, 4, 3);
    }
    void bringUp(std::unique_ptr<Peer>& slot, int type, std::int64_t netId) {
        slot->connect(net->netId);
        reportUp(type, netId, slot->publicIp, slot->publicPort);
        frame();
    }

    FakeNetLibrary library;
    GameNet* net = nullptr;
};

}  // namespace game
