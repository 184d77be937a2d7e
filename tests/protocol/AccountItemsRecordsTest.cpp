// Wire layout of the account and item records and messages: the bytes that their field lists give.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/login_relays.h"
#include "protocol/account_items/profile.h"
#include "protocol/account_items/reports.h"
#include "protocol/account_items/season.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/envelopes.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;

TEST(AccountItemsUser, NewRecordWritesOnlyItsFourPlainScalars) {
    User user;
    EXPECT_EQ(toHex(encode(user)), "08 00 18 00 50 00 98 02 00");
    EXPECT_FALSE(user.photo().has_value());
    EXPECT_FALSE(user.nickname().has_value());
    EXPECT_FALSE(user.country().has_value());
    EXPECT_FALSE(user.powerSpecified());
    EXPECT_EQ(user.power(), 0);
}

TEST(AccountItemsUser, PresentEmptyNameAndHighNumberedFieldsRoundTrip) {
    // name present and empty, crystal 2^40, svip (86) 1, sviptime (86's neighbour 85) absent
    const auto user = decode<User>(fromHex("12 00 60 80 80 80 80 80 20 A0 05 01"));
    EXPECT_TRUE(user->nameSpecified());
    EXPECT_EQ(user->name(), "");
    EXPECT_EQ(user->crystal(), std::int64_t{1} << 40);
    EXPECT_EQ(user->svip(), 1);
    EXPECT_FALSE(user->svipexpiretimeSpecified());
    EXPECT_EQ(toHex(encode(*user)), "08 00 12 00 18 00 50 00 60 80 80 80 80 80 20 98 02 00 A0 05 01");
}

TEST(AccountItemsItem, TotalPresenceAndBuffOrder) {
    const auto noTotal = decode<Item>(fromHex("0A 01 61"));
    EXPECT_FALSE(noTotal->totalSpecified());
    EXPECT_EQ(noTotal->total(), 0);
    EXPECT_EQ(toHex(encode(*noTotal)), "0A 01 61 10 00 30 00");

    const auto zeroTotal = decode<Item>(fromHex("20 00"));
    EXPECT_TRUE(zeroTotal->totalSpecified());
    EXPECT_EQ(toHex(encode(*zeroTotal)), "10 00 20 00 30 00");

    // Three buffs arrive apart from one another and keep their wire order.
    const auto buffed = decode<Item>(fromHex("3A 03 0A 01 78 30 02 3A 02 10 05 3A 03 0A 01 7A"));
    ASSERT_EQ(buffed->buffs().size(), 3u);
    EXPECT_EQ(buffed->buffs()[0]->buffid(), "x");
    EXPECT_EQ(buffed->buffs()[1]->lv(), 5);
    EXPECT_EQ(buffed->buffs()[2]->buffid(), "z");
    EXPECT_EQ(buffed->lv(), 2);
}

TEST(AccountItemsAccessory, EquipidPresencePlainNumbersAndLists) {
    const auto unworn = decode<Accessory>("");
    EXPECT_FALSE(unworn->equipidSpecified());
    EXPECT_EQ(unworn->equipid(), "");
    // guid, used, lv, slotIdx and exp are plain: written at 0; no field 4 and no list entries.
    EXPECT_EQ(toHex(encode(*unworn)), "10 00 28 00 30 00 60 00 68 00");

    Accessory worn;
    worn.set_equipid("");
    worn.set_guid(std::int64_t{1} << 33);
    worn.set_exp(-(std::int64_t{1} << 35));
    for (const char* bullet : {"b1", "b2", "b1"}) worn.bulletids().push_back(bullet);
    const auto back = decode<Accessory>(encode(worn));
    EXPECT_TRUE(back->equipidSpecified());
    EXPECT_EQ(back->guid(), worn.guid());
    EXPECT_EQ(back->exp(), worn.exp());
    EXPECT_EQ(back->bulletids(), (std::vector<std::string>{"b1", "b2", "b1"}));
    EXPECT_EQ(toHex(encode(*back)).substr(0, 35), "10 80 80 80 80 20 22 00 28 00 30 00");
}

