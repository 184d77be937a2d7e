/*
 * Drives a small play through the timer manager and checks its life from start to release, then
 * the unloading done by the entry that holds it. gpStart runs the preparation steps and starts a
 * timer; each tick raises the progress, which is broadcast until it reaches 100 and the timer goes
 * away. Listeners are local to a test and are removed before it ends, while the timers are shared
 * and are emptied in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GamePlayEntry.h"
#include "battle/flow/FrameHost.h"
#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/TimerManager.h"
#include "engine/GameObject.h"

namespace game {
namespace {

// A play that prepares its resources, notes its steps and gains 40 a tick.
struct CountingPlay : GamePlay {
    std::vector<std::string> steps;
    void resPrepareLoad() override { steps.push_back("prepare"); }
    void gpReleaseBabyAndScene() override { steps.push_back("release"); }
    void gpLoadGameObject() override { steps.push_back("objects"); }
    void gpLoadGameLogic() override { steps.push_back("logic"); }
    // The cap matters on the third tick: 0, 40, 80, then 120 cut to 100, the value that completes
    // the play.
    void gpCaleGameProcess() override { setGameProcess(std::min(100, gameProcess() + 40)); }
};

struct Collector : FrameHost {
    int collections = 0;
    void reloadBattleAIInfo() override {}
    bool qualityLow() override { return false; }
    std::string curShowSWeaponShopno() override { return {}; }
    void preloadObjects(bool, std::function<void(float)>) override {}
    void collectGarbage(bool, bool) override { ++collections; }
    float roomConfig(std::string_view) override { return 0; }
};

class GamePlayTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        // The ticks of a play come from this component, so it has to be in the world before a test
        // calls gpStart.
        world->createObject("Timers")->AddComponent<TimerManager>();
        services().provide<FrameHost>(collector);
    }
    void TearDown() override {
        // Timers go first, so none is left to call into a play after the world is torn down.
        TimerManager::tmmPopAll();
        EngineWorld::TearDown();
    }
    std::shared_ptr<Collector> collector = std::make_shared<Collector>();
};

TEST_F(GamePlayTest, APlayTicksUntilItsProgressIsCompleteThenItsTimerIsGone) {
    std::vector<std::int32_t> progress;
    Callback<std::int32_t> onProgress([&](std::int32_t p) { progress.push_back(p); });
    // Added before the play is created, so the opening 0 is recorded along with the ticks.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_GP_PROCESS_UPDATE), onProgress);
    auto play = GamePlay::create<CountingPlay>();
    play->gameplayId = 3;
    play->gpStart(7, "item9");
    EXPECT_EQ(play->steps, (std::vector<std::string>{"prepare", "release", "objects", "logic"}));
    EXPECT_EQ(play->curUseItemId(), "item9");
    ASSERT_NE(play->processTimerId, 0u);
    // The play sets its own id back to 0 on completion, so a copy is needed to ask the manager
    // whether the timer itself is gone.
    const auto timer = play->processTimerId;
    run(3.1);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_GP_PROCESS_UPDATE), onProgress);
    EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 40, 80, 100}));
    EXPECT_EQ(play->processTimerId, 0u);
    EXPECT_EQ(TimerManager::_ttmGetTimer(timer), nullptr);
    play->gpRelease();  // nothing left to remove
    EXPECT_EQ(play->processTimerId, 0u);
}

TEST_F(GamePlayTest, AReleasedPlayStopsTicking) {
    auto play = GamePlay::create<CountingPlay>();
    play->gpStart(1, "");
    // Released before the first tick. The run that follows is long enough for CountingPlay to
    // finish, so a progress of 0 shows that the timer was removed.
    play->gpRelease();
    run(3);
    EXPECT_EQ(play->gameProcess(), 0);
}

TEST_F(GamePlayTest, AnEntryUnloadsItsPlayWithAnAnnouncementAndAMemoryRelease) {
    GamePlayEntry entry;
    entry.gamePlayMaps[4] = GamePlay::create<CountingPlay>();
    // Holding a play in the map is not enough to be playing; the entry has no current play until
    // curGameplayId names one.
    EXPECT_FALSE(entry.gpIsPlaying());
    EXPECT_EQ(entry.pgGetCurGamePlay(), nullptr);
    entry.curGameplayId = 4;
    EXPECT_EQ(entry.pgGetCurGamePlay(), entry.gamePlayMaps[4].get());
    std::vector<std::pair<std::int32_t, std::int32_t>> released;
    Callback<std::int32_t, std::int32_t> onRelease(
        [&](std::int32_t type, std::int32_t id) { released.emplace_back(type, id); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_GP_RELEASE), onRelease);
    entry.gpUnLoad();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_GP_RELEASE), onRelease);
    // One announcement only, whose second value is the id under which the entry holds the play.
    EXPECT_EQ(released, (std::vector<std::pair<std::int32_t, std::int32_t>>{{-1, 4}}));
    EXPECT_FALSE(entry.gpIsPlaying());
    EXPECT_EQ(collector->collections, 1);
}

}  // namespace
}  // namespace game
