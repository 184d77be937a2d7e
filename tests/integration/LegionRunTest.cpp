#include <gtest/gtest.h>

#include <fstream>

#include "ClientRunFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/Localization.h"
#include "devserver/LoopbackPlayer.h"
#include "engine/Application.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/legion/legion_broadcasts.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "resources/LanguageTexts.h"
#include "screens/legion/LegionBattleItem.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/legion/LegionMemberItem.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/LegionCaster.h"
#include "startup/ComponentTypes.h"
#include "support/SampleUiRoot.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

namespace json = boost::json;
using devserver::LoopbackPlayer;
using L = LoopbackPlayer::Link;
using C = protocol::Commands;

constexpr const char* kPeerSecret = "peer-secret";

// The client logs in here; a second player is a plain loopback peer of the same server.
class LegionRunTest : public ClientRunTest {
protected:
    void SetUp() override {
        ClientRunTest::SetUp();
        // The membership record comes in the logic server's data-change push.
        RoomTeam::bind(*net);
    }
    bool pumpBoth(const std::function<bool()>& condition) {
        return pumpUntil([&] {
            peer.service();
            return condition();
        });
    }
    template <class Message>
    std::shared_ptr<Message> awaitPeer(C cmd) {
        std::optional<std::string> bytes;
        EXPECT_TRUE(pumpBoth([&] { return (bytes = peer.take(cmd)).has_value(); }))
            << "no " << static_cast<int>(cmd);
        return bytes ? protocol::ProtocolSerializerTable::DeserializeData<Message>(*bytes) : nullptr;
    }
    // The peer through the login and logic servers: a new guest of the device without a name, or the
    // named account.
    void peerLogIn(const DevServerProcess& server, const std::string& name,
                   const std::string& device = "peer-device") {
        peer.connect(L::Login, server.login);
        ASSERT_TRUE(pumpBoth([&] { return peer.up(L::Login); }));
        protocol::LoginRequest login;
        login.set_params(std::make_shared<protocol::LoginRequest::Params>());
        login.params()->set_username(name);
        login.params()->set_passwd(std::string(kPeerSecret));
        login.params()->set_deviceid(device);
        peer.request(L::Login, C::MSG_LOGIN, login);
        const auto token = awaitPeer<protocol::LoginResponse>(C::MSG_LOGIN);
        ASSERT_TRUE(token && token->data());
        peer.connect(L::Logic, server.logic);
        ASSERT_TRUE(pumpBoth([&] { return peer.up(L::Logic); }));
        protocol::EnterGameRequest enter;
        enter.set_params(std::make_shared<protocol::EnterGameRequest::Params>());
        enter.params()->set_token(token->data()->token());
        peer.request(L::Logic, C::MSG_ENTER_GAME, enter);
        const auto entered = awaitPeer<protocol::EnterGameResponse>(C::MSG_ENTER_GAME);
        ASSERT_TRUE(entered && entered->data() && entered->data()->user());
        peer.id = entered->data()->user()->id();
    }
    template <class Response, class Request>
    int peerCode(C cmd, Request& request) {
        peer.request(L::Logic, cmd, request);
        const auto reply = awaitPeer<Response>(cmd);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    // Both accounts reach the level and military points that creating and joining ask for; answers
    // the peer's account name.
    std::string qualifyBoth() {
        const auto file = serverState.path() / "accounts.json";
        json::object root = json::parse(serverState.read("accounts.json")).as_object();
        std::string peerName;
        for (auto& account : root["accounts"].as_array()) {
            account.as_object()["inventory"] = json::parse(R"({"lv":12,"militaryrank":1500})");
            if (account.as_object()["id"].to_number<std::int64_t>() == peer.id)
                peerName = std::string(account.as_object()["name"].as_string());
        }
        std::ofstream(file, std::ios::trunc) << json::serialize(root);
        return peerName;
    }
    // A first run makes the two accounts, which then qualify; `peerName` names the peer's.
    void createBothAccounts(std::string& peerName) {
        {
            DevServerProcess first(DEVSERVER_PATH, {"--state", serverState.str()});
            ASSERT_TRUE(first.started()) << first.output();
            ASSERT_NO_FATAL_FAILURE(logIn(first));
            ASSERT_NO_FATAL_FAILURE(peerLogIn(first, ""));
            logOut();
            peer.close(L::Logic);
            peer.close(L::Login);
        }
        peerName = qualifyBoth();
    }
    // The legion window's templates from the sample asset folder, as the client's own folder holds them,
    // under the sample UI root.
    void openWindowUi() {
        registerComponentTypes(engine::TypeRegistry::global());
        ASSERT_NE(openSampleUiRoot(), nullptr);
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
    }
    // The sample's English texts, as a player reads the window.
    static void useSampleTexts() {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/lang.json");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        auto texts = readLanguageTexts({text}, {"en"});
        ASSERT_TRUE(texts);
        Localization::Set(texts->first, std::move(texts->second));
    }
    void TearDown() override {
        Localization::Set("", Localization::Dictionary{});
        if (savedAssets_) engine::Application::setStreamingAssetsPath(*savedAssets_);
        ClientRunTest::TearDown();
    }
    std::shared_ptr<protocol::LegionMember> shownMember(std::int64_t id) {
        for (const auto& m : s().legionHandle.GetLegionMemberList())
            if (m && m->id() == id) return m;
        return nullptr;
    }
    LoopbackPlayer peer;

private:
    std::optional<std::string> savedAssets_;
};

TEST_F(LegionRunTest, ALeaderCreatesAPeerJoinsAndOnlyTheLeadersMovesTakeEffect) {
    std::string peerName;
    ASSERT_NO_FATAL_FAILURE(createBothAccounts(peerName));
    ASSERT_FALSE(peerName.empty());
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::int64_t own = Player::current()->user->id();
    ASSERT_NO_FATAL_FAILURE(peerLogIn(server, peerName));
    LegionCaster& legions = s().legionHandle;
    EXPECT_FALSE(LegionCaster::HadHostLegionId());

    // The new legion arrives with the membership record and is shown as the own one, led by the player.
    legions.sevLegionCreateRequest("Steel Rain", "3", "", 1, "");
    ASSERT_TRUE(pumpBoth([&] { return legions.GetCurLegin() && LegionCaster::HadHostLegionId(); }))
        << server.output();
    const std::int64_t id = LegionCaster::GetHostLegionId();
    EXPECT_EQ(legions.GetCurLegin()->id(), id);
    EXPECT_EQ(legions.GetCurLegin()->name(), "Steel Rain");
    EXPECT_EQ(legions.hostlegionJob, 100);
    ASSERT_TRUE(shownMember(own));

    // The peer joins a legion that lets anyone in, and the leader sees it by the member push.
    protocol::LegionJoinRequest join;
    join.set_params(std::make_shared<protocol::LegionJoinRequest::Params>());
    join.params()->set_id(id);
    EXPECT_EQ(peerCode<protocol::LegionJoinResponse>(C::MSG_LEGION_JOIN, join), 1);
    ASSERT_TRUE(pumpBoth([&] { return shownMember(peer.id) != nullptr; })) << server.output();
    EXPECT_EQ(shownMember(peer.id)->job(), 0);

    // The peer may neither put the leader out nor raise itself; nothing changes.
    protocol::LegionOutRequest out;
    out.set_params(std::make_shared<protocol::LegionOutRequest::Params>());
    out.params()->set_guid(own);
    EXPECT_EQ(peerCode<protocol::LegionOutResponse>(C::MSG_LEGION_OUT, out), 4);
    protocol::LegionMemberJobChangeRequest raise;
    raise.set_params(std::make_shared<protocol::LegionMemberJobChangeRequest::Params>());
    raise.params()->set_guid(peer.id);
    raise.params()->set_jobtype(100);
    EXPECT_EQ(peerCode<protocol::LegionMemberJobChangeResponse>(C::MSG_LEGION_MEMBER_JOB_CHANGE, raise), 4);
    EXPECT_EQ(legions.GetLegionMemberList().size(), 2u);
    EXPECT_EQ(shownMember(peer.id)->job(), 0);
    EXPECT_EQ(shownMember(own)->job(), 100);
    EXPECT_EQ(legions.hostlegionJob, 100);

    // The leader raises the peer to elite: the change arrives as its member push.
    legions.sevLegionJobChangeRequest(peer.id, 5);
    ASSERT_TRUE(pumpBoth([&] { return shownMember(peer.id)->job() == 5; })) << server.output();
    EXPECT_EQ(legions.hostlegionJob, 100);
}

TEST_F(LegionRunTest, AMembersRenameIsRefusedOnTheClientAndNeverReachesTheServer) {
    std::string peerName;
    ASSERT_NO_FATAL_FAILURE(createBothAccounts(peerName));
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    ASSERT_NO_FATAL_FAILURE(peerLogIn(server, peerName));
    LegionCaster& legions = s().legionHandle;

    // The peer leads a legion that lets anyone in; the player finds it among the suggestions and joins.
    protocol::LegionCreateRequest create;
    create.set_params(std::make_shared<protocol::LegionCreateRequest::Params>());
    create.params()->set_name(std::string("Steel Rain"));
    create.params()->set_photo(std::string("3"));
    create.params()->set_jointype(1);
    create.params()->set_country(std::string(""));
    create.params()->set_sign(std::string(""));
    ASSERT_EQ(peerCode<protocol::LegionCreateResponse>(C::MSG_LEGION_CREATE, create), 1);
    legions.sevLegionSuggestRequest();
    std::shared_ptr<protocol::Legion> steelRain;
    ASSERT_TRUE(pumpBoth([&] {
        if (const auto page = legions.GetComLegionList(1))
            for (const auto& l : *page)
                if (l && l->name() == "Steel Rain") steelRain = l;
        return steelRain != nullptr;
    })) << server.output();
    ASSERT_TRUE(legions.legionJoin(*steelRain));
    ASSERT_TRUE(pumpBoth([&] {
        return LegionCaster::GetHostLegionId() == steelRain->id() && legions.GetCurLegin();
    })) << server.output();
    EXPECT_EQ(legions.hostlegionJob, 0);

    std::vector<std::string> toasts;
    Callback<std::string> onToast([&](std::string text) { toasts.push_back(std::move(text)); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    Localization::Set(
        "en", Localization::Dictionary{{"ui_legion_no_right", "Your legion job does not allow this."}});
    EXPECT_FALSE(legions.legionRename("Mine Now"));
    Localization::Set("", Localization::Dictionary{});
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    EXPECT_EQ(toasts, std::vector<std::string>{"Your legion job does not allow this."});

    // A request sent after it is answered: by then the server has logged all it received.
    legions.isReq = true;
    legions.sevLegionInfoRequest(LegionCaster::GetHostLegionId(), false);
    ASSERT_TRUE(pumpBoth([&] { return !legions.isReq; })) << server.output();
    const std::string log = server.output();
    EXPECT_NE(log.find("MSG_LEGION_JOIN"), std::string::npos) << log;
    EXPECT_EQ(log.find("MSG_LEGION_BASE_CHANGE"), std::string::npos) << log;
    EXPECT_EQ(legions.GetCurLegin()->name(), "Steel Rain");
}

// The legion window of the player in this process against the dev server, with the peer as the second
// player: creation from the form, a join the leader sees, a donation, an operator's battle report and a
// forged expulsion the server refuses.
TEST_F(LegionRunTest, TheLegionWindowCreatesDonatesAndShowsJoinsAndReports) {
    std::string peerName;
    ASSERT_NO_FATAL_FAILURE(createBothAccounts(peerName));
    {
        json::object root = json::parse(serverState.read("accounts.json")).as_object();
        for (auto& account : root["accounts"].as_array())
            account.as_object()["inventory"].as_object()["dollar"] = 5000;
        std::ofstream(serverState.path() / "accounts.json", std::ios::trunc) << json::serialize(root);
    }
    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str(), "--control-stdin"});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    const std::int64_t own = Player::current()->user->id();
    ASSERT_NO_FATAL_FAILURE(peerLogIn(server, peerName));
    ASSERT_NO_FATAL_FAILURE(openWindowUi());
    LegionCaster& legions = s().legionHandle;

    // The creation form: name, country from the picker's event, then create.
    const WindowParams params{{"toggleId", 0}};
    UIManager::UIMShowWindow(LegionMaxWindow::kWindowName, &params, UIManager::ShowRequest{});
    frame();
    auto* go = UIManager::UIMGetOpened(LegionMaxWindow::kWindowName);
    ASSERT_NE(go, nullptr);
    auto* w = go->GetComponent<LegionMaxWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Obj_createPanel1->activeSelf());
    w->CreateLegionBtn();
    w->GetCreateLegionName("Ironclad");
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CREATE_CHANGE_COUNTRY), std::string("de"), false);
    const std::int64_t before = s().eccHandle.eccGetValue("dollar");
    w->SaveLegionBtn();
    w->SaveLegionBtn();  // one request until the answer
    ASSERT_TRUE(pumpBoth([&] { return LegionCaster::HadHostLegionId() && legions.GetCurLegin(); }))
        << server.output();
    const std::int64_t id = LegionCaster::GetHostLegionId();
    EXPECT_EQ(legions.hostlegionJob, 100);
    ASSERT_TRUE(pumpBoth([&] { return w->legionNameTx->text() == "Ironclad"; }));
    EXPECT_EQ(legions.GetCurLegin()->country(), "de");
    const std::int64_t cost = 500;
    ASSERT_TRUE(pumpBoth([&] { return s().eccHandle.eccGetValue("dollar") == before - cost; }));
    {
        const json::object root = json::parse(serverState.read("accounts.json")).as_object();
        for (const auto& account : root.at("accounts").as_array())
            if (account.at("id").to_number<std::int64_t>() == own) {
                EXPECT_EQ(account.at("inventory").at("dollar").to_number<std::int64_t>(), 5000 - cost);
            }
    }

    // The peer finds the legion by its name and joins: the leader's member list shows it.
    protocol::LegionSearchRequest search;
    search.set_params(std::make_shared<protocol::LegionSearchRequest::Params>());
    search.params()->set_name(std::string("Ironclad"));
    search.params()->set_page(1);
    EXPECT_EQ(peerCode<protocol::LegionSearchResponse>(C::MSG_LEGION_SEARCH, search), 1);
    protocol::LegionJoinRequest join;
    join.set_params(std::make_shared<protocol::LegionJoinRequest::Params>());
    join.params()->set_id(id);
    EXPECT_EQ(peerCode<protocol::LegionJoinResponse>(C::MSG_LEGION_JOIN, join), 1);
    const auto listed = [&](std::int64_t who) {
        if (!w->itemPanel->itemDatas) return false;
        for (const auto& row : *w->itemPanel->itemDatas)
            if (const auto* m = std::any_cast<LegionMemberItemData>(&row);
                m && m->legmdata && m->legmdata->id() == who)
                return true;
        return false;
    };
    ASSERT_TRUE(pumpBoth([&] { return listed(peer.id); }))
        << legions.GetLegionMemberList().size() << " members, rows "
        << (w->itemPanel->itemDatas ? w->itemPanel->itemDatas->size() : 0) << "\n"
        << server.output();

    // Two units of the donation: the legion's activity rises by two.
    const std::int64_t activity = legions.GetCurLegin()->active();
    w->DonateBtn();
    w->donateCostrightBtn();
    w->donateBtn2();
    ASSERT_TRUE(pumpBoth([&] { return legions.GetCurLegin()->active() == activity + 2; })) << server.output();

    // The operator's report reaches both; an unknown legion or a bad count files nothing.
    ASSERT_TRUE(server.control("legion-report 99 7001 1 1"));
    ASSERT_TRUE(server.control("legion-report " + std::to_string(id) + " 7001 -1 3"));
    ASSERT_TRUE(server.control("legion-report " + std::to_string(id) + " 7001 5 3"));
    ASSERT_TRUE(pumpBoth([&] { return !legions.GetLegionBattleList().empty(); })) << server.output();
    EXPECT_TRUE(awaitPeer<protocol::LegionBattleBroadcast>(C::MSG_LEGION_BATTLE_BROADCAST));
    EXPECT_EQ(legions.GetLegionBattleList().size(), 1u);
    EXPECT_NE(server.output().find("control error no legions 99 and 7001"), std::string::npos);
    EXPECT_NE(server.output().find("control error usage: legion-report"), std::string::npos);
    w->closeDonatePanel();
    w->legionBattleBtn();
    frame();
    ASSERT_FALSE(w->reportItempanel->itemList.empty());
    auto* report = dynamic_cast<LegionBattleItem*>(w->reportItempanel->itemList[0].get());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->legionAScoreTx->text(), "5");
    EXPECT_EQ(report->win, 1);

    // The peer's forged expulsion of the leader is refused, and the leader stays.
    protocol::LegionOutRequest out;
    out.set_params(std::make_shared<protocol::LegionOutRequest::Params>());
    out.params()->set_guid(own);
    EXPECT_EQ(peerCode<protocol::LegionOutResponse>(C::MSG_LEGION_OUT, out), 4);
    EXPECT_EQ(LegionCaster::GetHostLegionId(), id);
    EXPECT_TRUE(listed(own));
}