TEST(AccountItemsEquip, UnreadFieldsAndUnknownFieldsSurviveARoundTrip) {
    // guid 9, exp 2^40, a buff, a part with actived 1, and an unknown field 20
    const std::string input = fromHex("10 09 4A 02 20 01 50 80 80 80 80 80 20 5A 05 0A 01 71 10 03 A0 01 07");
    const auto equip = decode<Equip>(input);
    EXPECT_EQ(equip->guid(), 9);
    EXPECT_EQ(equip->exp(), std::int64_t{1} << 40);
    ASSERT_EQ(equip->part().size(), 1u);
    EXPECT_EQ(equip->part()[0]->actived(), 1);
    ASSERT_EQ(equip->buffs().size(), 1u);
    EXPECT_EQ(equip->buffs()[0]->lv(), 3);
    EXPECT_EQ(toHex(encode(*equip)),
              "10 09 20 00 28 00 30 00 38 00 40 00 4A 06 10 00 18 00 20 01 50 80 80 80 80 80 20 5A 05 0A 01 "
              "71 10 03 A0 01 07");
}

TEST(AccountItemsLogin, SavedRecordAndLoginReply) {
    const auto saved = decode<LoginData>("");
    for (const std::string* text :
         {&saved->userName(), &saved->passwd(), &saved->accountId(), &saved->pltName(),
          &saved->pltTokenString(), &saved->pltNickName(), &saved->pltPicture()}) {
        EXPECT_EQ(*text, "");
    }
    EXPECT_FALSE(saved->userNameSpecified() || saved->pltPictureSpecified());

    LoginResponse::Data data;
    EXPECT_EQ(toHex(encode(data)), "20 00");  // create is written also when 0
    EXPECT_EQ(decode<LoginResponse::Data>(fromHex("0A 01 68"))->logicport(), 0);

    // A first login: username and invite present and empty, no channel fields.
    LoginRequest::Params params;
    params.set_username("");
    params.set_invite("");
    params.set_net("Wifi");
    EXPECT_EQ(toHex(encode(params)), "0A 00 42 00 8A 01 04 57 69 66 69");
}

TEST(AccountItemsEnterGame, EmptySnapshotAndRequestWithoutRecord) {
    const auto snapshot = decode<EnterGameResponse::Data>("");
    EXPECT_EQ(snapshot->user(), nullptr);
    EXPECT_TRUE(snapshot->equip().empty() && snapshot->chest().empty() && snapshot->rewardonce().empty());
    EXPECT_EQ(snapshot->hadbind(), 0);
    EXPECT_EQ(snapshot->termend(), 0);
    EXPECT_EQ(snapshot->invitecode(), "");
    EXPECT_EQ(snapshot->rushbuy(), "");
    EXPECT_EQ(encode(*snapshot), "");

    EnterGameRequest::Params params;
    params.set_token("t");
    params.set_gv("1");
    params.set_loginpt("");
    EXPECT_EQ(toHex(encode(params)), "0A 01 74 12 01 31 1A 00");
}

