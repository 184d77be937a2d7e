#include <gtest/gtest.h>

#include "../helpers/HelperWorld.h"
#include "core/GameEvents.h"
#include "engine/Application.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/platform.h"
#include "protocol/codec/commands.h"
#include "services/social/SocialManager.h"
#include "startup/StartupLuaHelperHost.h"

namespace game {
namespace {

// A social network whose share answers as told.
struct ShareAnswer : QVSocialFriend::BaseSocialFriend {
    // Starts as a refusal, so a test has to turn it on before a share can succeed.
    bool answer = false;
    std::vector<std::string> asked;
    // The co_return alone makes this a coroutine; it ends without calling its callback.
    engine::Routine sfLoadDatas(Callback<bool>) override { co_return; }
    std::string sfPlatformName() override { return "test"; }
    void sfShare(const std::string& type, const std::string& link, const std::string& image,
                 const Callback<bool>& done) override {
        // Noted before the answer is given, so refused shares are in the list too.
        asked.push_back(type + " " + link + " " + image);
        // Calls back inside sfShare itself, which lets a test check the outcome right after the
        // share without running any frames.
        done(answer);
    }
};

class StartupLuaHelperHostTest : public HelperWorld {
protected:
    // Quests "q_go_<case>" whose go-to window is the case's: a table window, "facebook"
    // and a window id the table lacks.
    static void loadGoToQuests() {
        // The lambda edits the tables as JSON, so the added rows are read along with the sample
        // ones.
        loadWithConfig({}, [](boost::json::object& data) {
            auto& quests = data["quest"].as_object();
            // A copy, not a reference: inserting into quests below may move its elements. It also
            // gives each new row all the columns of a real quest. The table must hold at least one
            // row for begin() to be valid.
            const boost::json::object model = quests.begin()->value().as_object();
            // Each target gives one quest, for example "w_content" gives the id "q_go_w_content".
            // No window row is added for "facebook" and "w_none", which sets up the two cases
            // without a table window.
            for (const char* target : {"w_content", "facebook", "w_none", "w_mod_FREE", "w_mod_DUEL"}) {
                auto row = model;
                row["id"] = std::string("q_go_") + target;
                row["gotowindow"] = target;
                quests[std::string("q_go_") + target] = row;
            }
            data["window"].as_object()["w_content"] = boost::json::object{{"id", "w_content"},
                                                                          {"windowname", "ShowContentWindow"},
                                                                          {"max", 0},
                                                                          {"tip", ""},
                                                                          {"isLuaWindow", 0}};
            // Full-screen rows whose tip names a mode the sample scripts allow and one they refuse.
            for (const char* mode : {"FREE", "DUEL"})
                data["window"].as_object()[std::string("w_mod_") + mode] =
                    boost::json::object{{"id", std::string("w_mod_") + mode},
                                        {"windowname", "ShowContentWindow"},
                                        {"max", 1},
                                        {"tip", std::string(R"({"mod":")") + mode + R"("})"},
                                        {"isLuaWindow", 0}};
        });
    }
};

TEST_F(StartupLuaHelperHostTest, PurchasesReachTheServerWithTheirArgumentsOnceTheBalanceAllows) {
    StartupLuaHelperHost host;
    withUi();
    // Called without costCoin around it, so the request is expected directly.
    host.buyEquip("s1001", 2, 300, false);
    const auto equip = bytes.last<protocol::BuyEquipRequest>(300);
    // Fatal on purpose, because the pointer is dereferenced next.
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->params()->productid(), "s1001");
    EXPECT_EQ(equip->params()->buytype(), 2);

