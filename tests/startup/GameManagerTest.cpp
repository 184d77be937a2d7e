/*
 * Follows the game manager through creation, first frame, memory release, restart, pause and
 * resume, and the end of the application. The fixture's fakes note each request as a string, and
 * the tests count those strings or compare whole lists to see what was asked and in which order.
 * Creation registers the frames, while the login frame is entered only on the first engine frame,
 * so many tests begin with a manager past that point and with empty notes. The engine clock moves
 * only when a test runs frames, which makes the time limits repeatable. The country lookup instead
 * talks to a local HTTP server and waits for its reply.
 */
#include "startup/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <memory>
#include <string>
#include <vector>

#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "core/Timer.h"
#include "engine/Device.h"
#include "engine/Phone.h"
#include "engine/WebRequest.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "platform/EventRecord.h"
#include "protocol/codec/commands.h"
#include "startup/GameFlowService.h"
#include "startup/GameManagerFixture.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"

namespace game {
namespace {

class ManagerTest : public GameManagerTest {
protected:
    // A manager that has run its first frame (login frame entered).
    GameManager* startedManager() {
        // The first frame enters login and shows its panel. The notes are cleared afterwards, so
        // counts in the tests start from zero and leave that first showing out.
        auto* manager = createManager();
        frame();
        for (fakes::Noted* f :
             std::initializer_list<fakes::Noted*>{ui.get(), network.get(), session.get(), localRoom.get(),
                                                  battle.get(), resources.get(), scripts.get()})
            f->calls.clear();
        return manager;
    }
    // Matches the whole noted string, arguments included, so a panel shown in another way is not
    // counted.
    static std::size_t count(const fakes::Noted& fake, const std::string& what) {
        return std::count(fake.calls.begin(), fake.calls.end(), what);
    }
};

TEST_F(ManagerTest, CreationRegistersTheNineFramesAndTheFirstFrameEntersLogin) {
    auto* manager = createManager();
    ASSERT_EQ(GameManager::instance, manager);
    EXPECT_TRUE(manager->isInit());
    auto* frames = manager->gmmGetGameFrameMgr();
    for (const char* name :
         {"gf_login", "gf_garage", "gf_battleTeamFlag", "gf_battleTeamFree", "gf_battleTeamCapture",
          "gf_battleCoin", "gf_battleFree", "gf_battlePVP", "gf_battlePVEBoss"})
        EXPECT_NE(frames->gfmGetFrame(name), nullptr) << name;
    EXPECT_EQ(frames->gfmGetFrame("gf_entergame"), nullptr);
    // Creation only registers the frames; none is current until the first engine frame.
    EXPECT_EQ(frames->gfmGetCurFrameKey(), "");
    EXPECT_FALSE(Logger::logEnable);

    frame();
    EXPECT_EQ(frames->gfmGetCurFrameKey(), "gf_login");
    EXPECT_EQ(count(*ui, "showPanel:LoginPanel:top"), 1u);
    EXPECT_TRUE(manager->gameObject()->isDontDestroyOnLoad());
}

TEST_F(ManagerTest, SecondManagerRemovesItselfAndLeavesTheFirstInCharge) {
    auto* first = createManager();
    // This pointer is not used after the frame, since its object should be gone by then.
    auto* second = createManager();
    frame();
    EXPECT_EQ(GameManager::instance, first);
    EXPECT_EQ(engine::GameObject::Find("GameRoot"), first->gameObject());
    (void)second;
}

TEST_F(ManagerTest, MemoryReleaseRunsAtMostOncePerTwentySecondsOfGameTime) {
    auto* manager = startedManager();
    run(30);
    manager->gmmGC(true, true);
    const float first = manager->lastGC;
    EXPECT_EQ(count(*resources, "unloadAllBundles"), 1u);
    EXPECT_EQ(count(*resources, "unloadUnusedAssets"), 1u);
    EXPECT_EQ(count(*scripts, "luaGC"), 1u);

    // Five seconds after a release the request is refused.
    run(5);
    manager->gmmGC(true, true);
    EXPECT_EQ(count(*resources, "unloadAllBundles"), 1u);
    // A refused request leaves lastGC alone, so the wait runs from the last release that took
    // place, not from the last request.
    EXPECT_FLOAT_EQ(manager->lastGC, first);

    // 5 + 15.1 = 20.1 seconds since the release, just past the limit.
    run(15.1);
    // With false as the first argument the bundles are released again, but unloadUnusedAssets
    // stays at 1.
    manager->gmmGC(false, true);
    EXPECT_EQ(count(*resources, "unloadAllBundles"), 2u);
    EXPECT_EQ(count(*resources, "unloadUnusedAssets"), 1u);
    EXPECT_GT(manager->lastGC, first);
}

TEST_F(ManagerTest, FirstReleaseWaitsTwentySecondsFromTheStartOfTheClock) {
    auto* manager = startedManager();
    // No release has happened yet, and still this call and the one five seconds later are refused.
    // Neither is kept for later: the release at about 20.1 seconds comes from the third call.
    manager->gmmGC(true, false);
    run(5);
    manager->gmmGC(true, false);
    EXPECT_EQ(count(*resources, "unloadAllBundles"), 0u);
    run(15.1);
    manager->gmmGC(true, false);
    EXPECT_EQ(count(*resources, "unloadAllBundles"), 1u);
}

TEST_F(ManagerTest, DelayedReleaseOnlyRecordsTheRequest) {
    auto* manager = startedManager();
    run(100);
    // Enough time has passed for a release at once, so it is the delay of 1 that keeps the fakes
    // untouched.
    manager->gmmGC(true, true, 1.0f);
    // The expected value is lastGC + 41 (100 - 60 + 1). The tolerance leaves room for the frame
    // run before the 100 seconds.
    EXPECT_NEAR(manager->lastReleaseTime, manager->lastGC + 100 - 60 + 1, 0.05);
    EXPECT_TRUE(resources->calls.empty());
    EXPECT_TRUE(scripts->calls.empty());
}

TEST_F(ManagerTest, RestartInTheLoginFrameReleasesAndReinitialisesWithoutReloadingLogin) {
    auto* manager = startedManager();
    auto* frames = manager->gmmGetGameFrameMgr();
    // The addresses are kept to show below that the restart reuses the registered frames and does
    // not build new ones.
    IGameFrame* login = frames->gfmGetFrame("gf_login");
    IGameFrame* garage = frames->gfmGetFrame("gf_garage");
    // Only the id is kept, because the restart removes the timer. No frame runs before the lookup,
    // so the timer cannot simply have expired.
    const auto timerId = Timer::create(1000, nullptr, 1)->timerId;

    GameManager::gmmRestartGame();

    // Everything of the old session is released once and the offline modules start again.
    EXPECT_EQ(count(*ui, "closeLoading"), 1u);
    // Comparing the whole list fixes the order, fini before init, and rules out further calls on
    // the local room.
    EXPECT_EQ(localRoom->calls, (std::vector<std::string>{"finiOffline", "initOffline"}));
    EXPECT_EQ(count(*session, "accountLogout"), 1u);
    EXPECT_EQ(count(*battle, "releaseEntities"), 1u);
    EXPECT_EQ(count(*resources, "releaseAtlas"), 1u);
    EXPECT_EQ(count(*scripts, "luaClose"), 1u);
    EXPECT_EQ(count(*ui, "showPanel:LoginPanel:top"), 0u);  // the login frame is not entered again
    EXPECT_EQ(TimerManager::_ttmGetTimer(timerId), nullptr);
    EXPECT_EQ(frames->gfmGetCurFrameKey(), "gf_login");
    EXPECT_EQ(frames->gfmGetFrame("gf_login"), login);
    EXPECT_EQ(frames->gfmGetFrame("gf_garage"), garage);
    EXPECT_EQ(manager->gmmGetGameFrameMgr(), frames);
}

TEST_F(ManagerTest, SecondGameInitKeepsTheRegisteredFrames) {
    auto* manager = startedManager();
    auto* frames = manager->gmmGetGameFrameMgr();
    std::vector<IGameFrame*> before;
    for (const char* name : {"gf_login", "gf_garage", "gf_battlePVEBoss"})
        before.push_back(frames->gfmGetFrame(name));
    // Initialising again must not swap the frame objects, since the manager is still in the login
    // frame.
    manager->gmmGameInit();
    EXPECT_EQ(manager->gmmGetGameFrameMgr(), frames);
    std::vector<IGameFrame*> after;
    for (const char* name : {"gf_login", "gf_garage", "gf_battlePVEBoss"})
        after.push_back(frames->gfmGetFrame(name));
    EXPECT_EQ(after, before);
    EXPECT_EQ(frames->gfmGetCurFrameKey(), "gf_login");
}

TEST_F(ManagerTest, RestartOutsideLoginClosesThePanelsAndEntersLoginAgain) {
    auto* manager = startedManager();
    // Leaving login first makes the restart take its other path: it closes the open panel and the
    // network window, and login is entered anew.
    manager->gmmGetGameFrameMgr()->gfmLoad("gf_garage");
    GameManager::gmmRestartGame();
    EXPECT_EQ(count(*ui, "closeCurrentPanel"), 1u);
    EXPECT_EQ(count(*ui, "closeNetWindow"), 1u);
    EXPECT_EQ(count(*ui, "showPanel:LoginPanel:top"), 1u);
    EXPECT_EQ(manager->gmmGetGameFrameMgr()->gfmGetCurFrameKey(), "gf_login");
}

TEST_F(ManagerTest, RestartBeforeTheFirstFrameDoesNothing) {
    createManager();
    // Creation may leave notes on these two fakes, so they are cleared. The session is not, so its
    // check below covers creation as well.
    ui->calls.clear();
    localRoom->calls.clear();
    GameManager::gmmRestartGame();
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_TRUE(localRoom->calls.empty());
    EXPECT_TRUE(session->calls.empty());
}

TEST_F(ManagerTest, ResumeInTheGarageWithTheLogicServerDownOffersReconnect) {
    auto* manager = startedManager();
    auto* frames = manager->gmmGetGameFrameMgr();

    struct Case {
        const char* frame;
        bool connected;
        std::size_t shown;
    };
    auto* net = world->createObject("GameNet")->AddComponent<GameNet>();
    frame();
    // Comes before the loop, which writes through net->logicServer.
    net->SetLogicServerInfo("127.0.0.1", 7006);
    // The notes are not cleared between cases, so the counts add up. The one case that shows the
    // window therefore stands last, giving 0, 0, 1.
    for (const Case c :
         {Case{"gf_battleFree", false, 0}, Case{"gf_garage", true, 0}, Case{"gf_garage", false, 1}}) {
        frames->gfmLoad(c.frame);
        // The status is set by hand, so no real connection is needed.
        net->logicServer->status =
            c.connected ? PeerStatus::PEER_STATUS_CONNECTED : PeerStatus::PEER_STATUS_DISCONNECTED;
        world->setPaused(true);
        EXPECT_TRUE(GameManager::isApplicationPause);
        world->setPaused(false);
        EXPECT_FALSE(GameManager::isApplicationPause);
        EXPECT_EQ(count(*ui, "showReconnectWindow"), c.shown) << c.frame << " connected " << c.connected;
    }
    ASSERT_EQ(ui->reconnectState, ClientConfig::CONNECT_STATE_DISONNECTED);
    ASSERT_TRUE(ui->reconnectConfirm);
    // Confirming acts as a restart: login becomes current and the account is logged out once.
    ui->reconnectConfirm();
    EXPECT_EQ(frames->gfmGetCurFrameKey(), "gf_login");
    EXPECT_EQ(count(*session, "accountLogout"), 1u);
}

TEST_F(ManagerTest, RestartLeavesOfflineModeEmptiesTheLoopBackAndTheLoginFrameClosesTheLogicConnection) {
    auto* manager = startedManager();
    auto* netObject = world->createObject("GameNet");
    engine::Object::DontDestroyOnLoad(netObject);  // a manager, as the start-up keeps it
    auto* net = netObject->AddComponent<GameNet>();
    frame();
    net->userOfflineSend = true;
    net->SetLogicServerInfo("127.0.0.1", 7006);
    // An empty handler is enough, as the test only asks whether the registration survives the
    // restart.
    OfflinePackage::instance().registerEvent(protocol::Commands::MSG_ROOM_HIT, [](const auto&) {});

    GameManager::gmmRestartGame();
    EXPECT_FALSE(net->userOfflineSend);
    EXPECT_FALSE(OfflinePackage::instance().hasHandler(protocol::Commands::MSG_ROOM_HIT));
    // A restart within login does not enter that frame again, so the logic connection is closed
    // only by going to the garage and back.
    manager->gmmGetGameFrameMgr()->gfmLoad("gf_garage");
    manager->gmmGetGameFrameMgr()->gfmLoad("gf_login");
    EXPECT_EQ(net->logicServer, nullptr);
}

TEST_F(ManagerTest, PauseRecordsTheMillisecondClock) {
    startedManager();
    run(2);
    world->setPaused(true);
    // No frame runs between the pause and this read, so the two values can be compared for
    // equality.
    EXPECT_EQ(GameManager::pauseTime, engine::Clock::main().utcMilliseconds());
}

TEST_F(ManagerTest, EndOfApplicationReleasesTheAccountCleansUpAndSavesTheEventLog) {
    // The platform and build type are set before the manager is created, because they decide
    // whether its event log starts.
    ChannelHelper::instance().CurRuntimePlatform = ChannelHelper::CRuntimePlatform::Android;
    ChannelHelper::instance().androidInfo.publicType = "dev";
    auto* manager = startedManager();
    // Copied now, because the manager is gone once the world is reset.
    const auto logDir = manager->eventRecord->logDir();
    EXPECT_TRUE(manager->eventRecord->isStart());
    // Destroying the engine world stands for the end of the application. The fakes belong to the
    // fixture and can still be read afterwards.
    world.reset();
    EXPECT_EQ(count(*session, "accountRelease"), 1u);
    EXPECT_EQ(count(*scripts, "luaClose"), 1u);
    EXPECT_EQ(GameManager::instance, nullptr);
    EXPECT_EQ(GameFlowService().currentFrameName(), "");
    // The directory iterator below would throw on a missing folder.
    ASSERT_TRUE(std::filesystem::exists(logDir));
    std::string text;
    // The text of all files is joined, so the check does not depend on a file name.
    for (const auto& file : std::filesystem::directory_iterator(logDir)) {
        std::ifstream in(file.path());
        text += std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(text.find("Destroy"), std::string::npos);
}

TEST_F(ManagerTest, EventLogStaysIdleOutsideDevelopmentBuilds) {
    auto* manager = startedManager();
    EXPECT_FALSE(manager->eventRecord->isStart());
    // The log folder is already set under the persistent folder even though recording has not
    // started.
    EXPECT_EQ(manager->eventRecord->logDir().parent_path(), folder / "tmp");
}

class CountryService : public LocalHttpServer {
public:
    explicit CountryService(std::string body) {
        // The handler keeps its own copy of the body, but reaches the flag through this object.
        server.Get("/json", [this, body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
            // Set while the reply is still being prepared, so it does not mean that the client has
            // received it.
            served = true;
        });
        start();
    }
    ~CountryService() { stop(); }  // before the flag the handler sets goes
    // Atomic because the server's handler sets it while the test loop reads it.
    std::atomic<bool> served = false;
};

TEST_F(ManagerTest, CountryLookupKeepsTheCodeInLowerCaseOrFallsBackToTheDevice) {
    // The value expected whenever the reply gives no usable country.
    engine::Phone::main().setSimCountryIso("fr");
    struct Case {
        const char* body;
        const char* country;
    };
    // "DE" becomes "de". A failed status, text that is not JSON and an empty body each give "fr".
    for (const Case c : {Case{R"({"status":"success","countryCode":"DE"})", "de"},
                         Case{R"({"status":"fail"})", "fr"}, Case{"not json", "fr"}, Case{"", "fr"}}) {
        CountryService service(c.body);
        // The address must be in the settings before the manager is created, and it changes with
        // each case's own server.
        useSettings(R"({"COUNTRY_LOOKUP_URL": ")" + service.url("/json") + R"("})");
        auto* manager = createManager();
        // Frames until the reply has been served and read.
        int after = 0;
        // Waits for ten more frames after the reply was served, which gives the client time to
        // receive and read it. The deadline ends the wait if no request arrives.
        EXPECT_TRUE(pumpUntil([&] { return after >= 10; }, loopbackDeadline(),
                              [&] {
                                  frame();
                                  engine::WebRequests::main().poll(5);
                                  if (service.served) ++after;
                              }));
        EXPECT_EQ(manager->getCurCountry(), c.country) << c.body;
        // Removed at once, because a manager created while another is in charge removes itself,
        // and the next case would then have none of its own.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

}  // namespace
}  // namespace game
