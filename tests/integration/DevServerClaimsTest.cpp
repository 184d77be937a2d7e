// tank-devserver as a hostile client and a crash would meet it: raw players on plain ENet, restarts on
// one state folder, a state file that does not parse, a folder it cannot write, and battle reports the
// server must refuse.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <thread>

#include "devserver/LoopbackPlayer.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_clock.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_movement.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/activity_sign_in.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "support/DevServerProcess.h"
#include "support/PumpUntil.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

namespace game {
namespace {

namespace json = boost::json;
using devserver::LoopbackPlayer;
using L = LoopbackPlayer::Link;
using C = protocol::Commands;

// Both players use one password, so a name read from the state file can log in again after a
// restart.
constexpr const char* kSecret = "raw-secret";

class DevServerClaimsTest : public ::testing::Test {
protected:
    // Services both players whichever one is awaited: an ENet link acknowledges and receives only
    // while it is serviced, so the idle player would otherwise lose its connection during a long
    // wait.
    bool pump(const std::function<bool()>& done) {
        return pumpUntil(done, loopbackDeadline(), [this] {
            for (LoopbackPlayer* p : {&a, &b}) p->service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    // Takes one message of the given command out of the player's queue and decodes it. A missed
    // deadline throws, which ends the test even from inside a helper that returns a value;
    // messages of other commands stay queued for later calls.
    template <class Message>
    std::shared_ptr<Message> await(LoopbackPlayer& p, C cmd) {
        std::optional<std::string> bytes;
        // The assignment sits inside the condition because a successful take removes the message,
        // so its bytes have to be kept at that moment.
        if (!pump([&] { return (bytes = p.take(cmd)).has_value(); }))
            throw WaitFailed("no " + std::to_string(static_cast<int>(cmd)) + " for player " +
                             std::to_string(p.id));
        return protocol::ProtocolSerializerTable::DeserializeData<Message>(*bytes);
    }
    // The reply's code to a request of `p` on the logic server.
    template <class Response, class Request>
    int code(LoopbackPlayer& p, C cmd, Request& request) {
        p.request(L::Logic, cmd, request);
        const auto reply = await<Response>(p, cmd);
        // A reply without a base gives 0, which differs from the codes the tests expect (1, 2 and
        // 4) and so fails the comparison.
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    // `p` logs in (as a new guest for an empty name) and enters the game; the player's user record.
    std::shared_ptr<protocol::User> logIn(DevServerProcess& server, LoopbackPlayer& p,
                                          const std::string& name) {
        p.connect(L::Login, server.login);
        // The ASSERT macros need a function returning void, so failures here are reported with
        // EXPECT and the later steps return null; callers check the result.
        EXPECT_TRUE(pump([&] { return p.up(L::Login); }));
        protocol::LoginRequest login;
        login.set_params(std::make_shared<protocol::LoginRequest::Params>());
        login.params()->set_username(name);
        login.params()->set_passwd(std::string(kSecret));
        // The comparison adds 1 for player a and 0 for player b, giving "raw-device-1" and
        // "raw-device-0". The ids stay the same when a player logs in again.
        login.params()->set_deviceid("raw-device-" + std::to_string(&p == &a));
        p.request(L::Login, C::MSG_LOGIN, login);
        const auto token = await<protocol::LoginResponse>(p, C::MSG_LOGIN);
        if (!token || !token->data()) return nullptr;
        p.connect(L::Logic, server.logic);
        EXPECT_TRUE(pump([&] { return p.up(L::Logic); }));
        protocol::EnterGameRequest enter;
        enter.set_params(std::make_shared<protocol::EnterGameRequest::Params>());
        // The token from the login server is what identifies the player to the logic server, so
        // the login reply has to come first.
        enter.params()->set_token(token->data()->token());
        p.request(L::Logic, C::MSG_ENTER_GAME, enter);
        const auto entered = await<protocol::EnterGameResponse>(p, C::MSG_ENTER_GAME);
        if (!entered || !entered->data() || !entered->data()->user()) return nullptr;
        // Mail ids, bullet ids and hit targets are built from this id, so they can be made only
        // after logIn has returned.
        p.id = entered->data()->user()->id();
        return entered->data()->user();
    }
    json::object accountsFile() { return json::parse(state.read("accounts.json")).as_object(); }
    // Returns a reference into `root`, so edits through it change the document that is later
    // written back. The reference is good only while `root` lives and is not assigned anew.
    json::object& inventoryOf(json::object& root, std::int64_t id) {
        for (auto& account : root["accounts"].as_array())
            if (account.as_object()["id"].to_number<std::int64_t>() == id)
                return account.as_object()["inventory"].as_object();
        throw std::runtime_error("no account " + std::to_string(id));
    }
    // Waits until the server has written `text` to its log.
    bool logged(DevServerProcess& server, const std::string& text) {
        // Searches the whole log since the server's start, so a text written earlier satisfies the
        // wait at once. Look for words that only the awaited event writes.
        return pump([&] { return server.output().find(text) != std::string::npos; });
    }

    TempDir state;
    LoopbackPlayer a, b;
};

// The first server grants four kinds of claim. Its state file is then given one more mail, and a
// second server on the same folder must refuse the four claims and that mail, with the balances
// unchanged both in its replies and in the file it saves.
TEST_F(DevServerClaimsTest, AfterARestartTheDaysClaimsAreRefusedAndAMailClaimRefusedPartWayChangesNothing) {
    protocol::SignRequest sign;
    sign.set_params(std::make_shared<protocol::SignRequest::Params>());
    sign.params()->set_day(0);
    protocol::GetContinueRewardRequest continued;
    protocol::GetQuestRewardRequest quest;
    quest.set_params(std::make_shared<protocol::GetQuestRewardRequest::Params>());
    quest.params()->set_quested("q_lv3");  // the level quest a new player (level 5) has reached
    protocol::GetMailExtrRequest mail;
    mail.set_params(std::make_shared<protocol::GetMailExtrRequest::Params>());
    // Sends the same four claims each time, so the two runs differ only in the expected code: 1
    // when granted, 4 when claimed before.
    const auto claimAll = [&](const char* when, int expected) {
        EXPECT_EQ(code<protocol::SignResponse>(a, C::MSG_DAY_SIGN, sign), expected) << when;
        EXPECT_EQ(code<protocol::GetContinueRewardResponse>(a, C::MSG_GET_CONTINUE_REWARD, continued),
                  expected)
            << when;
        EXPECT_EQ(code<protocol::GetQuestRewardResponse>(a, C::MSG_QUEST_GET_REWARD, quest), expected)
            << when;
        // Built at call time because the player's id is known only after logIn: id 100001 gives
        // "100001_2".
        mail.params()->mailids() = {std::to_string(a.id) + "_2"};
        EXPECT_EQ(code<protocol::GetMailExtrResponse>(a, C::MSG_GET_MAIL_EXTR, mail), expected) << when;
    };
    {
        DevServerProcess first(DEVSERVER_PATH, {"--state", state.str()});
        ASSERT_TRUE(first.started()) << first.output();
        ASSERT_TRUE(logIn(first, a, ""));
        claimAll("the first time", 1);
        // Both links are closed so that the same player object can connect to the second server.
        a.close(L::Logic);
        a.close(L::Login);
    }
    // A mail whose second attachment names nothing the server can grant.
    json::object root = accountsFile();
    json::object& inventory = inventoryOf(root, a.id);
    // These balances are read after the first claims, so they already hold the rewards. Any later
    // difference means that something was granted twice or lost.
    const std::int64_t dollar = inventory["dollar"].to_number<std::int64_t>();
    const std::int64_t crystal = inventory["crystal"].to_number<std::int64_t>();
    const std::int64_t exp = inventory["exp"].to_number<std::int64_t>();
    // A copy of an existing mail keeps the fields that a stored mail has; only the three that
    // matter here are changed.
    json::object bad = inventory["mail"].as_array()[0].as_object();
    bad["id"] = "bad";
    // The grantable entry stands before the unknown one. A server that paid entries out as it read
    // them would leave the crystal balance above its earlier value, which the last checks would
    // show.
    bad["extr"] = R"({"crystal":"10_0_0","nosuch":"1_0_0"})";
    bad["extrstate"] = 0;
    inventory["mail"].as_array().push_back(bad);
    // Logging in with the stored name leads back to the same account, where an empty name would
    // create a new guest.
    std::string name;
    for (auto& account : root["accounts"].as_array())
        if (account.as_object()["id"].to_number<std::int64_t>() == a.id)
            name = std::string(account.as_object()["name"].as_string());
    // Written between the two servers, so that neither has the file in use. The unnamed stream
    // closes at the end of the statement, which puts the whole text on disk before the second
    // start.
    std::ofstream(state.path() / "accounts.json", std::ios::trunc) << json::serialize(root);

    {
        DevServerProcess second(DEVSERVER_PATH, {"--state", state.str()});
        ASSERT_TRUE(second.started()) << second.output();
        const auto user = logIn(second, a, name);
        ASSERT_TRUE(user) << second.output();
        EXPECT_EQ(user->dollar(), dollar);
        EXPECT_EQ(user->crystal(), crystal);
        EXPECT_EQ(user->exp(), exp);
        claimAll("after the restart", 4);
        mail.params()->mailids() = {"bad"};
        EXPECT_EQ(code<protocol::GetMailExtrResponse>(a, C::MSG_GET_MAIL_EXTR, mail), 2);
        // A request that succeeds saves the player as the server holds it.
        protocol::ReadMailRequest read;
        read.set_params(std::make_shared<protocol::ReadMailRequest::Params>());
        EXPECT_EQ(code<protocol::ReadMailResponse>(a, C::MSG_READ_MAIL, read), 1);
    }
    // The assignment ends the life of the values `inventory` refers to, so the record is looked up
    // afresh in the new document.
    root = accountsFile();
    const json::object& saved = inventoryOf(root, a.id);
    EXPECT_EQ(saved.at("dollar").to_number<std::int64_t>(), dollar);
    EXPECT_EQ(saved.at("crystal").to_number<std::int64_t>(), crystal);
    EXPECT_EQ(saved.at("exp").to_number<std::int64_t>(), exp);
    for (const json::value& m : saved.at("mail").as_array())
        if (m.at("id") == "bad") {
            // Still 0 after the refusal, the value the mail was given above, so the claim has not
            // marked it as taken.
            EXPECT_EQ(m.at("extrstate").to_number<int>(), 0);
        }
}

// Two raw players matched into one room, on game data where weapon 2001 destroys a tank in one hit.
TEST_F(DevServerClaimsTest, TheRoomRefusesAWrecksMoveAVolleyTooSoonAndARepeatedHit) {
    json::object data;
    {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/data.json");
        data = json::parse(std::string(std::istreambuf_iterator<char>(in), {})).as_object();
    }
    // The raised attack makes one accepted hit enough for the killed broadcast that the test waits
    // for.
    data["equip"].as_object()["2001"].as_object()["attack"] = json::array{100000};
    state.write("data.json", json::serialize(data));
    // The state goes into a subfolder, apart from the changed game data file that shares the
    // temporary folder.
    DevServerProcess server(DEVSERVER_PATH, {"--state", (state.path() / "state").string(), "--game-data",
                                             (state.path() / "data.json").string()});
    ASSERT_TRUE(server.started()) << server.output();
    // Each player forms a team alone, reports ready and asks for a match. The steps go in this
    // order, each waiting for its answer before the next is sent.
    for (LoopbackPlayer* p : {&a, &b}) {
        ASSERT_TRUE(logIn(server, *p, "")) << server.output();
        protocol::CreateTeamRequest create;
        create.set_params(std::make_shared<protocol::CreateTeamRequest::Params>());
        create.params()->set_bigtype("TEAM");
        create.params()->set_type("teamfight");
        p->request(L::Logic, C::MSG_ROOM_TEAM_CREATE, create);
        const auto team = await<protocol::CreateTeamResponse>(*p, C::MSG_ROOM_TEAM_CREATE);
        ASSERT_TRUE(team && team->data()) << server.output();
        protocol::PrepareTeamRequest ready;
        ready.set_params(std::make_shared<protocol::PrepareTeamRequest::Params>());
        ready.params()->set_teamId(team->data()->teamid());
        ready.params()->set_prepare(1);
        p->request(L::Logic, C::MSG_ROOM_TEAM_PREPARE, ready);
        ASSERT_TRUE(await<protocol::PrepareTeamBroadcast>(*p, C::MSG_ROOM_TEAM_PREPARE_BROADCAST));
        protocol::MateTeamRequest mate;
        ASSERT_EQ(code<protocol::AddTeamResponse>(*p, C::MSG_ROOM_TEAM_MATE, mate), 1);
    }
    // Only a's copy is read: its room id and scene serve for both players' entries below.
    const auto distribution = await<protocol::DistributeRoomResponse>(a, C::MSG_ROOM_DISTRIBUTE_FROMROOM);
    ASSERT_TRUE(distribution) << server.output();
    for (LoopbackPlayer* p : {&a, &b}) {
        p->connect(L::Room, server.room);
        ASSERT_TRUE(pump([&] { return p->up(L::Room); }));
        protocol::RoomInRequest in;
        in.set_params(std::make_shared<protocol::RoomInRequest::Params>());
        in.params()->set_roomserver(1);
        in.params()->set_roomid(distribution->roomid().value_or(""));
        in.params()->set_type("teamfight");
        in.params()->set_scene(distribution->scene().value_or(""));
        in.params()->set_teamid("");
        // The entry request travels on the logic link, although the room link must be up by then;
        // volleys, hits and moves go over the room link.
        p->request(L::Logic, C::MSG_ROOM_IN, in);
        ASSERT_TRUE(await<protocol::RoomInResponse>(*p, C::MSG_ROOM_IN)) << server.output();
    }
    // A loop of its own, after both entries: waiting for the start inside the loop above would
    // hold up a before b had asked to enter.
    for (LoopbackPlayer* p : {&a, &b})
        ASSERT_TRUE(await<protocol::RoomRealStartBroadcast>(*p, C::MSG_ROOM_REAL_START_BROADCAST));
    // The room takes no volley while the clients hold their tanks after the start (on the server's own
    // clock, which this test cannot move).
    const auto holdEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(5300);
    // Pumping instead of sleeping keeps both links serviced during the 5.3 s. The pump's own
    // deadline has to be longer than that.
    ASSERT_TRUE(pump([&] { return std::chrono::steady_clock::now() >= holdEnd; }));

    // Fires one bullet from a and returns its id for the hit report. With a's id 100001 and n = 1
    // the id is "100001_1_2001": shooter, volley number, weapon.
    const auto volley = [&](int n) {
        protocol::RoomFireRequest fire;
        auto bullet = std::make_shared<protocol::RoomBullet>();
        bullet->set_id(std::to_string(a.id) + "_" + std::to_string(n) + "_2001");
        bullet->set_equipno("2001");
        fire.bullets().push_back(bullet);
        fire.set_fireid(a.id);
        a.send(L::Room, C::MSG_ROOM_FIRE, fire);
        return bullet->id();
    };
    // The shooter reports the hit, so this goes out on a's link and names b as the target.
    const auto hit = [&](const std::string& shot) {
        protocol::RoomHitRequest report;
        report.set_bulletid(shot);
        report.targetid() = {b.id};
        report.set_hitid(0);
        report.set_equipno("2001");
        report.set_harmindex(0);
        a.send(L::Room, C::MSG_ROOM_HIT, report);
    };
    // Two volleys of weapon 2001 well within its 1.5 s: the second is refused.
    const std::string shot = volley(1);
    volley(2);
    // This takes the refusal out of a's queue, so the later wait for an exception can be met only
    // by a new one.
    ASSERT_TRUE(await<protocol::RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION)) << server.output();
    EXPECT_TRUE(logged(server, "ms after the last volley")) << server.output();
    ASSERT_TRUE(await<protocol::RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    // The await above took one broadcast. A second one in the queue would mean that the refused
    // volley had been passed on to b.
    EXPECT_FALSE(b.has(C::MSG_ROOM_FIRE));

    // The hit destroys b; the same hit again is refused with its reason in the log.
    hit(shot);
    // Waiting for the kill makes sure that the first report has been handled before the same one
    // is sent again.
    ASSERT_TRUE(await<protocol::RoomKilledBroadcast>(b, C::MSG_ROOM_KILLED)) << server.output();
    hit(shot);
    ASSERT_TRUE(await<protocol::RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION)) << server.output();
    EXPECT_TRUE(logged(server, "tank " + std::to_string(b.id) + " struck already")) << server.output();

    // The wreck's move goes to nobody (once the health records that followed the hits are in).
    protocol::RoomSyncTimeRequest sync;
    sync.set_clienttime(1);
    a.send(L::Room, C::MSG_ROOM_SYNC_TIME, sync);
    // The round trip acts as a barrier: the reply shows that the room has got as far as this
    // request, so earlier broadcasts to a can be cleared away next.
    ASSERT_TRUE(await<protocol::RoomSyncTimeResponse>(a, C::MSG_ROOM_SYNC_TIME));
    // Empties the queue of move broadcasts sent before the wreck's move; otherwise the final check
    // would find an old one.
    while (a.take(C::MSG_ROOM_MOVE_BROADCAST)) {
    }
    protocol::RoomMoveRequest move;
    move.set_x(0);
    move.set_y(0);
    move.set_z(0);
    b.send(L::Room, C::MSG_ROOM_MOVE, move);
    EXPECT_TRUE(logged(server, "move of tank " + std::to_string(b.id) + " refused: destroyed"))
        << server.output();
    // A second round trip after the refusal gives a wrongly sent broadcast the chance to arrive
    // before its absence is checked.
    a.send(L::Room, C::MSG_ROOM_SYNC_TIME, sync);
    ASSERT_TRUE(await<protocol::RoomSyncTimeResponse>(a, C::MSG_ROOM_SYNC_TIME));
    EXPECT_FALSE(a.has(C::MSG_ROOM_MOVE_BROADCAST));
    EXPECT_FALSE(b.has(C::MSG_ROOM_MOVE));
}

// A request envelope by hand: the protocol has no name for the command.
std::string envelopeOf(std::int32_t cmd, std::int32_t seq) {
    // Writes seven bits a byte, lowest first, with the top bit set while more follow: 54321
    // becomes B1 A8 03. Zero still writes one byte.
    const auto varint = [](std::string& out, std::uint64_t v) {
        for (; v >= 0x80; v >>= 7) out.push_back(static_cast<char>(v | 0x80));
        out.push_back(static_cast<char>(v));
    };
    std::string inner;
    // In the protobuf wire format a tag is the field number shifted left by three plus the wire
    // type, so 0x08 is field 1 and 0x10 field 2, both varints.
    inner.push_back(0x08);
    varint(inner, static_cast<std::uint32_t>(cmd));
    inner.push_back(0x10);
    varint(inner, static_cast<std::uint32_t>(seq));
    // 0x0A is field 1 with a length before its content. For command 54321 and number 77 the inner
    // part is 08 B1 A8 03 10 4D, so 0A 06 goes in front of it.
    std::string outer(1, 0x0A);
    varint(outer, inner.size());
    return outer + inner;
}

// The varint fields of a reply's envelope (field 1), by number.
std::map<int, std::uint64_t> envelopeFields(const std::string& reply) {
    std::map<int, std::uint64_t> fields;
    std::size_t at = 0;
    // Moves `i` past the bytes it reads and stops at the end of the input, so a number cut short
    // yields the bits read so far.
    const auto varint = [&](const std::string& bytes, std::size_t& i) {
        std::uint64_t v = 0;
        for (int shift = 0; i < bytes.size(); shift += 7) {
            const auto c = static_cast<unsigned char>(bytes[i++]);
            v |= static_cast<std::uint64_t>(c & 0x7F) << shift;
            if (!(c & 0x80)) break;
        }
        return v;
    };
    // A reply that doesn't open with field 1 gives an empty map, and the at() calls in the test
    // then throw instead of comparing made-up zeros.
    if (reply.empty() || reply[0] != 0x0A) return fields;
    ++at;
    const std::size_t length = varint(reply, at);
    // substr stops at the end of the reply, so a length larger than what is left can't lead to a
    // read past it.
    const std::string inner = reply.substr(at, length);
    for (std::size_t i = 0; i < inner.size();) {
        const std::uint64_t tag = varint(inner, i);
        // Other wire types would need their own way of skipping, so reading ends at the first one;
        // fields before it are kept.
        if ((tag & 7) != 0) break;
        // Tag 0x18 is field 3, and the bytes 94 03 after it read as 404. A repeated field keeps
        // its last value.
        fields[static_cast<int>(tag >> 3)] = varint(inner, i);
    }
    return fields;
}

// No login is needed: the bare logic link is enough to get an answer for an unknown command.
TEST_F(DevServerClaimsTest, AnUnknownCommandNumberIsAnsweredWith404AndTheRequestsNumber) {
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str()});
    ASSERT_TRUE(server.started()) << server.output();
    a.connect(L::Logic, server.logic);
    ASSERT_TRUE(pump([&] { return a.up(L::Logic); }));
    const auto unknown = static_cast<C>(54321);
    a.sendBytes(L::Logic, unknown, envelopeOf(54321, 77));
    std::optional<std::string> reply;
    ASSERT_TRUE(pump([&] { return (reply = a.take(unknown)).has_value(); })) << server.output();
    const auto fields = envelopeFields(*reply);
    // The reply's fields 1, 2 and 3 are the command, the request's number and the code; the first
    // two must come back as they were sent.
    EXPECT_EQ(fields.at(1), 54321u);
    EXPECT_EQ(fields.at(2), 77u);
    EXPECT_EQ(fields.at(3), 404u);
    EXPECT_NE(server.output().find("(54321)"), std::string::npos) << server.output();
    EXPECT_EQ(server.output().find("failed"), std::string::npos) << server.output();
}

TEST_F(DevServerClaimsTest, AStateFileThatDoesNotParseIsKeptAsideAndTheStartSaysSo) {
    const std::string broken = R"({"accounts": [{"id": 100001, "name": )";
    state.write("accounts.json", broken);
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str()});
    ASSERT_TRUE(server.started()) << server.output();
    EXPECT_NE(server.output().find("accounts.json does not parse"), std::string::npos) << server.output();
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(state.path()))
        if (entry.path().filename().string().rfind("accounts.json.unreadable-", 0) == 0)
            kept.push_back(entry.path().filename().string());
    // The prefix is matched at position 0 only, so a new accounts.json beside the kept file isn't
    // counted.
    ASSERT_EQ(kept.size(), 1u);
    // The kept file must hold the broken text byte for byte, so that its content can still be
    // recovered by hand.
    EXPECT_EQ(state.read(kept[0]), broken);
    EXPECT_NE(server.output().find(kept[0]), std::string::npos) << server.output();
}

TEST_F(DevServerClaimsTest, AReadOnlyStateFolderIsReportedAndTheServerDoesNotRun) {
    // Locked before the server starts, and held until the test ends, so the server meets the
    // folder unwritable from its first write.
    const ReadOnlyFolder locked(state.path());
    // Permissions don't bind some users, such as root on POSIX systems; there the server would
    // start normally and the test would prove nothing.
    if (!locked.holds()) GTEST_SKIP() << "this machine lets every write through";
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str()});
    EXPECT_FALSE(server.started());
    // A failed start doesn't show that the process has gone, so its exit is awaited separately.
    EXPECT_TRUE(pump([&] { return !server.running(); }));
    EXPECT_NE(server.output().find("cannot be written"), std::string::npos) << server.output();
}

}  // namespace
}  // namespace game