TEST(AccountItemsRelays, FieldNumberingOfTheServerRelays) {
    KickUserResponse response;
    response.set_from("x");
    EXPECT_EQ(toHex(encode(response)), "1A 01 78");
    // from under numbers 1 and 2 is not this type's field: kept as unknown, written back unchanged.
    const std::string strange = fromHex("0A 01 78 12 01 79");
    const auto kept = decode<KickUserResponse>(strange);
    EXPECT_FALSE(kept->from().has_value());
    EXPECT_EQ(encode(*kept), strange);

    EXPECT_EQ(toHex(encode(KickUserRequest())), "08 00");

    LoginTokenToLogicRequest token;
    token.set_token("k");
    EXPECT_EQ(toHex(encode(token)), "0A 01 6B 10 00 18 00 20 00 28 00");
    EXPECT_EQ(token.userDataVersion(), 0);

    // The season list is read packed as well, and written one element per field.
    const auto term = decode<TermLvRequest>(fromHex("0A 02 01 02 10 05"));
    EXPECT_EQ(term->guid(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(toHex(encode(*term)), "08 01 08 02 10 05");
}

TEST(AccountItemsRequests, ParameterPresenceOnTheWire) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    EquipPartLvSpeedRequest::Params fromScreen;
    fromScreen.set_equipid("e");
    fromScreen.set_partid("p");
    EquipPartLvSpeedRequest::Params withItem = fromScreen;
    withItem.set_itemno("");
    withItem.set_itemnum(2);
    AccessoryListRequest::Params noFilter;
    AccessoryListRequest::Params starZero;
    starZero.set_star(0);
    ChangeDriverRequest::Params enterOnly;
    enterOnly.set_upid("");
    enterOnly.set_downid("");
    enterOnly.set_place(1);
    DriverLvSpeedRequest::Params speed;
    speed.set_id("d");
    BuySkinRequest::Params fragments;
    fragments.set_productid("s");
    fragments.set_buytype(-1);
    UserReportRequest report;
    report.set_guid(5);
    report.set_targetguid(0);
    report.set_reportType(2);
    UserReportResponse reply;
    UserPositionRequest::Params position;
    position.set_lon(1.0f);
    position.set_lat(-2.5f);
    ChangeAccessoryRequest::Params takeOff;
    takeOff.set_upid("a");
    takeOff.set_tankid("t");
    takeOff.set_place(3);

    const Case cases[] = {
        {"part speed from a screen", encode(fromScreen), "0A 01 65 12 01 70"},
        {"part speed with an item", encode(withItem), "0A 01 65 12 01 70 1A 00 20 02"},
        {"accessory list without filter", encode(noFilter), ""},
        {"accessory list star 0", encode(starZero), "18 00"},
        {"driver enters a place", encode(enterOnly), "0A 00 12 00 18 01"},
        {"driver speed-up", encode(speed), "0A 01 64"},
        {"skin bought with fragments", encode(fragments), "0A 01 73 10 FF FF FF FF FF FF FF FF FF 01"},
        {"player report without texts", encode(report), "08 05 10 00 18 02"},
        {"player report reply", encode(reply), "08 00 10 00 18 00 20 00"},
        {"position", encode(position), "0D 00 00 80 3F 15 00 00 20 C0"},
        {"accessory taken off", encode(takeOff), "0A 01 61 1A 01 74 20 03"},
    };
    for (const auto& c : cases) EXPECT_EQ(toHex(c.bytes), c.expected) << c.name;

    const auto decoded = decode<DriverLvSpeedRequest::Params>(fromHex("0A 01 64"));
    EXPECT_EQ(decoded->itemno(), "");
    EXPECT_EQ(decoded->itemnum(), 0);
}

TEST(AccountItemsRequests, OpenChestRequestWithItsEnvelope) {
    const std::string golden = fromHex("0A 05 08 9D 01 10 01 12 07 0A 03 61 62 63 10 02");
    const auto request = decode<OpenChestRequest>(golden);
    EXPECT_EQ(request->requestBase()->act(), Commands::MSG_OPEN_CHEST);
    EXPECT_EQ(request->requestBase()->seq(), 1);
    EXPECT_EQ(request->params()->id(), "abc");
    EXPECT_EQ(request->params()->type(), 2);
    EXPECT_EQ(request->params()->extensionObject(), nullptr);  // every field is one of the type's own
    EXPECT_EQ(encode(*request), golden);

    const auto reply = decode<OpenChestResponse>(fromHex("12 00"));
    ASSERT_NE(reply->data(), nullptr);
    EXPECT_EQ(reply->data()->id(), "");
    EXPECT_EQ(reply->data()->reward(), "");
}
