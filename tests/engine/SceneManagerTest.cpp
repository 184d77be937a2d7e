/*
 * Loads levels from JSON files in a temporary folder and checks when the switch happens and what
 * survives it. Outside a frame LoadScene switches at once; called during a frame it waits for the
 * frame's end, and LoadSceneAsync likewise leaves the switch to a frame. A switch destroys the old
 * level's objects but keeps those marked with DontDestroyOnLoad, and OnLevelWasLoaded reaches kept
 * and new components alike. The fixture writes the files and registers the watcher type before any
 * load, since the files name it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EngineError.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Kept at namespace scope because watchers built from a level file hold no link to the test. It
// outlives a single test, so SetUp clears it.
std::vector<std::string> levelLog;

struct LevelWatcher : Component {
    void OnLevelWasLoaded(std::string_view level) override {
        levelLog.push_back(name() + ":" + std::string(level));
    }
};

// Loads another level from its Update, as game code does.
struct LevelSwitcher : Component {
    std::string target;
    void Update() override {
        // The exchange empties target as it reads it, so a later Update asks for no second load.
        if (!target.empty()) SceneManager::LoadScene(std::exchange(target, ""));
    }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        levelLog.clear();
        TypeRegistry::global().add<LevelWatcher>("LevelWatcher");
        dir.write("Garage.json", R"({"objects": [
            {"name": "GarageRoot", "components": [{"type": "LevelWatcher"}], "children": [{"name": "Panel"}]},
            {"name": "Lights", "active": false}]})");
        dir.write("Battle.json",
                  R"({"objects": [{"name": "Arena", "components": [{"type": "LevelWatcher"}]}]})");
        dir.write("Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Unknown"}]}]})");
        SceneManager::setSceneFolder(dir.str());
    }
    TempDir dir;
};

TEST_F(SceneTest, LoadingReplacesTheLevelButKeepsPersistentObjects) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<LevelWatcher>();
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> stray(GameObject::Create("Stray"));

    SceneManager::LoadScene("Garage");
    EXPECT_EQ(SceneManager::loadedSceneName(), "Garage");
    EXPECT_NE(GameObject::Find("GarageRoot/Panel"), nullptr);
    EXPECT_FALSE(stray);
    EXPECT_EQ(levelLog, (std::vector<std::string>{"Keeper:Garage", "GarageRoot:Garage"}));
    Ref<GameObject> garage(GameObject::Find("GarageRoot"));

    SceneManager::LoadScene("Battle");
    EXPECT_FALSE(garage);
    EXPECT_NE(GameObject::Find("Arena"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(world->roots().size(), 2u);  // Keeper and Arena; the inactive Lights went with Garage
}

TEST_F(SceneTest, ABadLevelLeavesTheCurrentOneInPlace) {
    SceneManager::LoadScene("Garage");
    const std::size_t objects = world->objectCount();
    struct Case {
        const char* name;
        const char* message;
    };
    // The last two are refused as names, not as absent files: "../Garage" would otherwise lead out
    // of the scene folder.
    for (const Case& k : {Case{"Broken", "unknown component type"}, Case{"Missing", "cannot be read"},
                          Case{"../Garage", "not a valid scene name"}, Case{"", "not a valid scene name"}}) {
        try {
            SceneManager::LoadScene(k.name);
            ADD_FAILURE() << k.name;
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(SceneManager::loadedSceneName(), "Garage");
    EXPECT_EQ(world->objectCount(), objects);
}

TEST_F(SceneTest, LoadsFromInsideAFrameSwitchAtItsEnd) {
    SceneManager::LoadScene("Garage");
    auto* switcher = GameObject::Find("GarageRoot")->AddComponent<LevelSwitcher>();
    switcher->target = "Battle";
    Ref<LevelSwitcher> alive(switcher);
    // This phase comes after the Update that asked for the load, so it must still see the old
    // level in place.
    world->addSystem(FramePhase::PostLateUpdate,
                     [&] { EXPECT_EQ(SceneManager::loadedSceneName(), "Garage"); });
    frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SceneManager::loadedSceneName(), "Battle");
}

TEST_F(SceneTest, AsyncLoadCanBeAwaited) {
    GameObject* loader = GameObject::Create("Loader");
    // Without this the switch would destroy the loader, and its routine would stop with it before
    // it could resume.
    Object::DontDestroyOnLoad(loader);
    auto* host = loader->AddComponent<LevelWatcher>();
    bool resumed = false;
    host->StartCoroutine([](bool& resumed) -> Routine {
        co_await SceneManager::LoadSceneAsync("Battle");
        resumed = GameObject::Find("Arena") != nullptr;
    }(resumed));
    EXPECT_EQ(SceneManager::loadedSceneName(), "");
    frame();
    EXPECT_EQ(SceneManager::loadedSceneName(), "Battle");
    // The switch comes at the end of the first frame, so the waiting routine is given a second one
    // to go on in.
    frame();
    EXPECT_TRUE(resumed);
}

TEST_F(SceneTest, ALoadAtOnceEndsTheWaitOfAQueuedAsyncLoad) {
    auto queued = SceneManager::LoadSceneAsync("Battle");
    SceneManager::LoadScene("Garage");  // outside a frame: switches now and supersedes the queued load
    EXPECT_TRUE(queued->isDone());
    EXPECT_EQ(GameObject::Find("Arena"), nullptr);
    // A frame has to pass to show that the superseded load was dropped; if it were still queued,
    // Battle would replace Garage here.
    frame();
    EXPECT_EQ(SceneManager::loadedSceneName(), "Garage");
}

}  // namespace
