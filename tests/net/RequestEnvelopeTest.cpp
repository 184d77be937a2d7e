/*
 * Checks the numbering of request envelopes, the JSON texts that report the client's state, and
 * the command table's entries and lookups.
 */
#include "net/RequestEnvelope.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <set>

#include "NetFixture.h"
#include "net/CommandTable.h"
#include "protocol/codec/envelopes.h"

namespace game {
namespace {

class RequestEnvelopeTest : public NetTest {};

TEST_F(RequestEnvelopeTest, EnvelopeTakesTheCommandAndTheNextNumber) {
    const auto first = RequestEnvelope::make(C::MSG_ENTER_GAME, *net);
    EXPECT_EQ(GameNet::SvcSerializeData(*first), (Bytes{0x08, 0x89, 0x01, 0x10, 0x01}));
    // The first envelope was never sent and still used up number 1, so numbers are given out on
    // making, not on sending.
    EXPECT_EQ(RequestEnvelope::make(C::MSG_ITEM_BUY, *net)->seq(), 2);
}

TEST_F(RequestEnvelopeTest, ReportTexts) {
    const auto enter = boost::json::parse(RequestEnvelope::enterGameReport(-1, "Wifi")).as_object();
    // to_number accepts an integer or a floating-point ping, while as_int64 on fps throws unless
    // the value is stored as an integer.
    EXPECT_EQ(enter.at("ping").to_number<double>(), -1);
    EXPECT_EQ(enter.at("internetType").as_string(), "Wifi");
    // The size check catches an extra key, which the lookups by name would miss.
    EXPECT_EQ(enter.size(), 2u);
    const auto room = boost::json::parse(RequestEnvelope::roomInReport(42, 30, true, "Carrier")).as_object();
    EXPECT_EQ(room.at("ping").to_number<double>(), 42);
    EXPECT_EQ(room.at("fps").as_int64(), 30);
    EXPECT_EQ(room.at("optype").as_string(), "simple");
    EXPECT_EQ(room.at("internetType").as_string(), "Carrier");
    // From the running client: no server peer, no frame-rate meter.
    const auto live = boost::json::parse(RequestEnvelope::roomInReport(false)).as_object();
    // The flag picks the text: true gives "simple", false gives "double".
    EXPECT_EQ(live.at("optype").as_string(), "double");
    EXPECT_EQ(live.at("ping").to_number<double>(), -1);
    EXPECT_EQ(live.at("fps").as_int64(), -1);
}

TEST(CommandTableTest, HandlerTableHoldsEachCommandOnce) {
    const auto entries = CommandTable::handlerEntries();
    // An exact count, so adding or removing a handler entry means changing this number too.
    EXPECT_EQ(entries.size(), 168u);
    std::set<protocol::Commands> seen;
    // insert reports false for a command already seen, and the failure then names the method of
    // the repeated entry.
    for (const auto& entry : entries) EXPECT_TRUE(seen.insert(entry.cmd).second) << entry.method;
    EXPECT_EQ(CommandTable::handlerEntry(protocol::Commands::MSG_ROOM_MOVE)->owner, "TankPlayerNet");
    EXPECT_EQ(CommandTable::handlerEntry(protocol::Commands::MSG_RECX_CHAT_TEAM)->method,
              "sevChatReceiveResponse");
    // Having a handler does not make a command a room command; the two lookups are answered
    // separately.
    EXPECT_FALSE(CommandTable::isRoomCmd(protocol::Commands::MSG_ROOM_MOVE_BROADCAST));
    EXPECT_NE(CommandTable::handlerEntry(protocol::Commands::MSG_ROOM_MOVE_BROADCAST), nullptr);
    // A number without a name comes back as its digits.
    EXPECT_EQ(CommandTable::commandName(static_cast<protocol::Commands>(123456)), "123456");
}

}  // namespace
}  // namespace game
