// The protocol type table and the dispatch of whole payloads by key.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "base/Errors.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/platform.h"
#include "protocol/account_items/reports.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"
#include "protocol/codec_test_messages.h"
#include "protocol/social_activity/social_notice.h"

using namespace game::protocol;
using codec_test::fromHex;
using codec_test::toHex;
using Table = ProtocolSerializerTable;

namespace {

std::string serialize(std::int32_t key, const ProtocolValue& value) {
    WireWriter writer;
    Table::Serialize(key, value, writer);
    return writer.take();
}

// The value is the object to fill; an empty one asks the table to create the object.
ProtocolValue deserialize(std::int32_t key, const ProtocolValue& value, std::string_view bytes) {
    WireReader reader(bytes);
    return Table::Deserialize(key, value, reader);
}

// std::get throws if the value holds anything but a message pointer, so a wrong kind of result
// fails the test instead of being read wrongly.
std::shared_ptr<Message> messageOf(const ProtocolValue& value) {
    return std::get<std::shared_ptr<Message>>(value);
}

}  // namespace

// Keys are positions in the list of type names sorted without regard to case, so adding or
// renaming a type can move every key after it. UserReportResponse comes before UseSkinRequest
// because r sorts before s; by plain character codes the capital S would come first.
TEST(TypeKeyTable, KeysFollowTheFoldedNameOrder) {
    EXPECT_EQ(Table::Size(), 632u);
    struct Case {
        // type_info cannot be copied, so the case holds a reference; typeid objects live until the
        // program ends.
        const std::type_info& type;
        std::int32_t key;
    };
    const Case cases[] = {
        {typeid(Accessory), 0},
        {typeid(ChangeData), 57},
        {typeid(Commands), 89},
        {typeid(DeleteData), 100},
        {typeid(DeleteData::DeleteRecord), 101},
        {typeid(Equip), 119},
        {typeid(Equip::EquipBuff), 120},
        {typeid(Item), 265},
        {typeid(Item::ItemBuff), 266},
        {typeid(LogicToOtherBase), 351},
        {typeid(PlatFormInviteResponse), 408},
        {typeid(PlatformNoticeBroadcast), 409},
        {typeid(PlatFormShareRequest), 410},
        {typeid(RequestBase), 449},
        {typeid(ResponseBase), 450},
        {typeid(TestTest), 598},
        {typeid(UserReportResponse), 618},
        {typeid(UseSkinRequest), 619},
        {typeid(WorldNoticeResponse::Data), 631},
    };
    for (const auto& c : cases) EXPECT_EQ(Table::GetTypeKey(c.type), c.key) << Table::TypeName(c.key);

    // The base class, a plain string and a message outside the table all give -1, and the first
    // key past the end, 632, has an empty name.
    EXPECT_EQ(Table::GetTypeKey(typeid(Message)), -1);
    EXPECT_EQ(Table::GetTypeKey(typeid(std::string)), -1);
    EXPECT_EQ(Table::GetTypeKey(typeid(sample::Sample)), -1);
    EXPECT_EQ(Table::TypeName(632), "");
}

TEST(TypeKeyTable, EveryKeyReachesTheRoutinesOfItsType) {
    for (std::int32_t key = 0; key < Table::kTypeCount; ++key) {
        // Commands is an enum and not a Message, so it has no message type to look up and is
        // covered by its own test.
        if (key == Table::kCommandsKey) continue;
        const MessageType* type = findMessageType(Table::TypeName(key));
        ASSERT_NE(type, nullptr) << key;
        // An empty payload and no object make the table create the type behind the key. Its
        // dynamic type is then compared with the type found by name, which catches a key wired to
        // the routines of another type.
        const ProtocolValue fresh = deserialize(key, {}, "");
        ASSERT_NE(messageOf(fresh), nullptr) << key;
        ASSERT_EQ(typeid(*messageOf(fresh)), type->type) << key;
        EXPECT_EQ(Table::GetTypeKey(type->type), key);
        if (key == Table::GetTypeKey(typeid(RequestBase)) || key == Table::GetTypeKey(typeid(ResponseBase))) {
            // A fresh envelope holds no command and cannot be written.
            EXPECT_THROW(serialize(key, fresh), game::ArgumentError) << key;
            continue;
        }
        // Writes the same object through its own routine and through the table; equal bytes show
        // that the key leads to the right writer.
        WireWriter direct;
        type->write(*messageOf(fresh), direct);
        EXPECT_EQ(serialize(key, fresh), direct.view()) << key;
    }
}

