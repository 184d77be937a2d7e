/*
 * Checks the border between scripts and the network without a connection. Incoming messages go
 * from SocketCommand to the script function Network.OnSocket, while outgoing calls go from a
 * script through the registered NetworkManager.
 */
#include <gtest/gtest.h>

#include "lua/LuaConst.h"
#include "lua/LuaFixture.h"
#include "lua/NetworkManager.h"
#include "lua/SocketCommand.h"

namespace game {
namespace {

using SocketTest = LuaTest;

TEST_F(SocketTest, TheCommandHandsItsBodyToNetworkOnSocket) {
    start(R"(
        Network = { got = "none" }
        function Network.OnSocket(key, bytes) Network.got = key .. ":" .. #bytes .. ":" .. bytes:byte(2) end)");
    // An empty message must not reach the script, so got keeps its first value.
    SocketCommand::Execute(std::nullopt);
    EXPECT_EQ(eval<std::string>("Network.got"), "none");
    // The length 3 is given explicitly so that the zero byte in the middle is kept. The result
    // "101:3:0" is the key, the length and that second byte.
    SocketCommand::Execute(SocketMessage{Protocal::Connect, std::string("a\0c", 3)});
    EXPECT_EQ(eval<std::string>("Network.got"), "101:3:0");
}

TEST_F(SocketTest, WithoutANetworkNothingIsSentAndListeningFails) {
    auto* net = lua->gameObject()->AddComponent<NetworkManager>();
    ManagerRegistry::Add(std::string(NetworkManager::kName), net);
    start(R"(
        local P = com.qv.server.app.vandroket.protocol
        function Send() return Ostrevel.LuaHelper.GetNetManager():SendMessage(203, P.ItemLvupRequest.New()) end
        function Listen() return pcall(function() Ostrevel.LuaHelper.GetNetManager():Listen(203) end) end)");
    EXPECT_FALSE(lua->CallFunctionPRet<bool>("Send"));
    EXPECT_FALSE(lua->CallFunctionPRet<bool>("Listen"));
    // The failed Listen must leave no listener behind.
    EXPECT_FALSE(net->listens(203));
    // No PanelManager was registered in this test, so the helper gives nil.
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetPanelManager() == nil"));
    ManagerRegistry::Remove(NetworkManager::kName);
}

}  // namespace
}  // namespace game
