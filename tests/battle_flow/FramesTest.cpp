/*
 * Runs the battle and garage frames against fakes of the host, the UI and the battle entities, and
 * checks what loading, preloading and unloading leave behind. The preload routines are stepped by
 * hand: a test sets the room server connection and RoomCaster::roomState, advances world frames
 * and compares the reported progress values. Resource progress is a separate input, fired through
 * the callback that the host fake keeps. Bundles, room caster, game room and capture points are
 * shared static state, so tests set the values they depend on before acting.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/FrameHost.h"
#include "battle/flow/GFBattleCaptureTeam.h"
#include "battle/flow/GFBattleCoin.h"
#include "battle/flow/GFBattleFree.h"
#include "battle/flow/GFBattlePVEBoss.h"
#include "battle/flow/GFBattlePVP.h"
#include "battle/flow/GFBattleTeamFlag.h"
#include "battle/flow/GFBattleTeamFree.h"
#include "battle/flow/GFGarage.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/SceneBattle.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "resources/AssetBundleManager.h"
#include "services/RoomTeamFixture.h"

namespace game {
namespace {

struct FrameHostFake : FrameHost {
    bool low = false;
    // Keeps the callback of the latest preloadObjects call. The fake never calls it itself, so
    // values a test sees without firing it come from the preload routine alone.
    std::function<void(float)> report;
    void reloadBattleAIInfo() override {}
    bool qualityLow() override { return low; }
    std::string curShowSWeaponShopno() override { return {}; }
    void preloadObjects(bool, std::function<void(float)> r) override { report = std::move(r); }
    int collections = 0;
    void collectGarbage(bool, bool) override { ++collections; }
    float roomConfig(std::string_view) override { return 0; }
};

class FramesTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        services().provide<FrameHost>(host);
        ui_ = &fake<UiService, fakes::Ui>();
        entities_ = &fake<BattleEntities, fakes::BattleEntitiesFake>();
        room().sceneId = "scene_desert";
    }
    // The capture points are static and would outlive the test that placed them, so they are
    // emptied here before the base fixture goes down.
    void TearDown() override {
        GFBattleCaptureTeam::s_capturePoints.clear();
        RoomTeamTest::TearDown();
    }
    // The values a preload routine reports until it ends or `frames` frames have passed.
    std::vector<float> preload(IGameFrame& gameFrame, int frames = 2000) {
        auto* runner = world->createObject("Loader")->AddComponent<fakes::RoutineHost>();
        // Shared with the callback, because a routine that hits the frame limit is still alive
        // after this function returns and may report again. Each call has its own list, so an
        // older routine cannot mix its values into a newer result.
        auto values = std::make_shared<std::vector<float>>();
        const auto handle = runner->StartCoroutine(
            gameFrame.gfPreload(Callback<float>([values](float v) { values->push_back(v); })));
        for (int i = 0; i < frames && !handle.isDone(); ++i) frame(0.2);
        return *values;
    }
    fakes::Ui& ui() { return *ui_; }
    fakes::Ui* ui_ = nullptr;
    fakes::BattleEntitiesFake* entities_ = nullptr;
    std::shared_ptr<FrameHostFake> host = std::make_shared<FrameHostFake>();
};

// Quality is not low here, yet the battle frames other than coin still pick "sd"; the garage picks
// "hd" for the same setting.
TEST_F(FramesTest, BattleFramesHoldTheBundlesAndOpenTheLoadingWindowForTheRoomsScene) {
    struct Case {
        const char* name;
        std::shared_ptr<IGameFrame> frame;
        const char* variant;
    };
    const std::vector<Case> cases{
        {"free", std::make_shared<GFBattleFree>(), "sd"},
        {"team", std::make_shared<GFBattleTeamFree>(), "sd"},
        {"pvp", std::make_shared<GFBattlePVP>(), "sd"},
        {"capture", std::make_shared<GFBattleCaptureTeam>(), "sd"},
        {"flag", std::make_shared<GFBattleTeamFlag>(), "sd"},
        {"boss", std::make_shared<GFBattlePVEBoss>(), "sd"},
        {"coin", std::make_shared<GFBattleCoin>(), "christmas"},  // the coin frame keeps the variant
    };
    auto& bundles = AssetBundleManager::current();
    for (const auto& c : cases) {
        ui().calls.clear();
        // The bundle manager is shared by the cases. Starting each one from the christmas variant
        // and a cleared hold flag means the values checked below were set, or in the coin case
        // kept, by this frame's own gfLoad.
        bundles.m_Variants = AssetBundleManager::VARIANT_CHRISTMAS;
        bundles.focusHoldAllBundles = false;
        c.frame->gfLoad();
        EXPECT_EQ(
            ui().calls,
            std::vector<std::string>{"showLoading:LoadLevelPanel:sceneId=scene_desert:showProcess=True"})
            << c.name;
        EXPECT_EQ(bundles.m_Variants, c.variant) << c.name;
        EXPECT_TRUE(bundles.focusHoldAllBundles) << c.name;
        c.frame->gfUnload();
    }
}

TEST_F(FramesTest, TheGarageLeavesTheBattleStateAndLoadsTheGarageLevel) {
    GameRoom::instance().isTutorialBattle = true;
    RoomCaster::isRebackRoom = true;
    auto& bundles = AssetBundleManager::current();
    // Set to the opposite of what is expected afterwards, like the two flags above, so the checks
    // prove that the garage cleared them.
    bundles.focusHoldAllBundles = true;
    for (const bool low : {false, true}) {
        host->low = low;
        GFGarage garage;
        garage.gfLoad();
        EXPECT_EQ(bundles.m_Variants, low ? "sd" : "hd");
        garage.gfUnload();
    }
    EXPECT_FALSE(GameRoom::instance().isTutorialBattle);
    EXPECT_FALSE(RoomCaster::isRebackRoom);
    EXPECT_FALSE(bundles.focusHoldAllBundles);
    // Two rounds of the loop, one per quality setting, so one request for each garage load and
    // unload.
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TYPE_LIST), 2u);
    EXPECT_EQ(ui().calls.back(), "showLoading:LoadLevelPanel:sceneId=garage_02:showProcess=False");

    // The tank model goes under the garage's tank root while the frame is loaded.
    auto& entities = *entities_;
    auto* root = engine::GameObject::Create("TankRoot");
    GFGarage garage;
    garage.gfLoad();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), false);
    EXPECT_EQ(entities.avatarParent, root->transform());
    // Cleared so that a listener left behind by gfUnload would show up: the second broadcast would
    // set the parent again.
    entities.avatarParent = nullptr;
    garage.gfUnload();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), false);
    EXPECT_EQ(entities.avatarParent, nullptr);
    garage.gfReady();
    // The list holds this one entry, so the loads and broadcasts above added no calls of their
    // own; entering comes from gfReady.
    EXPECT_EQ(entities.calls, std::vector<std::string>{"plyEnterGarage"});
}

// The room's scene is scene_desert, whose level is map_desert. The transition level, another map
// and the garage level must pass without creating the scene object.
TEST_F(FramesTest, OnlyTheRoomsLevelMakesTheBattleScene) {
    GFBattleFree frame;
    for (const char* level : {"LoadLevel", "map_snow", "garage_02"}) frame.OnLevelWasLoaded(level);
    EXPECT_EQ(engine::GameObject::Find("SceneBattle"), nullptr);
    frame.OnLevelWasLoaded("map_desert");
    auto* scene = engine::GameObject::Find("SceneBattle");
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->GetComponent<SceneBattle>(), nullptr);
}

TEST_F(FramesTest, TheBattlePreloadClimbsToItsCapsAndEndsOnceTheRoomIsEntered) {
    net->CloseRoomServerConnection();
    GFBattleFree frame;
    RoomCaster::roomState = RoomCaster::RoomState::WAIT_IN;
    const auto waiting = preload(frame, 600);
    ASSERT_FALSE(waiting.empty());
    // With the room server gone, progress climbs by 0.004 a step. 0.7 / 0.004 = 175 steps, which
    // is the bound on the position of the first 0.7 below; the 600 frames reach well past it.
    EXPECT_NEAR(waiting.front(), 0.004f, 1e-6);
    EXPECT_FLOAT_EQ(*std::max_element(waiting.begin(), waiting.end()), 0.7f);
    // The search compares exactly, so the cap has to be 0.7f itself. A value just short of it
    // would make the search run to the end of the list and fail the bound.
    EXPECT_LE(std::find(waiting.begin(), waiting.end(), 0.7f) - waiting.begin(), 175);

    bringRoomUp();
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    const auto entered = preload(frame);
    // Connected and already in the room, the preload has nothing to wait for and reports its three
    // milestones without any climbing.
    EXPECT_EQ(entered, (std::vector<float>{0.7f, 0.9f, 1.0f}));

    // A resource report raises the progress to a fifth of itself, once it is above the progress.
    RoomCaster::roomState = RoomCaster::RoomState::WAIT_IN;
    auto* runner = world->createObject("Loader2")->AddComponent<fakes::RoutineHost>();
    std::vector<float> seen;
    runner->StartCoroutine(frame.gfPreload(Callback<float>([&](float v) { seen.push_back(v); })));
    // 0.9 / 5 = 0.18. This is reported although 0.7 went out earlier, since the connected step
    // reports 0.7 without storing it as progress.
    host->report(0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.18f);
}

TEST_F(FramesTest, TheBattlePreloadReportsTheRoomPhaseFromItsStoredProgress) {
    GFBattleFree frame;
    auto* runner = world->createObject("Loader")->AddComponent<fakes::RoutineHost>();
    std::vector<float> seen;
    const auto collect = Callback<float>([&](float v) { seen.push_back(v); });

    // Connected and in the room already: the whole preload runs in the call that starts it.
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    const auto at = runner->StartCoroutine(frame.gfPreload(collect));
    EXPECT_TRUE(at.isDone());
    EXPECT_EQ(seen, (std::vector<float>{0.7f, 0.9f, 1.0f}));

    // 75 steps without the room server store 0.3; connected, 0.7 goes out once and the room phase
    // climbs on from 0.3.
    seen.clear();
    net->CloseRoomServerConnection();
    RoomCaster::roomState = RoomCaster::RoomState::WAIT_IN;
    const auto handle = runner->StartCoroutine(frame.gfPreload(collect));
    // Steps until the wanted number of reports is in. The frame limit makes a stalled preload fail
    // the size check instead of looping forever.
    const auto stepUntil = [&](std::size_t reports) {
        // The local GFBattleFree is also called frame and hides the fixture's method, hence the
        // explicit this.
        for (int i = 0; i < 2000 && seen.size() < reports; ++i) this->frame(0.2);
    };
    stepUntil(75);
    ASSERT_EQ(seen.size(), 75u);
    EXPECT_NEAR(seen.back(), 0.3f, 1e-4);
    bringRoomUp();
    // Dropping the 75 earlier reports makes index 0 the first value sent after the connection came
    // back: 0.7, then 0.3 + 0.003 and 0.3 + 0.006.
    seen.clear();
    stepUntil(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 0.7f);
    EXPECT_NEAR(seen[1], 0.303f, 1e-4);
    EXPECT_NEAR(seen[2], 0.306f, 1e-4);
    // From 0.3 to 0.9 takes 0.6 / 0.003 = 200 steps, so 300 reports lie well beyond the cap and
    // show that the routine keeps repeating it while it waits.
    stepUntil(300);
    EXPECT_NEAR(seen.back(), 0.9f, 1e-5);  // the cap while the room is not entered
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    seen.clear();
    for (int i = 0; i < 3 && !handle.isDone(); ++i) this->frame(0.2);
    EXPECT_TRUE(handle.isDone());
    // 0.9 goes out once more when the room is entered, then 1.0 ends the routine.
    EXPECT_EQ(seen, (std::vector<float>{0.9f, 1.0f}));

    // A resource report after the end still reports while the frame is loaded, never after it unloaded.
    seen.clear();
    host->report(1.0f);
    // A fifth of 1.0. The value falls back below the 1.0 already reported, so a receiver cannot
    // count on rising values after the end.
    EXPECT_EQ(seen, std::vector<float>{0.2f});
    // Unloading cuts the link to the resource callback. The host still holds that callback and may
    // call it later, which must then reach nobody.
    frame.gfUnload();
    host->report(1.0f);
    EXPECT_EQ(seen, std::vector<float>{0.2f});
}

TEST_F(FramesTest, TheGarageAndFlagPreloadsEndAtExactlyOne) {
    GFGarage garage;
    const auto values = preload(garage);
    ASSERT_GE(values.size(), 100u);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);

    net->CloseRoomServerConnection();
    GFBattleTeamFlag flag;
    const auto waiting = preload(flag, 600);
    // Also guards the range below, which reads the first 400 entries.
    ASSERT_GE(waiting.size(), 400u);
    // While the room server is away the flag frame stops at 0.5, not at the 0.7 of the free battle
    // frame; the margin allows for rounding.
    EXPECT_LE(*std::max_element(waiting.begin(), waiting.begin() + 400), 0.5f + 1e-4f);
    bringRoomUp();
    const auto connected = preload(flag);
    EXPECT_FLOAT_EQ(connected.back(), 1.0f);
}

TEST_F(FramesTest, CapturePointsGetMarkersTintedByTheirHolder) {
    room().sceneId = "scene_capture";
    auto* model = engine::GameObject::Create("scope");
    auto* mesh = engine::GameObject::Create("mesh");
    // The renderer sits on a child, not on the model itself, so placing markers has to find it
    // below the root.
    mesh->transform()->SetParent(model->transform(), false);
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials.push_back(std::make_shared<engine::Material>());
    GFBattleCaptureTeam::placeMarkers(*model);
    // The scene set above has two points, cp1 and cp2, and the map holds one material for each
    // under the point's id.
    ASSERT_EQ(GFBattleCaptureTeam::s_capturePoints.size(), 2u);
    for (const char* id : {"cp1", "cp2"}) {
        const auto tint = GFBattleCaptureTeam::s_capturePoints.at(id)->GetColor("_TintColor");
        // The tint of a point before any team change: 139 and 78 out of 255, no blue, half
        // transparent.
        EXPECT_NEAR(tint.r * 255, 139, 1e-3) << id;
        EXPECT_NEAR(tint.g * 255, 78, 1e-3);
        EXPECT_EQ(tint.b, 0);
        EXPECT_EQ(tint.a, 0.5f);
    }
    GFBattleCaptureTeam::onCaptureTeamChanged("cp2", glm::vec4(0, 0, 1, 1));
    // The colour passed in has alpha 1, but the marker keeps 0.5: a team change replaces red,
    // green and blue only.
    EXPECT_EQ(GFBattleCaptureTeam::s_capturePoints.at("cp2")->GetColor("_TintColor"),
              glm::vec4(0, 0, 1, 0.5f));
    GFBattleCaptureTeam::onCaptureTeamChanged("nowhere", glm::vec4(1));  // no material: nothing
    GFBattleCaptureTeam frame;
    // This frame placed nothing itself; unloading clears the static map whoever filled it.
    frame.gfUnload();
    EXPECT_TRUE(GFBattleCaptureTeam::s_capturePoints.empty());
}

TEST_F(FramesTest, TheBossFrameAddsThePlayersDamageAndKnowsWhetherTheBossFell) {
    room().users.set(kMe, member(kMe, 1));
    room().users.set(2002, member(2002, 1));
    GFBattlePVEBoss boss;
    boss.gfLoad();
    const auto damage = gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE);
    Messenger::Broadcast(damage, std::int64_t{9}, kMe, std::int32_t{100}, std::int32_t{0}, false, false);
    Messenger::Broadcast(damage, std::int64_t{9}, kMe, std::int32_t{50}, std::int32_t{0}, false, false);
    // User 77 is not among the room's users, so these 500 points are dropped. The player's two
    // hits add up to 100 + 50 = 150.
    Messenger::Broadcast(damage, std::int64_t{9}, std::int64_t{77}, std::int32_t{500}, std::int32_t{0}, false,
                         false);
    // Each entry is a user id and a damage value joined by an underscore. "bad" has no separator,
    // "2002_x" has no number and 77 is not in the room, so only "2002_30" counts. The player's 150
    // stays as it was.
    boss.msgBossEnterBattle(nullptr, {"2002_30", "bad", "2002_x", "77_5"});
    EXPECT_EQ(boss.getDPSDic(), (std::map<std::int64_t, std::int32_t>{{kMe, 150}, {2002, 30}}));

    // Entity 9 has to be known as an npc before the kill arrives, because the frame tells the boss
    // from a player by the killed entity.
    roomEntities->entities[9] = "npc";
    RMKillMsg kill;
    kill.killedId = 9;
    boss.chkBossIsDead(kill);
    EXPECT_TRUE(boss.BossIsDead());
    kill.killedId = kMe;
    boss.chkBossIsDead(kill);
    // The answer follows the latest kill message: a player's death after the boss's turns it back
    // to false.
    EXPECT_FALSE(boss.BossIsDead());
    boss.gfUnload();
    EXPECT_TRUE(boss.getDPSDic().empty());
}

}  // namespace
}  // namespace game
