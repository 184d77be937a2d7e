/*
 * Gives the room and team tests a logged-in player on a started network layer whose other side is
 * scripted. Messages go in through inject(), which serializes them and runs a frame, so their
 * effects can be checked as soon as it returns. What the services send out is caught by
 * ScriptedPeer, their script calls are written down as text by RecordingScripts, and the remaining
 * services are fakes. SetUp() depends on its order: services first, then handlers, network start,
 * the peers, and last the user.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "engine/GameObject.h"
#include "net/NetFixture.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/envelopes.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_members.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeam.h"
#include "services/room_team/RoomTeamServices.h"
#include "support/FakeRoomTeamServices.h"

namespace game {

// The peers' side of the network library: every message sent with its bytes and flags; the test
// injects messages as from a chosen peer.
class ScriptedPeer : public FakeNetLibrary {
public:
    struct Sent {
        std::int64_t to;
        int cmd;
        std::string bytes;
        bool reliable;
        bool timestamp;
    };
    // The base class still does its own work; the copy kept here adds the flags and the bytes for
    // later checks.
    void sendMsg(std::int64_t to, std::int64_t uid, int cmd, const std::uint8_t* data, int dataLength,
                 bool reliable, bool broadcast, bool useTimestamp) override {
        FakeNetLibrary::sendMsg(to, uid, cmd, data, dataLength, reliable, broadcast, useTimestamp);
        sent.push_back(
            {to, cmd, std::string(reinterpret_cast<const char*>(data), dataLength), reliable, useTimestamp});
    }
    std::size_t sentCount(protocol::Commands cmd) const {
        std::size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& s : sent) n += s.cmd == static_cast<int>(cmd);
        return n;
    }
    // Searches from the newest message back and decodes its bytes as T. T has to be the type that
    // belongs to the command; the result is null if no such message was sent.
    template <class T>
    std::shared_ptr<T> last(protocol::Commands cmd) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->cmd == static_cast<int>(cmd))
                return protocol::ProtocolSerializerTable::DeserializeData<T>(it->bytes);
        return nullptr;
    }
    std::vector<Sent> sent;
};

// The script calls, by name, each with its arguments written out.
class RecordingScripts : public RoomScripts {
public:
    void call(std::string_view function, std::vector<ScriptArg> args) override {
        calls.push_back(describe(function, args));
    }
    // The call is recorded whatever the answer. A function answers false until a test puts its
    // name into answers.
    bool callBool(std::string_view function, std::vector<ScriptArg> args) override {
        calls.push_back(describe(function, args));
        return answers.count(std::string(function)) > 0;
    }
    // Matches by prefix, so a function name alone finds its calls with whatever arguments, in the
    // order they were made.
    std::vector<std::string> named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> calls;
    std::set<std::string> answers;  // functions answering true

private:
    // Writes a call as text that tests compare exactly: plain values as they are, a record as
    // "record", a list by its length and a table as "table". A call of f with 5, true and a list
    // of two records reads "f(5, true, [2])".
    static std::string describe(std::string_view function, const std::vector<ScriptArg>& args) {
        std::string out(function);
        out += "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) out += ", ";
            if (const auto* v = std::get_if<LuaValue>(&args[i])) {
                const auto plain = v->toScriptValue();
                if (const auto* n = std::get_if<std::int64_t>(&plain))
                    out += std::to_string(*n);
                else if (const auto* s = std::get_if<std::string>(&plain))
                    out += *s;
                else if (const auto* b = std::get_if<bool>(&plain))
                    out += *b ? "true" : "false";
                else if (v->as<std::shared_ptr<protocol::Message>>())
                    out += "record";
                else
                    out += "nil";
            } else if (const auto* list = std::get_if<ScriptRecords>(&args[i])) {
                out += "[" + std::to_string(list->size()) + "]";
            } else {
                out += "table";
            }
        }
        return out + ")";
    }
};

// A logged-in player (user 1001) with its room and team services on a started network layer whose
// login (1), logic (2) and room (3) peers are up; the game data of the sample.
class RoomTeamTest : public NetTest {
protected:
    static constexpr std::int64_t kMe = 1001;
    static constexpr std::int64_t kLogic = 2;
    static constexpr std::int64_t kRoom = 3;

    void SetUp() override {
        NetTest::SetUp();
        // The library has to be in place before StartNet(), which runs on it.
        net->setLibrary(peer);
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/data.json");
        std::stringstream text;
        text << in.rdbuf();
        DataAccessor::instance().loadDataText(text.str());
        flow->host = world->createObject("GameManager")->AddComponent<fakes::RoutineHost>();
        world->createObject("Timers")->AddComponent<TimerManager>();
        services().provide<RoomFlow>(flow);
        services().provide<RoomChat>(chat);
        services().provide<RoomSocial>(social);
        services().provide<RoomBattle>(battle);
        services().provide<RoomFireControl>(weapons);
        services().provide<RoomEntities>(roomEntities);
        services().provide<RoomScreens>(screens);
        // The maker is given the recording scripts, so the calls of the services it makes end up
        // in scripts->calls.
        services().provide<RoomTeamFactory>(std::make_shared<RoomTeamMaker>(scripts));
        RoomTeam::bind(*net);
        ASSERT_TRUE(net->StartNet());
        // StartNet() ran on peer, while injectRaw() delivers through library. The callbacks are
        // copied after the start so that injected messages reach the running network layer.
        library.callbacks = peer.callbacks;
        net->ConnectToLoginServer();
        reportUp(512, 1, "127.0.0.1", 7005);
        frame();
        net->SetLogicServerInfo("127.0.0.1", 7006);
        bringUp(net->logicServer, 2, kLogic);
        bringRoomUp();
        Player::instance().user = std::make_shared<protocol::User>();
        // This id makes 1001 the local player, which the services compare with the ids in room and
        // team messages.
        Player::current()->user->set_id(kMe);
        // These fields are static and outlive a test, so each test starts by putting them back.
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        RoomCaster::invalidRoomId.clear();
        RoomCaster::requestRoomUserMap.clear();
        TeamCaster::matchStartTime = 0;
        TeamCaster::isRevert = false;
    }
    void TearDown() override {
        // A test may already have logged the player out, so there may be none left here.
        if (Player* player = Player::current()) player->plyLogout();
        TimerManager::tmmPopAll();
        NetTest::TearDown();
    }
    void bringRoomUp() {
        // The server info is set just when there is no room server, so the method also serves
        // tests that bring the room up again after a clean.
        if (!net->roomServer) net->SetRoomServerInfo("127.0.0.1", 7007);
        bringUp(net->roomServer, 4, kRoom);
    }

    RoomCaster& room() { return RoomTeam::of(Player::current())->room; }
    TeamCaster& team() { return RoomTeam::of(Player::current())->team; }

    // The message takes the full way through the serializer, so a field left unset here is also
    // missing on the receiving side.
    void inject(std::int64_t from, protocol::Commands cmd, const protocol::Message& message) {
        injectRaw(from, cmd, protocol::ProtocolSerializerTable::SerializeData(message));
    }
    void injectRaw(std::int64_t from, protocol::Commands cmd, const std::string& body) {
        library.callbacks.onMessage(from, 0, static_cast<int>(cmd),
                                    reinterpret_cast<const unsigned char*>(body.data()),
                                    static_cast<int>(body.size()), 0, 0);
        // The message is handled in a frame; without this call a test would check the state too
        // early.
        frame();
    }
    static std::shared_ptr<protocol::ResponseBase> base(protocol::Commands cmd, std::int32_t code,
                                                        std::int32_t seq = 0) {
        auto b = std::make_shared<protocol::ResponseBase>();
        b->set_act(cmd);
        b->set_code(code);
        b->set_seq(seq);
        return b;
    }

    // Sets nothing beyond id and team. Tests of merging rely on the other fields staying unset.
    static std::shared_ptr<protocol::RoomUser> member(std::int64_t id, std::int64_t team) {
        auto u = std::make_shared<protocol::RoomUser>();
        u->set_id(id);
        u->set_teamid(team);
        return u;
    }
    // Health is part of the record even when a caller does not name it, so merging a tank() record
    // also brings the health to 100.
    static std::shared_ptr<protocol::RoomTank> tank(std::int64_t id, std::int32_t hp = 100) {
        auto t = std::make_shared<protocol::RoomTank>();
        t->set_id(id);
        t->set_curHealthpoint(hp);
        return t;
    }
    // A team of which the player is the leader, formed as "t9" with one member.
    void formTeam() {
        protocol::CreateTeamResponse created;
        created.set_responseBase(base(protocol::Commands::MSG_ROOM_TEAM_CREATE, 1));
        auto data = std::make_shared<protocol::CreateTeamResponse::Data>();
        // The player leads because the creator is kMe; the one member record is left blank.
        data->set_create(kMe);
        data->set_teamid(std::string("t9"));
        data->users().push_back(std::make_shared<protocol::QueueUser>());
        created.set_data(data);
        inject(kLogic, protocol::Commands::MSG_ROOM_TEAM_CREATE, created);
    }

    // Counts the broadcasts of an event with no arguments.
    struct Counter {
        // Registering in the body is sound because the members, callback included, are initialized
        // before it runs. The callback holds this, so the counter has to stay in place while it
        // listens.
        explicit Counter(GameEvents event) : key(gameEventKey(event)) {
            Messenger::AddListener(key, callback);
        }
        // Listening ends with the scope, also when a failed assertion leaves the test early.
        ~Counter() { Messenger::RemoveListener(key, callback); }
        std::string key;
        int count = 0;
        Callback<> callback{[this] { ++count; }};
    };

    ScriptedPeer peer;
    std::shared_ptr<RecordingScripts> scripts = std::make_shared<RecordingScripts>();
    std::shared_ptr<fakes::RoomFlowFake> flow = std::make_shared<fakes::RoomFlowFake>();
    std::shared_ptr<fakes::RoomChatFake> chat = std::make_shared<fakes::RoomChatFake>();
    std::shared_ptr<fakes::RoomSocialFake> social = std::make_shared<fakes::RoomSocialFake>();
    std::shared_ptr<fakes::RoomBattleFake> battle = std::make_shared<fakes::RoomBattleFake>();
    std::shared_ptr<fakes::RoomFireControlFake> weapons = std::make_shared<fakes::RoomFireControlFake>();
    std::shared_ptr<fakes::RoomEntitiesFake> roomEntities = std::make_shared<fakes::RoomEntitiesFake>();
    std::shared_ptr<fakes::RoomScreensFake> screens = std::make_shared<fakes::RoomScreensFake>();
};

}  // namespace game