    // Short of coins: the shortage popup, and the continuation never runs.
    s().eccHandle.eccUpdate("dollar", 10, false, 0);
    int sent = 0;
    // A cost of 500 against the 10 set above: the continuation must not run, and sent stays 0.
    host.costCoin(500, [&] { ++sent; });
    EXPECT_EQ(sent, 0);
    // Now the balance covers the 500, so the same cost goes through.
    s().eccHandle.eccUpdate("dollar", 600, false, 0);
    // costCoin runs the continuation before it returns, which is why sent and the item request can
    // be checked without waiting.
    host.costCoin(500, [&] {
        ++sent;
        host.buyItem("s4001", 3, 150, false);
    });
    EXPECT_EQ(sent, 1);
    const auto item = bytes.last<protocol::BuyItemRequest>(200);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->params()->productid(), "s4001");
    EXPECT_EQ(item->params()->num(), 3);
    // Without a room service the room reads answer their fallback.
    EXPECT_FALSE(host.room());
    EXPECT_FALSE(host.popUsers(1));
}

TEST_F(StartupLuaHelperHostTest, AQuestJumpsToItsWindowOrClosesAllForTheSocialPage) {
    StartupLuaHelperHost host;
    auto& ui = withUi();
    loadGoToQuests();
    // Gives the sound path a clip for whatever asset it asks for, one sample long and named after
    // the asset, so the click can be logged without audio files.
    world->createObject("Audio")->AddComponent<AudioManager>()->clipLoader =
        [](const std::string&, const std::string& asset, ClipCallback done) {
            done(engine::AudioClip::Create(asset, 1, 1, 44100));
        };
    {
        // A window id with no row and not "facebook": the click sound and nothing else.
        SoundLog sounds;
        // Both logs live only in this block, so they cover this single jump; the social page below
        // gets a fresh one.
        EventLog<bool> shown(GameEvents::EVT_GP_PLY_SHOWANI);
        host.goToQuest("q_go_w_none");
        EXPECT_EQ(sounds.names(), std::vector<std::string>{"ui_button_click"});
        EXPECT_TRUE(ui.windowStack.empty());
        EXPECT_TRUE(shown.seen.empty());
    }
    // This window also prepares the next step: with something on the stack, the empty stack after
    // "q_go_facebook" shows that it was closed.
    host.goToQuest("q_go_w_content");
    EXPECT_EQ(ui.windowStack, std::vector<std::string>{"ShowContentWindow"});

    EventLog<bool> shown(GameEvents::EVT_GP_PLY_SHOWANI);
    host.goToQuest("q_go_facebook");
    EXPECT_TRUE(ui.windowStack.empty());
    // Exactly one event, carrying true.
    EXPECT_EQ(shown.seen, (std::vector<std::tuple<bool>>{{true}}));
}

TEST_F(StartupLuaHelperHostTest, AQuestJumpsToAModeWindowOnlyWhenTheScriptsAllowTheMode) {
    StartupLuaHelperHost host;
    auto& ui = withUi();
    loadGoToQuests();
    // The assets path is shared by the whole process, so it is put back at the end. The test uses
    // only non-fatal checks, so a failed one still reaches that line.
    const std::string saved = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
    // The registry is reached through static functions and is not tied to this world, so the entry
    // is removed before the test ends and its LuaManager goes with the world.
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    // The path to the sample scripts is set before this start, and GameHelper is required only
    // after it.
    lua->InitStart({"lua"});
    lua->Require("GameHelper");
    // The sample scripts refuse the duel through the lists and allow the free battle.
    host.goToQuest("q_go_w_mod_DUEL");
    EXPECT_TRUE(ui.windowStack.empty());
    host.goToQuest("q_go_w_mod_FREE");
    EXPECT_EQ(ui.windowStack, std::vector<std::string>{"ShowContentWindow"});
    ManagerRegistry::Remove(LuaManager::kName);
    engine::Application::setStreamingAssetsPath(saved);
}

TEST_F(StartupLuaHelperHostTest, OnlyAShareTheSocialNetworkReportsDoneIsReportedToTheServer) {
    StartupLuaHelperHost host;
    const int command = static_cast<int>(protocol::Commands::MSG_PLATFORM_SHARE);
    host.platformShare("facebook", "https://x", "shot.jpg");  // no social service: nothing
    auto* social = world->createObject("SocialManager")->AddComponent<SocialManager>();
    auto network = std::make_shared<ShareAnswer>();
    // The test keeps its own shared pointer, so it can change the answer and read the list while
    // the manager uses the same object.
    social->setConnector(network);
    host.platformShare("facebook", "https://x", "shot.jpg");
    // One entry, not two: the call made before the service existed left no trace.
    EXPECT_EQ(network->asked, std::vector<std::string>{"facebook https://x shot.jpg"});
    EXPECT_FALSE(bytes.last<protocol::PlatFormShareRequest>(command)) << "the share failed";
    network->answer = true;
    // The same share again; only the network's answer differs, so the report must follow from it.
    host.platformShare("facebook", "https://x", "shot.jpg");
    const auto report = bytes.last<protocol::PlatFormShareRequest>(command);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->params()->platform(), "facebook");
}

}  // namespace
}  // namespace game