// The seeded Iron Wolves with the player and four more who joined, seven in all: the member list shows
// four of them at once, so wherever the player's own row stands one end of the list has it out of view.
// Scrolled there, the pinned strip with the own place stands over the list's foot, in the members pane.
TEST_F(LegionRunTest, TheOwnPlaceStripStandsOverTheListsFootOnceTheOwnRowScrollsAway) {
    constexpr int kJoiners = 4;
    std::vector<std::int64_t> joiners;
    {
        DevServerProcess first(DEVSERVER_PATH, {"--state", serverState.str()});
        ASSERT_TRUE(first.started()) << first.output();
        ASSERT_NO_FATAL_FAILURE(logIn(first));
        for (int i = 0; i < kJoiners; ++i) {
            ASSERT_NO_FATAL_FAILURE(peerLogIn(first, "", "joiner-" + std::to_string(i)));
            joiners.push_back(peer.id);
            peer.close(L::Logic);
            peer.close(L::Login);
        }
        logOut();
    }
    qualifyBoth();
    std::vector<std::string> names;
    const json::object root = json::parse(serverState.read("accounts.json")).as_object();
    for (const std::int64_t id : joiners)
        for (const auto& account : root.at("accounts").as_array())
            if (account.at("id").to_number<std::int64_t>() == id)
                names.emplace_back(account.at("name").as_string());
    ASSERT_EQ(names.size(), joiners.size());

    DevServerProcess server(DEVSERVER_PATH, {"--state", serverState.str()});
    ASSERT_TRUE(server.started()) << server.output();
    ASSERT_NO_FATAL_FAILURE(logIn(server));
    LegionCaster& legions = s().legionHandle;
    constexpr std::int64_t kWolves = 7001;
    legions.sevLegionJoinRequest(kWolves);
    ASSERT_TRUE(pumpBoth([&] { return LegionCaster::GetHostLegionId() == kWolves && legions.GetCurLegin(); }))
        << server.output();
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(peerLogIn(server, names[i], "joiner-" + std::to_string(i)));
        protocol::LegionJoinRequest join;
        join.set_params(std::make_shared<protocol::LegionJoinRequest::Params>());
        join.params()->set_id(kWolves);
        ASSERT_EQ(peerCode<protocol::LegionJoinResponse>(C::MSG_LEGION_JOIN, join), 1);
        peer.close(L::Logic);
        peer.close(L::Login);
    }

    ASSERT_NO_FATAL_FAILURE(openWindowUi());
    ASSERT_NO_FATAL_FAILURE(useSampleTexts());
    const WindowParams params{{"toggleId", 0}};
    UIManager::UIMShowWindow(LegionMaxWindow::kWindowName, &params, UIManager::ShowRequest{});
    auto* go = UIManager::UIMGetOpened(LegionMaxWindow::kWindowName);
    ASSERT_NE(go, nullptr);
    auto* w = go->GetComponent<LegionMaxWindow>();
    const std::int64_t own = Player::current()->user->id();
    // The rows as the list holds them: the seven members, the player's among them.
    int ownRow = -1;
    ASSERT_TRUE(pumpBoth([&] {
        if (!w->itemPanel->itemDatas || w->itemPanel->itemDatas->size() < 7) return false;
        for (std::size_t i = 0; i < w->itemPanel->itemDatas->size(); ++i)
            if (const auto* m = std::any_cast<LegionMemberItemData>(&(*w->itemPanel->itemDatas)[i]);
                m && m->legmdata && m->legmdata->id() == own)
                ownRow = static_cast<int>(i);
        return ownRow >= 0;
    })) << server.output();

    auto* scroll = w->lmSrTrans->gameObject()->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(ownRow < 4 ? 0.0f : 1.0f);
    ASSERT_TRUE(pumpBoth([&] { return w->selfObj->activeSelf(); })) << "own row " << ownRow;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(w->selfRankIdTx->text(), std::to_string(ownRow + 1));
    const auto pinned = w->selfObj->GetComponent<engine::ui::RectTransform>()->screenRect();
    const auto list = w->lmSrTrans->screenRect();
    EXPECT_FLOAT_EQ(pinned.x, list.x);
    EXPECT_FLOAT_EQ(pinned.xMax(), list.xMax());
    EXPECT_FLOAT_EQ(pinned.y, list.y);
    EXPECT_TRUE(engine::ui::writeScreenshot(home.str() + "/legion-own-strip.png"));
}

}  // namespace
}  // namespace game