TEST(TypeKeyTable, DeserializeFillsAGivenObjectOrANewOne) {
    auto given = std::make_shared<Item>();
    given->set_lv(4);
    // 265 is the key of Item and 1A 01 6E sets field 3 to "n". The same object comes back, and its
    // lv of 4 stays because the payload does not mention it.
    const ProtocolValue result = deserialize(265, given, fromHex("1A 01 6E"));
    EXPECT_EQ(messageOf(result), given);
    EXPECT_EQ(given->itemno(), "n");
    EXPECT_EQ(given->lv(), 4);

    const std::string payload = fromHex("08 64 10 01");
    // One reader serves all three calls, so bytes consumed under a bad key would be missing from
    // the last one. Reading with an unknown key gives an empty value, whereas writing with one
    // throws.
    WireReader reader(payload);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Table::Deserialize(632, {}, reader)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Table::Deserialize(-1, {}, reader)));
    // Nothing was read: the whole payload is still there for the next read.
    const auto request =
        std::static_pointer_cast<RequestBase>(messageOf(Table::Deserialize(449, {}, reader)));
    EXPECT_EQ(request->act(), Commands::MSG_LOGIN);
    EXPECT_EQ(request->seq(), 1);
}

TEST(TypeKeyTable, WrongValuesFailBeforeAnythingIsWritten) {
    // All failing calls share this writer, so the final size of 0 shows that none of them left
    // partial output.
    WireWriter writer;
    const ProtocolValue user = std::make_shared<User>();
    // A key outside the table would otherwise write nothing and report success.
    EXPECT_THROW(Table::Serialize(632, user, writer), game::ArgumentError);
    EXPECT_THROW(Table::Serialize(-1, user, writer), game::ArgumentError);
    EXPECT_THROW(Table::Serialize(265, user, writer), game::ArgumentError);  // a User under Item's key
    // An empty value and a null message pointer are different states of the variant, and both are
    // refused.
    EXPECT_THROW(Table::Serialize(265, ProtocolValue{}, writer), game::ArgumentError);
    EXPECT_THROW(Table::Serialize(265, std::shared_ptr<Message>{}, writer), game::ArgumentError);
    EXPECT_THROW(Table::Serialize(89, ProtocolValue{}, writer), game::ArgumentError);
    EXPECT_THROW(Table::Serialize(89, user, writer), game::ArgumentError);
    EXPECT_THROW(Table::Serialize(265, Commands::MSG_LOGIN, writer), game::ArgumentError);
    EXPECT_EQ(writer.size(), 0u);

    // The object to fill is checked against the key as well: a User cannot receive the bytes of an
    // Item, nor stand in for a command.
    EXPECT_THROW(deserialize(265, user, fromHex("1A 01 6E")), game::ArgumentError);
    EXPECT_THROW(deserialize(89, user, fromHex("08 64")), game::ArgumentError);
}

TEST(TypeKeyTable, CommandsAsARootValue) {
    // A command on its own is written as field 1 of a message: D0 0F is 80 + 15 * 128 = 2000.
    EXPECT_EQ(toHex(serialize(89, Commands::MSG_ROOM_SYNC_TIME)), "08 D0 0F");
    // A plain integer is accepted if it is the number of a command: 100 is MSG_LOGIN, while 101 is
    // refused.
    EXPECT_EQ(toHex(serialize(89, std::int32_t{100})), "08 64");
    EXPECT_THROW(serialize(89, std::int32_t{101}), game::ArgumentError);

    EXPECT_EQ(std::get<Commands>(deserialize(89, {}, fromHex("08 A8 46"))), Commands::MSG_LOGIC_USER_REPORT);
    // A value handed in takes no part in what is read.
    EXPECT_EQ(std::get<Commands>(deserialize(89, Commands::MSG_LOGIN, fromHex("08 D0 0F"))),
              Commands::MSG_ROOM_SYNC_TIME);
    const std::string login = fromHex("08 64");
    WireReader reader(login);
    // The integer 5 passed in is ignored just like a command would be; the result comes from the
    // payload alone.
    EXPECT_EQ(std::get<Commands>(Table::ReadCommandsRoot(std::int32_t{5}, reader)), Commands::MSG_LOGIN);
}

TEST(TypeKeyTable, WholePayloadEntry) {
    OpenChestRequest request;
    auto base = std::make_shared<RequestBase>();
    base->set_act(Commands::MSG_OPEN_CHEST);
    base->set_seq(1);
    request.set_requestBase(base);
    // Here the key comes from the type of the object and not from the caller. 9D 01 is the command
    // 29 + 128 = 157 inside the five-byte envelope.
    const std::string bytes = Table::SerializeData(request);
    EXPECT_EQ(toHex(bytes), "0A 05 08 9D 01 10 01");

    const auto back = Table::DeserializeData<OpenChestRequest>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->requestBase()->act(), Commands::MSG_OPEN_CHEST);
    // An empty payload gives an object with default values, not a null pointer.
    const auto empty = Table::DeserializeData<User>("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->id(), 0);

    // Types outside the table are refused in both directions instead of passing as empty payloads.
    EXPECT_THROW(Table::SerializeData(sample::Empty()), game::ArgumentError);
    EXPECT_THROW(Table::DeserializeData<sample::Empty>(""), game::ArgumentError);
}
