/*
 * Opens the loading panel on hand-built widgets and follows a load from the transition level to
 * the target level, with a recording frame and host standing behind it. The panel passes the
 * preload routine, the level call and the ready call to the current frame, and turns scene and
 * preload progress into the bar, the percentage and the final state. Closing either ends the panel
 * at once or waits for events of the door animation. The sample tables and scenes must be set up
 * before a panel is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "core/IGameFrame.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/ComponentTypes.h"
#include "ui/LoadLevelPanel.h"
#include "ui/LoadingHost.h"

namespace game {
namespace {

// A frame that writes down the calls the panel makes and preloads as the test says.
struct RecordingFrame : IGameFrame {
    std::vector<std::string> calls;
    float preloadTo = 1.0f;
    void gfLoad() override {}
    void gfUnload() override {}
    void OnLevelWasLoaded(const std::string& level) override { calls.push_back("level " + level); }
    void gfReady() override { calls.push_back("ready"); }
    // Reports a single value and ends, so the preload part is complete as soon as the routine has
    // run and only the level load takes time.
    engine::Routine gfPreload(Callback<float> report) override {
        calls.push_back("preload");
        report(preloadTo);
        co_return;
    }
};

struct HostFake : LoadingHost {
    RecordingFrame frame;
    std::vector<std::string> loaded;
    IGameFrame* currentFrame() override { return &frame; }
    void loadFrame(const std::string& name) override { loaded.push_back(name); }
};

class LoadLevelPanelTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        // The tables map a scene id to its level, for instance scene_desert to map_desert.
        DataAccessor::instance().loadDataText(readSampleData());
        services().provide<LoadingHost>(host);
        engine::SceneManager::setSceneFolder(std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes");
        auto* root = engine::GameObject::Create("LoadLevelPanel");
        panel = root->AddComponent<LoadLevelPanel>();
        // Makes a child under the panel's root, in place of the widgets a prefab would bring. The
        // panel's references are filled by hand below.
        const auto child = [root](const char* name) {
            auto* go = engine::GameObject::Create(name);
            go->transform()->SetParent(root->transform(), false);
            return go;
        };
        panel->processObj = engine::Ref<engine::GameObject>(child("Process"));
        panel->uiProccessObj =
            engine::Ref<engine::ui::Slider>(child("Bar")->AddComponent<engine::ui::Slider>());
        panel->uiLoadTextObj =
            engine::Ref<engine::ui::Text>(child("Percent")->AddComponent<engine::ui::Text>());
        panel->loadingIcon = engine::Ref<engine::ui::Image>(child("Icon")->AddComponent<engine::ui::Image>());
    }
    // Both values travel as text, so the flag is the word "True" or "False" and not a bool.
    void open(const std::string& showProcess, const std::string& sceneId) {
        const WindowParams params{{"showProcess", showProcess}, {"sceneId", sceneId}};
        panel->open(&params);
    }
    std::shared_ptr<HostFake> host = std::make_shared<HostFake>();
    LoadLevelPanel* panel = nullptr;
};

TEST_F(LoadLevelPanelTest, ABattleLevelLoadsThroughTheTransitionLevelAndTheFrameHearsEachStep) {
    std::vector<std::string> levels;
    open("True", "scene_desert");
    // Stops once the three expected calls are in, or after 400 frames of 0.02, so a load that
    // hangs fails the checks instead of blocking.
    for (int i = 0; i < 400 && host->frame.calls.size() < 3; ++i) {
        frame(0.02);
        const auto& now = engine::SceneManager::loadedSceneName();
        // Notes a level only when it differs from the last one, which leaves the sequence of
        // levels however many frames each one lasted.
        if (levels.empty() || levels.back() != now) levels.push_back(now);
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"LoadLevel", "map_desert"}));
    // The level call and the ready call wait for separate things: either may come first.
    auto calls = host->frame.calls;
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"level map_desert", "preload", "ready"}));
    EXPECT_TRUE(panel->uiProccessObj->gameObject()->activeSelf());
    EXPECT_FALSE(panel->loadingIcon->enabled());
    EXPECT_TRUE(panel->isAllFinished);
    EXPECT_FLOAT_EQ(panel->uiProccessObj->value(), 1.0f);
}

TEST_F(LoadLevelPanelTest, AGarageLoadShowsThePictureAndAPreloadAboveOneCountsAsOne) {
    // Three times the full value: the panel must cut it to 1, or the overall progress would pass
    // its end.
    host->frame.preloadTo = 3.0f;
    open("False", "garage_02");
    run(3);
    EXPECT_FALSE(panel->uiProccessObj->gameObject()->activeSelf());
    EXPECT_TRUE(panel->loadingIcon->enabled());
    EXPECT_EQ(engine::SceneManager::loadedSceneName(), "garage_02");
    EXPECT_FLOAT_EQ(panel->progress, 1.0f);
    EXPECT_EQ(std::count(host->frame.calls.begin(), host->frame.calls.end(), "ready"), 1);
}

// The id has folder parts and names no level. The panel stays on the transition level, asks the
// host for the garage frame, and the current frame hears nothing, not even a preload.
TEST_F(LoadLevelPanelTest, ASceneWithAPathLoadsNothingAndGoesBackToTheGarage) {
    open("True", "../scenes/Startup");
    run(3);
    EXPECT_EQ(host->loaded, std::vector<std::string>{"gf_garage"});
    EXPECT_EQ(engine::SceneManager::loadedSceneName(), "LoadLevel");
    EXPECT_TRUE(host->frame.calls.empty());
}

TEST_F(LoadLevelPanelTest, AnEmptySceneLoadsTheLoginLevelAndIsReadyAtOnce) {
    open("False", "");
    frame(0.02);
    frame(0.02);
    // Ready comes within two frames and without a preload, while the Login level is still loading;
    // its level call arrives only during the longer run below.
    EXPECT_EQ(host->frame.calls, std::vector<std::string>{"ready"});
    EXPECT_EQ(panel->loadingIcon->color(), glm::vec4(0, 0, 0, 1));
    run(1.6);
    EXPECT_EQ(host->frame.calls.back(), "level Login");
}

TEST_F(LoadLevelPanelTest, ThePercentageTruncatesAndFadesInBelowAFifth) {
    struct Case {
        float value;
        const char* text;
        float alpha;
    };
    // The alpha reaches 1 at 0.2 and is half at 0.1, but 0.02 gives 0 and not 0.1, so the lowest
    // values are fully transparent. 0.999 shows 99%, since rounding up would claim a finished
    // load.
    for (const Case c : {Case{0.02f, "2%", 0.0f}, Case{0.1f, "10%", 0.5f}, Case{0.2f, "20%", 1.0f},
                         Case{0.999f, "99%", 1.0f}}) {
        // Both progress parts and the bar start at the same value, so the bar has no distance left
        // to move and a single FixedUpdate shows exactly that value.
        panel->sceneProgress = c.value;
        panel->preloadProgress = c.value;
        panel->uiProccessObj->setValue(c.value);
        panel->isClose = true;
        panel->isAllFinished = false;
        panel->FixedUpdate();
        EXPECT_EQ(panel->uiLoadTextObj->text(), c.text);
        EXPECT_NEAR(panel->uiLoadTextObj->color().a, c.alpha, 1e-5);
    }
}

TEST_F(LoadLevelPanelTest, TheAnimatedCloseLastsUntilTheDoorsAreOpen) {
    auto* doors = panel->gameObject()->AddComponent<engine::Animator>();
    // These lists run in parallel: the one state lasts 0.5 and ends with cbLoadFinished, and at
    // 0.2 it fires NewCloseDoorAnimaFinish.
    doors->stateNames = {"OpenDoor"};
    doors->stateLengths = {0.5f};
    doors->stateEndEvents = {"cbLoadFinished"};
    doors->eventStates = {"OpenDoor"};
    doors->eventTimes = {0.2f};
    doors->eventFunctions = {"NewCloseDoorAnimaFinish"};
    panel->animator = engine::Ref<engine::Animator>(doors);
    open("False", "garage_02");
    run(3);
    // A finished load does not close the panel; it stays up until close is called.
    ASSERT_TRUE(LoadLevelPanel::anyShowing());
    ASSERT_TRUE(panel->processObj->activeSelf());
    panel->close(true);
    frame(0.1);
    EXPECT_TRUE(panel->processObj->activeSelf()) << "the doors are still closing";
    // 0.1 + 0.15 = 0.25, past the event at 0.2 that hides the bar but short of the end at 0.5, so
    // the panel itself still shows.
    frame(0.15);
    EXPECT_FALSE(panel->processObj->activeSelf()) << "closed doors hide the bar";
    EXPECT_TRUE(LoadLevelPanel::anyShowing());
    // 0.25 + 0.3 = 0.55 passes the end of the state, whose end event finishes the panel.
    frame(0.3);
    EXPECT_FALSE(LoadLevelPanel::anyShowing()) << "open doors end the panel";
}

TEST_F(LoadLevelPanelTest, ACloseWithoutTheDoorsEndsAtOnce) {
    open("False", "garage_02");
    EXPECT_TRUE(LoadLevelPanel::anyShowing());
    // An animated close is asked for, but with no animator there is no end event to wait for, so
    // the panel has to finish inside this call.
    panel->close(true);  // the panel has no door animation
    EXPECT_FALSE(LoadLevelPanel::anyShowing());
}

}  // namespace
}  // namespace game
