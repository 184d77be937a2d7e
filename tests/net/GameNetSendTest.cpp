/*
 * Follows a request from SvcNetSend to the native library and reads the result in the fake's list
 * of calls. The send path picks a peer by command, may refuse a repeat inside its time window,
 * encodes the request and passes it on, or hands it to OfflinePackage when offline sending is on.
 * The return value separates refused from accepted, and accepted does not always mean sent.
 * Connections are brought up first and their calls cleared, so the later entries come from sends.
 */
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "net/OfflinePackage.h"
#include "protocol/codec/envelopes.h"

namespace game {
namespace {

class GameNetSendTest : public NetTest {
protected:
    std::shared_ptr<protocol::RequestBase> record(C cmd) {
        auto request = std::make_shared<protocol::RequestBase>();
        request->set_act(cmd);
        // Takes the next sequence number, so building a record moves the counter on even if it is
        // never sent.
        request->set_seq(net->SvcGetRequestSeq());
        return request;
    }
};

TEST_F(GameNetSendTest, SequenceRunsToOneMillionAndOneThenStartsAgainAtOne) {
    EXPECT_EQ(net->SvcGetRequestSeq(), 1);
    // The loop ends with MAX_REQUEST_SEQ - 1 given out, so the next call returns the limit itself
    // and the one after it wraps to 1, not 0.
    for (int i = 2; i < GameNet::MAX_REQUEST_SEQ; ++i) net->SvcGetRequestSeq();
    EXPECT_EQ(net->SvcGetRequestSeq(), 1000001);
    EXPECT_EQ(net->SvcGetRequestSeq(), 1);
}

TEST_F(GameNetSendTest, PeerChoiceFlagsAndLogLines) {
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    bringUp(net->logicServer, 2, 2);
    net->SetRoomServerInfo("127.0.0.1", 7007);
    bringUp(net->roomServer, 4, 3);
    library.calls.clear();
    engine::LogCapture log;

    // The 0 or 1 after the request selects unreliable or reliable delivery, and the last argument
    // adds the timestamp.
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ROOM_MOVE, record(C::MSG_ROOM_MOVE), 0, false, true));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ROOM_OUT, record(C::MSG_ROOM_OUT), 1, false, false));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_LOGIN, record(C::MSG_LOGIN), 1, false, false));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
    net->SvcNetSendBySerializeData(C::MSG_ENTER_GAME, {});

    ASSERT_EQ(library.calls.size(), 5u);
    EXPECT_EQ(library.calls[0], "send 3 2003 len=5 unreliable timestamp");
    EXPECT_EQ(library.calls[1], "send 3 1305 len=5 reliable");
    // One byte shorter than the other encoded records: command 100 fits in one varint byte, while
    // 200, 1305 and 2003 take two.
    EXPECT_EQ(library.calls[2], "send 1 100 len=4 reliable");
    EXPECT_EQ(library.calls[3], "send 2 200 len=5 reliable");
    EXPECT_EQ(library.calls[4], "send 2 137 len=0 reliable");  // an empty record goes with length 0
    EXPECT_FALSE(log.contains("MSG_ROOM_MOVE"));
    // The number counts logged sends only, so the unlogged room move before this one did not use
    // up 1.
    EXPECT_TRUE(log.contains("<---1[ GAME NET ] actionId = MSG_ROOM_OUT, useTimestamp = False, dataLen = 5"));
    EXPECT_TRUE(log.contains("<---2[ GAME NET ] actionId = MSG_LOGIN"));
    EXPECT_TRUE(log.contains("<---3[ GAME NET ] actionId = MSG_ITEM_BUY"));
}

TEST_F(GameNetSendTest, MissingRoomOrLogicPeerAnswersTrueAndSendsNothing) {
    startAndConnectLogin();
    library.calls.clear();
    engine::LogCapture log;
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ROOM_MOVE, record(C::MSG_ROOM_MOVE), 0, false, true));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ROOM_OUT, record(C::MSG_ROOM_OUT), 1, false, false));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
    EXPECT_TRUE(library.calls.empty());
    EXPECT_FALSE(log.contains("GAME NET"));
}

TEST_F(GameNetSendTest, ThrottledCommandIsRefusedForItsLimitTimeEvenAfterItsReply) {
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    bringUp(net->logicServer, 2, 2);
    net->setRepeatRequestLimit(1.0f, {C::MSG_ITEM_BUY});
    int toasts = 0;
    const Callback<std::string> onToast = [&toasts](std::string) { ++toasts; };
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    net->bindResponseHandler(C::MSG_ITEM_BUY, [](const std::optional<Bytes>&) {});
    library.calls.clear();

    EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
    library.callbacks.onMessage(2, 0, 200, nullptr, 0, 0, 0);  // its reply arrives at once
    // At 0.5 s the window of 1 s is still open and the repeat is refused with a toast; after 0.6 s
    // more, 1.1 s in all, it has passed.
    frame(0.5);
    EXPECT_FALSE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
    EXPECT_EQ(toasts, 1);
    EXPECT_TRUE(net->SvcNetSend(C::MSG_DAY_SIGN, record(C::MSG_DAY_SIGN), 1, false, false));  // not listed
    frame(0.6);
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
    EXPECT_EQ(library.count("send 2 200"), 2u);
    // The callback refers to the local toasts, so it must be removed before the test ends.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);

    net->setRepeatRequestLimit(0.0f, {C::MSG_ITEM_BUY});  // a window of 0 never refuses
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ITEM_BUY, record(C::MSG_ITEM_BUY), 1, false, false));
}

TEST_F(GameNetSendTest, OfflineModeLoopsBackRequestsThatNeedNotBeOnline) {
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    bringUp(net->logicServer, 2, 2);
    // A long window, so that the second send below would be refused if the limit applied offline.
    net->setRepeatRequestLimit(10.0f, {C::MSG_ROOM_TEAM_MATE});
    std::vector<std::shared_ptr<protocol::Message>> looped;
    OfflinePackage::instance().registerEvent(
        C::MSG_ROOM_TEAM_MATE,
        [&looped](const std::shared_ptr<protocol::Message>& m) { looped.push_back(m); });
    library.calls.clear();
    net->userOfflineSend = true;

    const auto request = record(C::MSG_ROOM_TEAM_MATE);
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ROOM_TEAM_MATE, request, 1, false, false));
    EXPECT_TRUE(net->SvcNetSend(C::MSG_ROOM_TEAM_MATE, request, 1, false, false));  // no throttle offline
    ASSERT_EQ(looped.size(), 2u);
    EXPECT_EQ(looped[0], request);  // the object itself, unencoded
    EXPECT_TRUE(library.calls.empty());
    EXPECT_TRUE(net->SvcNetSend(C::MSG_OPEN_CHEST, record(C::MSG_OPEN_CHEST), 1, true, false));
    EXPECT_EQ(library.count("send 2 157"), 1u);  // must be online: the network
    // The registered handler refers to the local looped, so the module is shut down before that
    // goes away.
    OfflinePackage::onFiniModules();
}

}  // namespace
}  // namespace game
