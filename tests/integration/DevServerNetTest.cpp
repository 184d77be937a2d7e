/*
 * Drives the client's own GameNet, over the real native library, against a tank-devserver process.
 * The fixture connects the login link and then the logic link without entering the game, so
 * requests reach the server on a session that has no player. Replies come back through bound
 * handlers while pumpUntil runs frames, and the tests compare their sequence numbers and codes
 * with the server's log. Covered are refused requests, the wrap of the sequence, a lost server, a
 * refused reconnect and a Lua script using the same connection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/ClientConfig.h"
#include "engine/Application.h"
#include "engine/EngineFixture.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/NetworkManager.h"
#include "native/NetClient.h"
#include "net/GameNet.h"
#include "net/Net.h"
#include "net/RequestEnvelope.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"
#include "support/DevServerProcess.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace game {
namespace {

using C = protocol::Commands;

// The engine's log seen from both threads (the library's callbacks log on theirs).
class SharedLog {
public:
    SharedLog()
        : id_(engine::Debug::addListener([this](std::string_view line, engine::LogType) {
              std::lock_guard lock(mutex_);
              lines_.emplace_back(line);
          })) {}
    // The listener holds this object's address, so it has to be removed before the lines and the
    // mutex go.
    ~SharedLog() { engine::Debug::removeListener(id_); }
    std::size_t count(std::string_view text) {
        std::lock_guard lock(mutex_);
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        std::size_t n = 0;
        for (const auto& line : lines_) n += line.find(text) != std::string::npos;
        return n;
    }

private:
    std::uint64_t id_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

class StopRecorder : public AbsentGameNetListener {
public:
    // Keeps each stop reason in order instead of showing a window, so a test can tell one stop
    // from several.
    void showReconnectWindow(int stopReason) override { reasons.push_back(stopReason); }
    std::vector<int> reasons;
};

// The client's GameNet on the manual clock, on the real native library, against tank-devserver.
class DevServerNetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.started()) << server.output();
        ::setUpdateTimeout(300);
        GameNet::queues().clear();
        ClientConfig::ConfigClean();
        ClientConfig::AddConfig("loginserver", "\"127.0.0.1:" + std::to_string(server.login) + "\"");
        net = world->createObject("GameNet")->AddComponent<GameNet>();
        net->setLibrary(library);
        net->setListener(&stops);
        net->bindResponseHandler(C::MSG_ITEM_BUY, [this](const std::optional<Bytes>& data) {
            // A reply without data becomes an empty string, which is then decoded like any other.
            const std::string bytes = data ? std::string(data->begin(), data->end()) : std::string();
            const auto response =
                protocol::ProtocolSerializerTable::DeserializeData<protocol::BuyItemResponse>(bytes);
            replies.emplace_back(response->responseBase()->seq(), response->responseBase()->code());
        });
        frame();
    }
    void TearDown() override {
        if (net->isStartNet()) net->StopNet(0);
        frame();
        ::setUpdateTimeout(0);
        ClientConfig::ConfigClean();
        EngineTest::TearDown();
    }

    // Frames of the manual clock, a short poll apart, until the condition holds or the deadline passes.
    bool pumpUntil(const std::function<bool()>& condition) {
        return ::pumpUntil(condition, loopbackDeadline(), [this] {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    void connectLogic() {
        ASSERT_TRUE(net->StartNet());
        net->ConnectToLoginServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLoginServerConnect(); }));
        // The logic server's address is given by hand, since no login takes place here that could
        // supply it.
        net->SetLogicServerInfo("127.0.0.1", server.logic);
        net->ConnectToLogicServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLogicServerConnect(); }));
    }
    // Sends one buy request and returns the sequence number its envelope was given, which the
    // reply must carry back.
    int buyItem() {
        auto request = std::make_shared<protocol::BuyItemRequest>();
        request->set_requestBase(RequestEnvelope::make(C::MSG_ITEM_BUY, *net));
        EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, request, 1, false, false));
        return request->requestBase()->seq();
    }

    DevServerProcess server{DEVSERVER_PATH};
    Net library;
    StopRecorder stops;
    GameNet* net = nullptr;
    std::vector<std::pair<int, int>> replies;  // seq, code
};

TEST_F(DevServerNetTest, ABuyOnASessionWithoutAPlayerIsRefusedAndTheSequenceWraps) {
    connectLogic();
    const int first = buyItem();
    ASSERT_TRUE(pumpUntil([this] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0], std::make_pair(first, 2));  // no player entered the game on this session
    EXPECT_NE(server.output().find("logic MSG_ITEM_BUY (200)"), std::string::npos) << server.output();

    // The body is empty because the call in the condition itself uses up a number. The loop ends
    // just below the limit, so the next buy gets 1000001 and the one after it begins again at 1.
    while (net->SvcGetRequestSeq() < GameNet::MAX_REQUEST_SEQ - 1) {
    }
    EXPECT_EQ(buyItem(), 1000001);
    EXPECT_EQ(buyItem(), 1);
    ASSERT_TRUE(pumpUntil([this] { return replies.size() == 3; }));
    EXPECT_EQ(replies[1].first, 1000001);
    EXPECT_EQ(replies[2].first, 1);
    EXPECT_TRUE(server.running());
}

TEST_F(DevServerNetTest, FrameThatDoesNotDecodeIsRefusedAndTheConnectionKept) {
    connectLogic();
    EXPECT_TRUE(
        net->_SvcNetSend(C::MSG_ITEM_BUY, Bytes{0x0A, 0x05, 0x01}, 3, 1, false));  // field 1 cut short
    // A valid request on the same link shows that it still works. The single reply carries this
    // number, so it can't be an answer to the broken frame.
    const int seq = buyItem();
    ASSERT_TRUE(pumpUntil([this] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0].first, seq);
    EXPECT_NE(server.output().find("refused logic MSG_ITEM_BUY (200) 3 bytes"), std::string::npos)
        << server.output();
    EXPECT_TRUE(net->isLogicServerConnect());
}

TEST_F(DevServerNetTest, SilentDisconnectThenFailedAttemptsStopTheNetworkWithReasonFour) {
    connectLogic();
    // Created after the connection is up, so the connects made by connectLogic aren't among the
    // four counted below.
    SharedLog log;
    // Kept in a variable until the test ends, so the ports stay held and no other program can
    // answer the client's attempts.
    const HeldServerPorts gone = server.killAndHold();
    ASSERT_TRUE(pumpUntil([this] { return !stops.reasons.empty(); }));
    // Comparing the whole list also checks that the stop was reported once only.
    EXPECT_EQ(stops.reasons, std::vector<int>{4});
    EXPECT_EQ(log.count("NetEventHandlerDisconnect logic:127.0.0.1,port:" + std::to_string(server.logic) +
                        ",reason:disconnect_silence"),
              1u);
    EXPECT_EQ(log.count("connect to type: 2"), 4u);  // four attempts, then the peer gives up
    EXPECT_EQ(log.count("SvcOnStopNet:4"), 1u);
    EXPECT_FALSE(net->isStartNet());
}

// A logic connection from a socket that entered no game holds no session to take up: its reconnect is
// refused with no user data.
TEST_F(DevServerNetTest, AReconnectWithoutASessionToTakeUpIsRefused) {
    connectLogic();
    std::optional<std::pair<int, bool>> answer;  // code, user data carried
    net->bindResponseHandler(C::MSG_RECONNECT_USEDATA, [&answer](const std::optional<Bytes>& data) {
        const std::string bytes = data ? std::string(data->begin(), data->end()) : std::string();
        const auto response =
            protocol::ProtocolSerializerTable::DeserializeData<protocol::ReconnectUserDataResponse>(bytes);
        answer.emplace(response->responseBase()->code(), response->data() && response->data()->user());
    });
    auto request = std::make_shared<protocol::ReconnectUserDataRequest>();
    request->set_requestBase(RequestEnvelope::make(C::MSG_RECONNECT_USEDATA, *net));
    ASSERT_TRUE(net->SvcNetSend(C::MSG_RECONNECT_USEDATA, request, 1, false, false));
    ASSERT_TRUE(pumpUntil([&answer] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::make_pair(4, false));  // the code of a session that is not valid
    EXPECT_NE(server.output().find("refused: no session to resume"), std::string::npos) << server.output();
}

// Scripts send a record through the socket manager and receive the reply's bytes in "Network.OnSocket".
TEST_F(DevServerNetTest, AScriptSendsARecordAndDecodesTheReply) {
    TempDir scripts;
    // OnSocket packs the command, the reply's code and whether its number is positive into one
    // string, which the test polls through Got; the expected value here is "203:2:true".
    scripts.write("lua/Net.lua.bytes", R"(
        local P = com.qv.server.app.vandroket.protocol
        Network = { got = "" }
        function Network.OnSocket(key, bytes)
          local reply = P.ItemLvupResponse.Decode(bytes)
          Network.got = key .. ":" .. reply.responseBase.code .. ":" .. tostring(reply.responseBase.seq > 0)
        end
        function Got() return Network.got end
        function Lvup(cmd)
          local net = Ostrevel.LuaHelper.GetNetManager()
          net:Listen(cmd)
          local request = P.ItemLvupRequest.New()
          request.params = P.ItemLvupRequest.Params.New()
          return net:SendMessage(cmd, request)
        end)");
    // The path is a process-wide setting, so it is saved here and put back at the end. It has to
    // point at the script folder before InitStart and Require look for the file.
    const std::string saved = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(scripts.str());
    auto* managers = world->createObject("Managers");
    auto* lua = managers->AddComponent<LuaManager>();
    // Both managers are registered before the script runs, since Lvup asks for the network manager
    // by way of LuaHelper.
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    ManagerRegistry::Add(std::string(NetworkManager::kName), managers->AddComponent<NetworkManager>());
    lua->InitStart({"lua"});
    lua->Require("Net");

    connectLogic();
    EXPECT_TRUE(lua->CallFunctionPRet<bool>("Lvup", static_cast<int>(C::MSG_ITEM_LVUP)));
    // No player entered on this connection: the server refuses the level-up as bad input.
    const std::string expected = std::to_string(static_cast<int>(C::MSG_ITEM_LVUP)) + ":2:true";
    // Got returns an empty string until the reply arrives, so it is asked again after each frame.
    EXPECT_TRUE(pumpUntil([&] { return lua->CallFunctionPRet<std::string>("Got") == expected; }))
        << lua->CallFunctionPRet<std::string>("Got");
    EXPECT_NE(server.output().find("logic MSG_ITEM_LVUP (203)"), std::string::npos) << server.output();
    // The registry outlasts this test's world, so the entries are removed before their components
    // are destroyed.
    ManagerRegistry::Remove(NetworkManager::kName);
    ManagerRegistry::Remove(LuaManager::kName);
    engine::Application::setStreamingAssetsPath(saved);
}

}  // namespace
}  // namespace game
