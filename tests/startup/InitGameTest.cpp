#include "startup/InitGame.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>

#include "core/ClientConfig.h"
#include "core/FPS.h"
#include "core/GameEvents.h"
#include "core/ObjectCachePool.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "platform/BaseSDKGameObject.h"
#include "platform/BrevantoManager.h"
#include "platform/DataKeyStore.h"
#include "platform/EventRecord.h"
#include "platform/NotifyManager.h"
#include "startup/ExpansionFiles.h"
#include "startup/GameManagerFixture.h"

namespace game {
namespace {

// A store whose expansion file appears when the test says so.
struct StoreFiles : ExpansionFiles {
    std::string folder;
    bool present = false;
    int downloads = 0;
    std::string expansionFolder() override { return folder; }
    std::optional<std::string> mainFile(const std::string& dir) override {
        if (present) return dir + "/main.obb";
        return std::nullopt;
    }
    void startDownload() override { ++downloads; }
};

class InitGameTest : public GameManagerTest {
protected:
    // The start-up object with an inactive, empty root, as the first scene holds it.
    InitGame* createInitGame() {
        root = world->createObject("GameRoot", nullptr, false);
        auto* init = world->createObject("InitGame")->AddComponent<InitGame>();
        init->root = root;
        return init;
    }
    engine::GameObject* root = nullptr;
};

TEST_F(InitGameTest, FailedSdkStartStillChecksTheExpansionFileAndActivatesTheRoot) {
    auto* init = createInitGame();
    init->onSDKReady(false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(root->isDontDestroyOnLoad());
    EXPECT_TRUE(engine::Phone::main().callsOf("requestExternalStorage").empty());
}

TEST_F(InitGameTest, TheSdkAnswerStartsTheGameWithoutAnyCallFromTheTest) {
    createInitGame();
    frame();  // the desktop SDK answers its start on the next frame
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(InitGameTest, NoExpansionFolderStopsTheChain) {
    fake<ExpansionFiles, StoreFiles>();  // no folder
    auto* init = createInitGame();
    init->onSDKReady(true);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(engine::Phone::main().callsOf("requestExternalStorage").empty());
}

TEST_F(InitGameTest, MissingExpansionFileIsRequestedDownloadedAndPolledUntilItExists) {
    auto& files = fake<ExpansionFiles, StoreFiles>();
    files.folder = "/store/obb";
    createInitGame();
    engine::LogCapture log;

    frame();  // SDK ready: the file is missing, storage access is asked for
    EXPECT_EQ(engine::Phone::main().callsOf("requestExternalStorage").size(), 1u);
    frame();  // access granted: the download starts and the poll begins
    EXPECT_EQ(files.downloads, 1);
    run(1.2);
    EXPECT_GE(log.count("waiting mainPath "), 2u);
    EXPECT_FALSE(root->activeSelf());

    files.present = true;
    run(0.6);
    EXPECT_TRUE(log.contains("uri = file:///store/obb/main.obb"));
    run(0.1);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(files.downloads, 1);
}

TEST_F(InitGameTest, SampleStartupSceneReachesTheLoginFrame) {
    std::vector<std::string> levels;
    Messenger::AddListener(gameEventKey(GameEvents::EVT_GLOBAL_SCENE_LOADED),
                           Callback<std::string>([&](std::string level) { levels.push_back(level); }));

    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_STARTUP);
    run(0.2);

    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_TRUE(GameManager::instance->isInit());
    EXPECT_EQ(GameManager::instance->gmmGetGameFrameMgr()->gfmGetCurFrameKey(), ClientConfig::GF_LOGIN);
    EXPECT_EQ(services().get<GameFlow>().currentFrameName(), ClientConfig::GF_LOGIN);
    EXPECT_EQ(engine::SceneManager::loadedSceneName(), ClientConfig::LEVEL_KEY_LOGIN);
    // The start-up's loading screen goes once the login panel is shown.
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"showLoading:LoadingPanel", "showPanel:LoginPanel:top",
                                                   "closeLoading"}));
    // The manager arrived after the first level went live, so it saw only the login level.
    EXPECT_EQ(levels, std::vector<std::string>{"Login"});
    EXPECT_EQ(engine::GameObject::Find("InitGame"), nullptr);
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cullingMask, ClientConfig::LAYER_MASK_BATTLE_CAMERA);
    EXPECT_EQ(static_cast<unsigned>(camera->cullingMask), 0xFFFEFFDFu);
}

TEST_F(InitGameTest, SampleStartupKeepsADataKeyReadsTheChannelAndCreatesTheRootServices) {
    engine::SceneManager::LoadScene(ClientConfig::LEVEL_KEY_STARTUP);
    run(0.2);

    struct stat info {};
    ASSERT_EQ(::stat((folder / DataKeyStore::KEY_FILE).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(ChannelHelper::instance().CurRuntimePlatform, ChannelHelper::CRuntimePlatform::Window);
    EXPECT_EQ(ChannelHelper::instance().ptName(), "desktop");
    ASSERT_NE(GameManager::instance, nullptr);
    // A development build records its event log.
    EXPECT_TRUE(GameManager::instance->eventRecord->isStart());
    EXPECT_NE(ObjectCachePool::instance(), nullptr);
    EXPECT_NE(NotifyManager::instance, nullptr);
    EXPECT_NE(BrevantoManager::instance, nullptr);
    EXPECT_NE(FPS::instance(), nullptr);  // analytics events carry its rate
}

}  // namespace
}  // namespace game
