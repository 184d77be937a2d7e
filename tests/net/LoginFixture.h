/*
 * Sets up a started GameNet with faked services, so that tests can play a login and inspect what
 * it causes. Replies are serialized, pushed into the library's message callback and dispatched by
 * the next frame, which takes them through the same handlers as real traffic. Player modules and
 * room team modules write to one journal, owned by the player modules factory, so the order of
 * calls across both can be compared. Everything must be in place before StartNet, and a login
 * needs its steps in order: quick login, login reply, enter-game reply.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "net/Account.h"
#include "net/LoginHandlers.h"
#include "net/LoginHost.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "net/RoomTeamModules.h"
#include "platform/DeviceInterface.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "startup/CompositionRoot.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

namespace game {

// Keeps the bytes of every message sent, by command.
class ByteRecordingLibrary : public FakeNetLibrary {
public:
    void sendMsg(std::int64_t to, std::int64_t uid, int cmd, const std::uint8_t* data, int dataLength,
                 bool reliable, bool broadcast, bool useTimestamp) override {
        FakeNetLibrary::sendMsg(to, uid, cmd, data, dataLength, reliable, broadcast, useTimestamp);
        // Copied because the pointer is only borrowed for the call; the explicit length keeps zero
        // bytes inside a message.
        sent.emplace_back(cmd, std::string(reinterpret_cast<const char*>(data), dataLength));
    }
    // Searches from the newest message back, so a command sent twice yields the later one. Returns
    // null if the command was never sent. T must be the type that was sent under cmd, as nothing
    // here checks it.
    template <class T>
    std::shared_ptr<T> last(int cmd) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->first == cmd) return protocol::ProtocolSerializerTable::DeserializeData<T>(it->second);
        return nullptr;
    }
    // In sending order and never cleared here, so messages sent during SetUp are still in it when
    // a test starts.
    std::vector<std::pair<int, std::string>> sent;
};

// Records what the login asks of the start-up layer.
class RecordingLoginHost : public LoginHost {
public:
    void setAutoLoginType(AutoLoginType type) override { autoLogin.push_back(type); }
    void settingsLogin(const std::string& accountId) override { settingsLogins.push_back(accountId); }
    void agreeChat() override {}
    bool isSharedFB(std::int64_t) override { return false; }
    std::string appVersion() override { return "1.0.0"; }
    std::string countryStr() override { return "de"; }
    std::string resourceVersion() override { return "7"; }
    std::string uniqueIdentifier() override { return "device-1"; }
    // Empty unless the test fills debugPassword first.
    std::string debugLoginPassword() override { return debugPassword; }
    void loginFinished(bool success) override { finished.push_back(success); }
    void recordEvent(const std::string&, const std::string&) override {}
    // Only counts the routine and does not step it, so a test can tell that one was requested
    // without its effects.
    void startRoutine(engine::Routine) override { ++routines; }
    int routines = 0;
    std::vector<AutoLoginType> autoLogin;
    std::vector<std::string> settingsLogins;
    // One entry per call, so a test can check both the outcome and that the login finished only
    // once.
    std::vector<bool> finished;
    std::string debugPassword;
};

// Module services that write each call into a journal.
class JournalModules : public PlayerModules {
public:
    explicit JournalModules(std::vector<std::string>& journal) : j(journal) {}
    void eqcLogin(const Records<protocol::Equip>& l) override {
        j.push_back("eqcLogin " + std::to_string(l.size()));
    }
    void eccUpdate(const std::string& key, std::int64_t value, bool event, float) override {
        // The suffix tells an announced change from a silent one: a login gives "eccUpdate
        // crystal=9", a later update gives "eccUpdate crystal=77 event".
        j.push_back("eccUpdate " + key + "=" + std::to_string(value) + (event ? " event" : ""));
    }
    void socLogin(bool, const Records<protocol::Mail>&, const std::vector<std::string>&,
                  const std::shared_ptr<protocol::Relation>&) override {
        j.push_back("socLogin");
    }
    void setPower(std::int32_t c, std::int32_t, std::int32_t) override {
        j.push_back("setPower " + std::to_string(c));
    }
    void itemGameLogin(const Records<protocol::Item>& l) override {
        j.push_back("itemGameLogin " + std::to_string(l.size()));
    }
    void itmUpdate(const Records<protocol::Item>&) override { j.push_back("itmUpdate"); }
    void porUpdate(std::int32_t p, std::int32_t, std::int32_t) override {
        // Only the first of the three values is kept, so a wrong second or third value would not
        // show in the journal.
        j.push_back("porUpdate " + std::to_string(p));
    }
    void eqcUpdate(const Records<protocol::Equip>&) override { j.push_back("eqcUpdate"); }
    void skinlUpdate(const Records<protocol::Skin>&) override { j.push_back("skinlUpdate"); }
    void AccessoryChange(const Records<protocol::Accessory>&) override { j.push_back("AccessoryChange"); }
    void drcUpdate(const Records<protocol::Driver>&) override { j.push_back("drcUpdate"); }
    void socMailUpdate(const Records<protocol::Mail>& l) override {
        // The count is written because the call also comes with an empty list, which reads
        // "socMailUpdate 0".
        j.push_back("socMailUpdate " + std::to_string(l.size()));
    }
    void AccDelAccessorysByIds(const std::vector<std::string>& ids) override {
        j.push_back("AccDel " + std::to_string(ids.size()));
    }
    void chatGameLogout() override { j.push_back("chatGameLogout"); }
    void scriptUpdateUser(const std::shared_ptr<protocol::User>& user) override {
        // Dereferences the user, so a null record would crash the test here.
        j.push_back("scriptUpdateUser " + std::to_string(user->id()));
    }
    // A reference, not a copy: the entries stay readable after this object is gone, and the
    // factory that owns the journal must outlive it.
    std::vector<std::string>& j;
};

// Each set of services it creates writes to the same journal, so a second login appends to the
// first one's entries unless the test clears them.
class JournalModulesFactory : public PlayerModulesFactory {
public:
    std::unique_ptr<PlayerModules> create() override { return std::make_unique<JournalModules>(journal); }
    std::vector<std::string> journal;
};

// Room and team services that write their login and logout steps into the same journal.
class JournalRoomTeam : public RoomTeamModules {
public:
    explicit JournalRoomTeam(std::vector<std::string>& journal) : j(journal) {}
    void rmLogin() override { j.push_back("rmLogin"); }
    void gameLogout() override { j.push_back("teamGameLogout"); }
    std::vector<std::string>& j;
};

// Borrows the journal of JournalModulesFactory instead of owning one; that is what puts "rmLogin"
// between the player module entries of a login.
class JournalRoomTeamFactory : public RoomTeamFactory {
public:
    explicit JournalRoomTeamFactory(std::vector<std::string>& journal) : j(journal) {}
    std::unique_ptr<RoomTeamModules> create() override { return std::make_unique<JournalRoomTeam>(j); }
    std::vector<std::string>& j;
};

// A started GameNet with the login replies bound, a data key, and the account file in a fresh folder.
class LoginTest : public NetTest {
protected:
    using D = protocol::EnterGameResponse::Data;

    // The order matters: the recording library replaces the plain fake before StartNet, the
    // services are provided before the handlers are bound, and the login peer comes up last. The
    // reported address matches the login server that NetTest::SetUp puts in the configuration.
    void SetUp() override {
        NetTest::SetUp();
        net->setLibrary(bytes);
        DeviceInterface::DevSetDataKey("login-test-key");
        // The file lies in this test's own folder, so an account saved by one test is not found by
        // the next.
        LoginCaster::setAccountFilePath(accountFile());
        SubsystemServices given;
        given.ui = uiFake;
        given.playerModules = modulesFactory;
        given.loginHost = hostFake;
        composeServices(world->facility<Services>(), given);
        Services::current().provide<GameFlow>(flowFake);
        Services::current().provide<RoomTeamFactory>(
            std::make_shared<JournalRoomTeamFactory>(modules.journal));
        flowFake->frame = "gf_login";
        LoginHandlers::bind(*net);
        ASSERT_TRUE(net->StartNet());
        // Copied only after StartNet, when the callbacks are filled in. From here on library only
        // delivers events, while bytes receives what GameNet sends.
        library.callbacks = bytes.callbacks;  // the fixture's helpers play the callbacks from there
        net->ConnectToLoginServer();
        reportUp(512, 1, "127.0.0.1", 7005);
        frame();
        ASSERT_TRUE(net->isLoginServerConnect());
    }
    // Logs out while the world and its services still exist, and only then lets the base class
    // take them down. The account instance and the file path are static and would otherwise carry
    // over into the next test.
    void TearDown() override {
        Account::instance().accLogout();
        Account::Release();
        LoginCaster::setAccountFilePath("");
        NetTest::TearDown();
    }
    std::string accountFile() const { return (dir.path() / "molvenix.acc").string(); }
    LoginCaster& login() { return Account::instance().loginHandle; }

    // The reply arrives from the peer of the given net id and is dispatched.
    void receive(std::int64_t from, protocol::Commands cmd, const protocol::Message& reply) {
        const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
        library.callbacks.onMessage(from, 0, static_cast<int>(cmd),
                                    reinterpret_cast<const unsigned char*>(body.data()),
                                    static_cast<int>(body.size()), 0, 0);
        // The callback only queues the message; this frame runs its handler, so the effects are
        // visible once receive returns.
        frame();
    }
    // Takes the body as it is, for bytes the serializer would not produce, such as an empty or
    // cut-off message.
    void receiveRaw(std::int64_t from, protocol::Commands cmd, const std::string& body) {
        library.callbacks.onMessage(from, 0, static_cast<int>(cmd),
                                    reinterpret_cast<const unsigned char*>(body.data()),
                                    static_cast<int>(body.size()), 0, 0);
        frame();
    }
    static std::shared_ptr<protocol::ResponseBase> base(protocol::Commands cmd, int code) {
        auto b = std::make_shared<protocol::ResponseBase>();
        b->set_act(cmd);
        b->set_code(code);
        // Milliseconds. The value is fixed so that tests can compare the player's server clock
        // with it exactly.
        b->set_time(1767225600123);
        return b;
    }
    // Makes a new record each time, so a test may change it freely. Level 4 is the baseline that
    // tests compare with to see whether an update was applied.
    static std::shared_ptr<protocol::User> user(std::int64_t id, const std::string& name) {
        auto u = std::make_shared<protocol::User>();
        u->set_id(id);
        u->set_name(name);
        u->set_nickname("Nick" + name);
        u->set_photo("");
        u->set_country("");
        u->set_lv(4);
        return u;
    }
    // A create value of 1 stands for a newly made account, 0 for an existing one. The data is
    // filled in whatever the code is, so a refusal also carries an address and a token.
    void loginReply(int code, int create) {
        protocol::LoginResponse reply;
        reply.set_responseBase(base(C::MSG_LOGIN, code));
        auto data = std::make_shared<protocol::LoginResponse::Data>();
        data->set_logicip("127.0.0.1");
        data->set_logicport(7006);
        data->set_token("token-1");
        data->set_create(create);
        reply.set_data(data);
        // Answers from the current login peer, which may have another id after a new connection,
        // such as 5; without a peer it falls back to 1.
        receive(net->loginServer ? net->loginServer->netId : 1, C::MSG_LOGIN, reply);
    }
    // The logic peer comes up as net id 2 and the enter-game reply arrives over it.
    void enterGameReply(int code, std::shared_ptr<D> data) {
        // bringUp dereferences the slot, so logicServer must already exist when the peer is down.
        // A login reply therefore has to come before this one.
        if (!net->isLogicServerConnect()) bringUp(net->logicServer, 2, 2);
        protocol::EnterGameResponse reply;
        reply.set_responseBase(base(C::MSG_ENTER_GAME, code));
        reply.set_data(std::move(data));
        receive(2, C::MSG_ENTER_GAME, reply);
    }
    // Only the user is set. The lists stay empty, which is why a plain login journals "eqcLogin
    // 0"; tests add records before sending it.
    static std::shared_ptr<D> snapshot(std::int64_t id, const std::string& name) {
        auto d = std::make_shared<D>();
        d->set_user(user(id, name));
        return d;
    }
    // A whole first login: quick login, login reply creating the account, enter-game.
    void logInAsNewGuest(std::int64_t id, const std::string& name) {
        login().lghQuickLogin();
        loginReply(1, 1);
        enterGameReply(1, snapshot(id, name));
    }
    // Also closes the logic connection if the logout left it open, so the next enterGameReply
    // brings up a new peer.
    void logOut() {
        Account::instance().accLogout();
        if (net->isLogicServerConnect()) net->CloseLogicServerConnection();
    }

    TempDir dir;
    ByteRecordingLibrary bytes;
    std::shared_ptr<RecordingLoginHost> hostFake = std::make_shared<RecordingLoginHost>();
    std::shared_ptr<JournalModulesFactory> modulesFactory = std::make_shared<JournalModulesFactory>();
    std::shared_ptr<fakes::Ui> uiFake = std::make_shared<fakes::Ui>();
    std::shared_ptr<fakes::Flow> flowFake = std::make_shared<fakes::Flow>();
    // Members are initialized in the order of declaration, so these references must stay below the
    // pointers they dereference.
    RecordingLoginHost& host = *hostFake;
    JournalModulesFactory& modules = *modulesFactory;
    // The texts of the inform windows shown so far.
    std::vector<std::string> informs() const {
        std::vector<std::string> texts;
        for (const auto& request : uiFake->informs) texts.push_back(request.msgText);
        return texts;
    }
};

}  // namespace game
