/*
 * Checks level announcements, scene release, light-map lookup and teleporting on the world that
 * GameManagerTest sets up. Tests fill the manager's public tables directly, call it, and then look
 * at the objects it finds by tag, the messages it sends and the calls noted in `resources`.
 */
#include "core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "startup/GameManagerFixture.h"

namespace game {
namespace {

class LevelSwitchTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // The root is kept across level loads; otherwise LoadScene would destroy the manager under
        // test.
        auto* root = world->createObject("GameRoot");
        engine::Object::DontDestroyOnLoad(root);
        scenes = root->AddComponent<SceneManager>();
    }
    SceneManager* scenes = nullptr;
};

// Loading the same level twice must give two entries, so a repeated name is not filtered out.
TEST_F(LevelSwitchTest, EveryLevelLoadIsAnnouncedOnceWithItsName) {
    std::vector<std::string> levels;
    Messenger::AddListener(gameEventKey(GameEvents::EVT_GLOBAL_SCENE_LOADED),
                           Callback<std::string>([&](std::string level) { levels.push_back(level); }));
    engine::SceneManager::LoadScene("Login");
    world->step();
    engine::SceneManager::LoadScene("Login");
    world->step();
    EXPECT_EQ(levels, (std::vector<std::string>{"Login", "Login"}));
    EXPECT_EQ(SceneManager::instance, scenes);
}

// No scene was loaded, so the release stops early: no audio call is made and the prop stays,
// although a tagged root exists.
TEST_F(LevelSwitchTest, ReleaseWithoutACurrentSceneTouchesNothing) {
    auto* sceneRoot = world->createObject("SceneRoot");
    sceneRoot->setTag("Scene");
    world->createObject("Prop", sceneRoot->transform());
    scenes->scmReleaseScene();
    frame();
    EXPECT_TRUE(resources->calls.empty());
    EXPECT_EQ(sceneRoot->transform()->childCount(), 1);
}

TEST_F(LevelSwitchTest, ReleaseOfTheCurrentSceneClearsItsContent) {
    scenes->preLightMaps = {{"arena", {"lm0", "lm1"}}};
    // Awake reads preLightMaps, and it has already run for this manager, so the test fills the
    // lookup table itself.
    scenes->sceneLightMaps = {{"arena", {"lm0", "lm1"}}};
    auto* sceneRoot = world->createObject("SceneRoot");
    sceneRoot->setTag("Scene");
    world->createObject("Prop", sceneRoot->transform());
    scenes->scmLoadScene("arena", "", nullptr);
    EXPECT_EQ(scenes->currentLightMaps, (std::vector<std::string>{"lm0", "lm1"}));
    scenes->avtPoints_.emplace("spawn", PointInfo({1, 2, 3}, {0, 90, 0}, {1, 1, 1}));

    scenes->scmReleaseScene();
    // The children are counted after a frame, when their destruction is complete. The tagged root
    // itself remains.
    frame();
    EXPECT_EQ(resources->calls, std::vector<std::string>{"stopAudio"});
    EXPECT_EQ(sceneRoot->transform()->childCount(), 0);
    EXPECT_TRUE(scenes->curSceneKey.empty());
    EXPECT_TRUE(scenes->avtPoints_.empty());
}

TEST_F(LevelSwitchTest, LoadingTheCurrentSceneAnswersAtOnceAndANewOneDoesNot) {
    scenes->sceneLightMaps = {{"arena", {}}};
    std::vector<bool> answers;
    const Callback<bool> cb([&](bool ok) { answers.push_back(ok); });
    scenes->scmLoadScene("arena", "", cb);
    // The first load only makes "arena" current, and its answer is still outstanding when the call
    // returns. The second finds the key current and answers true before returning. A key without a
    // light-map entry throws, while an empty list as for "arena" is enough.
    EXPECT_TRUE(answers.empty());
    scenes->scmLoadScene("arena", "", cb);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_THROW(scenes->scmLoadScene("unknown", "", cb), KeyNotFoundError);
}

TEST_F(LevelSwitchTest, TeleportMovesThePlayerToAKnownPoint) {
    auto* player = world->createObject("Tank");
    player->setTag("Player");
    // An unknown point gives false, even with a player present.
    EXPECT_FALSE(scenes->scmTeleportCharacter("spawn"));
    scenes->avtPoints_.emplace("spawn", PointInfo({1, 2, 3}, {0, 90, 0}, {2, 2, 2}));
    std::vector<std::string> points;
    Messenger::AddListener(gameEventKey(GameEvents::EVT_AVT_TELEPORT),
                           Callback<std::string>([&](std::string key) { points.push_back(key); }));
    EXPECT_TRUE(scenes->scmTeleportCharacter("spawn"));
    EXPECT_EQ(points, std::vector<std::string>{"spawn"});
    EXPECT_EQ(player->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(player->transform()->localScale(), glm::vec3(2, 2, 2));
}

TEST_F(LevelSwitchTest, LightMapsListedTwiceAreRejected) {
    auto* other = world->createObject("Other")->AddComponent<SceneManager>();
    (void)other;
    // Created inactive so that Awake waits until the duplicate keys are in place.
    auto* object = world->createObject("Third", nullptr, false);
    auto* third = object->AddComponent<SceneManager>();
    third->preLightMaps = {{"arena", {}}, {"arena", {}}};
    engine::LogCapture log;
    object->SetActive(true);  // Awake raises; the engine logs it
    EXPECT_TRUE(log.contains("listed twice"));
}

}  // namespace
}  // namespace game
