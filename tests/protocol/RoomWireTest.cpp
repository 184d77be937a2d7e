/*
 * Pins the exact bytes of the room messages in the protobuf wire format, mostly by encoding a
 * hand-built record and comparing hex, or by decoding hex and reading the result back. A tag is
 * the field number times 8 plus the wire type, so 08 is field 1 as a varint and 32 is field 6 with
 * a length. Some fields are written even when unset, others only while present, and the expected
 * bytes fix which is which for each record.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/room_clock.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_relay.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;

namespace {

// Decodes and encodes again, so that differences between input and output show what the codec
// reorders or keeps. The result of decode is dereferenced unchecked, so the bytes must be valid
// for T.
template <class T>
std::string reencode(const std::string& bytes) {
    return encode(*decode<T>(bytes));
}

}  // namespace

TEST(RoomWireTest, RecordsWithNothingSetWriteTheirAlwaysFields) {
    EXPECT_EQ(toHex(encode(RoomReward{})), "08 00");
    EXPECT_EQ(toHex(encode(RoomUser{})), "08 00");
    EXPECT_EQ(toHex(encode(RoomTank{})), "08 00");
    // Five fixed four-byte fields, numbers 1 to 5, are written as zero although nothing was set.
    EXPECT_EQ(toHex(encode(RoomMoveResponse{})),
              "0D 00 00 00 00 15 00 00 00 00 1D 00 00 00 00 25 00 00 00 00 2D 00 00 00 00");
    EXPECT_EQ(toHex(encode(RoomUserDataChangeDealRequest{})), "08 00");
    EXPECT_EQ(toHex(encode(RoomMailRequest{})), "08 00");
    EXPECT_EQ(toHex(encode(RobotRoomFillRequest{})), "20 00");
    // These records have no always-written field, so an untouched one encodes to nothing at all.
    for (const std::string& empty :
         {encode(RoomTeamRes{}), encode(RoomFreeBattle{}), encode(RoomRebornRequest{}),
          encode(RoomVector3f{}), encode(RoomOutResponse{})}) {
        EXPECT_TRUE(empty.empty());
    }
}

TEST(RoomWireTest, RewardAmountsAndStringsByPresence) {
    RoomReward reward;
    reward.set_tscore(-1);
    reward.set_itemSpecified(true);  // present and empty
    // Field 1 is written unset, then tscore as field 5. A varint sign-extends -1 to 64 bits, which
    // takes ten bytes, and the present but empty item becomes field 6 with length 0.
    EXPECT_EQ(toHex(encode(reward)), "08 00 28 FF FF FF FF FF FF FF FF FF 01 32 00");
    const auto back = decode<RoomReward>(encode(reward));
    EXPECT_EQ(back->tscore(), -1);
    EXPECT_TRUE(back->itemSpecified());
    EXPECT_FALSE(back->texpSpecified());
    EXPECT_EQ(back->texp(), 0);

    // Tags above 15 need two bytes: C2 02 is 66 + 2 * 128 = 322, which is field 40 with wire type
    // 2. An empty string on the wire still counts as present.
    const auto strings =
        decode<RoomReward>(fromHex("32 00 C2 02 00 CA 02 00"));  // fields 6, 40 and 41, empty
    EXPECT_TRUE(strings->itemSpecified());
    EXPECT_TRUE(strings->chestSpecified());
    EXPECT_TRUE(strings->tankexpSpecified());
}

TEST(RoomWireTest, EmptySubRecordsStillTakeTheirHeader) {
    RoomTank tank;
    tank.set_tankengine(std::make_shared<RoomTankEngine>());
    // FA 01 is the tag of field 31 and 00 its length. Without that header the reader could not
    // tell an empty engine from a missing one.
    EXPECT_EQ(toHex(encode(tank)), "08 00 FA 01 00");
    const auto back = decode<RoomTank>(encode(tank));
    ASSERT_TRUE(back->tankengine());
    EXPECT_TRUE(back->tankengine()->engineState().empty());

    RoomTank::RoomBuff buff;  // no buffid: endtime alone
    EXPECT_EQ(toHex(encode(buff)), "10 00");

    RoomBullet bullet;
    bullet.set_direction(std::make_shared<RoomVector3f>());
    EXPECT_EQ(toHex(encode(bullet)), "32 00");

    // fromScene sets all three coordinates, so even the zero vector writes them, while a default
    // RoomVector3f writes nothing. In the other direction toScene reads an unset coordinate as 0.
    EXPECT_EQ(toHex(encode(*RoomVectors::fromScene(glm::vec3(0)))),
              "0D 00 00 00 00 15 00 00 00 00 1D 00 00 00 00");
    RoomVector3f xOnly;
    xOnly.set_x(2);
    EXPECT_EQ(RoomVectors::toScene(xOnly), glm::vec3(2, 0, 0));

    Room room;
    room.set_teamres(std::make_shared<RoomTeamRes>());
    EXPECT_EQ(toHex(encode(room)), "5A 00");
    Room started;
    started.set_starttime(1);
    EXPECT_EQ(toHex(encode(started)), "90 01 01");
}

TEST(RoomWireTest, SkippedNumbersComeBackAsUnknownFieldsAfterTheKnownOnes) {
    struct Case {
        const char* name;
        std::string (*roundTrip)(const std::string&);
        const char* in;
        const char* out;
    };
    // Each input holds a field number that the record does not know. The codec must keep its
    // bytes, but writes the known fields first, so in the first case 08 05 moves from the front to
    // the end.
    const Case cases[] = {
        {"RoomBullet field 1", &reencode<RoomBullet>, "08 05 12 01 61 38 02", "12 01 61 38 02 08 05"},
        {"RoomSyncTimeResponse field 1", &reencode<RoomSyncTimeResponse>, "08 07 10 01 18 02 20 03",
         "10 01 18 02 20 03 08 07"},
        {"RoomHitRequest field 4", &reencode<RoomHitRequest>, "20 09 30 00 40 00", "30 00 40 00 20 09"},
        {"RoomBuildingHitRequest field 1", &reencode<RoomBuildingHitRequest>, "0A 00 28 00", "28 00 0A 00"},
        {"ReceiveRoomUserDataFromLogicResponse field 4", &reencode<ReceiveRoomUserDataFromLogicResponse>,
         "22 01 78 10 00 28 00", "10 00 28 00 22 01 78"},
    };
    for (const auto& c : cases) EXPECT_EQ(toHex(c.roundTrip(fromHex(c.in))), c.out) << c.name;
}

TEST(RoomWireTest, MessagesAsTheClientBuildsThem) {
    RoomMoveRequest own;  // the player's own tank at the origin
    own.set_x(0);
    own.set_y(0);
    own.set_z(0);
    own.set_chassisAngle(0);
    own.set_turretAngle(0);
    own.set_gunAngle(0);
    EXPECT_EQ(toHex(encode(own)),
              "15 00 00 00 00 1D 00 00 00 00 25 00 00 00 00 2D 00 00 00 00 35 00 00 00 00 3D 00 00 00 00");
    // The copy keeps the six coordinates and angles; moveid is field 1 and therefore goes in
    // front. The five characters compared are the first two bytes in hex, with the space between
    // them.
    RoomMoveRequest ai = own;
    ai.set_moveid(7);
    EXPECT_EQ(toHex(encode(ai)).substr(0, 5), "08 07");

    // The negative fireid takes the ten-byte varint form, and the empty equipno is still written
    // as 1A 00 because setting it makes it present.
    RoomBuildingFireRequest destroyed;  // a destroyed scene object
    destroyed.set_fireid(-3);
    destroyed.set_equipno("");
    EXPECT_EQ(toHex(encode(destroyed)), "10 FD FF FF FF FF FF FF FF FF 01 1A 00");

    RoomInRequest::Params params;  // an empty battle item list writes no field 4
    params.set_roomserver(1);
    params.set_roomid("r");
    EXPECT_EQ(toHex(encode(params)), "08 01 12 01 72");

    DistributeTeamRoomRequest distribute;
    // Setting roomid to an empty text is different from not setting it: the first writes field 7
    // with length 0, the second writes nothing.
    EXPECT_TRUE(encode(distribute).empty());
    distribute.set_roomid("");
    EXPECT_EQ(toHex(encode(distribute)), "3A 00");
}

TEST(RoomWireTest, RepeatedIdsDecodePackedUnpackedAndMixed) {
    // 0A is field 1 as a packed block with a length, 08 is field 1 as a single varint. The reader
    // has to accept both forms in one payload and append the values in wire order.
    const std::string mixed = "0A 02 01 02 0A 01 03 08 04";  // packed 1 2, packed 3, single 4
    EXPECT_EQ(decode<RoomPtpLinkRequest>(fromHex(mixed))->target(), (std::vector<std::int64_t>{1, 2, 3, 4}));
    const auto guids = decode<RobotRoomOutRequest::Params>(fromHex(mixed));
    EXPECT_EQ(guids->guids(), (std::vector<std::int64_t>{1, 2, 3, 4}));
    // Writing uses the single form only, so a packed list does not come back byte for byte.
    EXPECT_EQ(toHex(encode(*guids)), "08 01 08 02 08 03 08 04");
    const auto scores = decode<DistributeTeamRoomRequest>(fromHex("12 02 05 06 10 07"));
    EXPECT_EQ(scores->scores(), (std::vector<std::int32_t>{5, 6, 7}));
}
