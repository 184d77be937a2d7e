/*
 * Checks the markers of a MiniMap: their creation, position, sprite, visibility, turret tips and
 * removal. Tanks are placed before makeMap(), because the own marker is made when the map starts;
 * other markers are then added through the map's message methods or by broadcasts. An enemy's
 * visibility depends on the shared view sets, so tests call views() to refresh those and then
 * frame() to let the markers take them up. With 100 world units on a map of side 200, offsets from
 * the level's origin are doubled.
 */
#include <glm/gtc/epsilon.hpp>

#include "battle/flow/ai/AreaViewHelper.h"
#include "battle_minimap/MinimapWorld.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "resources/CacheParticle.h"
#include "resources/ParticleManager.h"

namespace game {
namespace {

using MiniMapTest = MinimapWorld;

// Compares each component on its own, so the tolerance of 0.001 applies per axis and not to the
// distance.
bool near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// The view sets as they are due now.
void views() {
    // The recomputation is limited by time; a due time of zero makes the next call count at once,
    // without moving the clock.
    AreaViewHelper::state().nextUpdateTime = 0;
    AreaViewHelper::UpdatePlayerView();
}

TEST_F(MiniMapTest, EachTankGetsOneMarkerWithItsSideSpriteAndShowsOnlyOnceDetected) {
    tankAt(kMe, 1, {10, 0, 20});
    TankAvatar* enemy = tankAt(kEnemy, 2, {30, 0, 20});
    TankAvatar* mate = tankAt(kMate, 1, {-20, 0, 0});
    MiniMap* map = makeMap();
    ASSERT_TRUE(map->isInit);
    EXPECT_FLOAT_EQ(map->miniMapScaleRatio, 2);
    EXPECT_EQ(map->miniPoints.size(), 1u) << "the own tank's at start";
    map->msgMiniCreate(enemy);
    // The second call for the same tank must not add a marker: own, enemy and mate make three.
    map->msgMiniCreate(enemy);
    map->msgMiniCreate(mate);
    ASSERT_EQ(map->miniPoints.size(), 3u);
    EXPECT_TRUE(point(map, kMe)->isPlayer);
    EXPECT_EQ(point(map, kMe)->img->sprite(), "own");
    EXPECT_EQ(point(map, kEnemy)->img->sprite(), "enemy");
    EXPECT_EQ(point(map, kMate)->img->sprite(), "team");

    frame();
    // World x and z become map x and y, times 2: (30, 0, 20) lands at (60, 40, 0).
    EXPECT_TRUE(near(point(map, kEnemy)->pointTrans->localPosition(), {60, 40, 0}));
    EXPECT_TRUE(near(point(map, kMate)->pointTrans->localPosition(), {-40, 0, 0}));
    EXPECT_FALSE(shown(map, kEnemy)) << "nobody has reported it yet";
    views();
    frame();
    EXPECT_TRUE(shown(map, kEnemy) && shown(map, kMate));

    // A birth hides the marker until the next report, a kill at once.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BORN), kEnemy, false);
    EXPECT_FALSE(shown(map, kEnemy));
    // The view sets still list the enemy, so a frame without views() is enough to bring the marker
    // back.
    frame();
    EXPECT_TRUE(shown(map, kEnemy));
    // Both friendly tanks see 100 units and stand near the origin, so x = 300 is beyond either.
    enemy->transform()->setPosition({300, 0, 0});
    views();
    frame();
    EXPECT_FALSE(shown(map, kEnemy)) << "out of every friendly range";
    EXPECT_EQ(map->miniMapIDGenerate("x"), "x_1");
}

TEST_F(MiniMapTest, WithThePlayerFixedTheOwnMarkerStaysAndTheMapMovesTheOtherWay) {
    // The offset is subtracted before scaling: a tank at (30, 0, 20) is (20, 30) from the centre,
    // so the map image moves to (-40, -60).
    level->originalOffset = {10, 0, -10};
    // The tank is built with parts because the marker's rotation is taken from the turret; the
    // short run gives the turret time to appear.
    TankAvatar* own = tankAt(kMe, 1, {30, 0, 20}, 100, true);
    run(0.1);
    ASSERT_NE(own->getTurretTransform(), nullptr);
    MiniMap* map = makeMap(MiniMap::MMT_PLAYER_FIXED);
    ASSERT_EQ(map->miniPoints.size(), 1u);
    MiniPoint& mine = map->miniPoints.front();
    // The marker hangs under the container and not under the map image, otherwise the moving image
    // would carry it along.
    EXPECT_EQ(mine.pointTrans->parent(), map->containerRoot.get());
    for (const glm::vec3 at : {glm::vec3(30, 0, 20), glm::vec3(-15, 0, 40)}) {
        own->transform()->setPosition(at);
        frame();
        EXPECT_TRUE(near(mine.pointTrans->localPosition(), glm::vec3(0)));
        EXPECT_TRUE(near(map->mapTrans->localPosition(), {-(at.x - 10) * 2, -(at.z + 10) * 2, 0}));
    }
    own->getTurretTransform()->setRotation(glm::quat(glm::vec3(0, glm::radians(90.0f), 0)));
    frame();
    // A turret yaw of +90 degrees about the world's y axis shows as -90 about the marker's z axis.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(mine.pointTrans->localRotation()).z), -90, 0.01);
}

TEST_F(MiniMapTest, ASuperWeaponTurretCarriesATipThatFollowsTheMarkersVisibility) {
    tankAt(kMe, 1, {0, 0, 0});
    // At 300 units the enemy is undetected, so its tip has to exist but stay inactive at first.
    TankAvatar* enemy = tankAt(kEnemy, 2, {300, 0, 0});
    MiniMap* map = makeMap();
    map->msgMiniCreate(enemy);
    struct Case {
        const char* turret;
        bool tip;
    };
    // "2501" must stay the last case, because the checks after the loop work on the tip it leaves
    // behind.
    for (const Case& c : {Case{"2500", false}, Case{"25x1", false}, Case{"", false}, Case{"2501", true}}) {
        map->msgMiniPdUpdate(kEnemy, c.turret);
        EXPECT_EQ(point(map, kEnemy)->supperTipId != 0, c.tip) << c.turret;
    }
    const std::uint32_t tip = point(map, kEnemy)->supperTipId;
    ASSERT_NE(ParticleManager::ptmGetParticleObj(tip), nullptr);
    EXPECT_FALSE(ParticleManager::ptmGetParticleObj(tip)->gameObject()->activeSelf()) << "undetected";
    // Repeating the same turret must keep the tip's id; a new id would mean that a second effect
    // had been taken.
    map->msgMiniPdUpdate(kEnemy, "2501");
    EXPECT_EQ(point(map, kEnemy)->supperTipId, tip) << "one tip";
    enemy->transform()->setPosition({50, 0, 0});
    views();
    frame();
    EXPECT_TRUE(ParticleManager::ptmGetParticleObj(tip)->gameObject()->activeSelf());
    map->msgMiniPdUpdate(kMe, "2501");
    EXPECT_EQ(point(map, kMe)->supperTipId, 0u) << "never for the own tank";
    // Changing to an ordinary turret gives the tip back: the marker's id returns to 0 and the
    // manager no longer knows the old one.
    map->msgMiniPdUpdate(kEnemy, "2001");
    EXPECT_EQ(point(map, kEnemy)->supperTipId, 0u);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(tip), nullptr);
    map->msgMiniPdUpdate(777, "2501");  // an unknown marker: nothing
    EXPECT_EQ(map->miniPoints.size(), 2u);
}

TEST_F(MiniMapTest, ATipGoesBackToItsPoolBeforeItsMarkerIsDestroyed) {
    tankAt(kMe, 1, {0, 0, 0});
    TankAvatar* enemy = tankAt(kEnemy, 2, {50, 0, 0});
    TankAvatar* other = tankAt(4004, 2, {60, 0, 0});
    MiniMap* map = makeMap();
    map->msgMiniCreate(enemy);
    map->msgMiniCreate(other);
    map->msgMiniPdUpdate(kEnemy, "2501");
    map->msgMiniPdUpdate(4004, "2501");
    // The ids are copied now, since the markers that hold them are gone when they are looked up
    // again.
    const std::uint32_t tipA = point(map, kEnemy)->supperTipId, tipB = point(map, 4004)->supperTipId;
    // A Ref can still be asked whether its object is alive after the markers are destroyed, which
    // a raw pointer could not answer.
    engine::Ref<engine::GameObject> effectA = ParticleManager::ptmGetParticleObj(tipA)->gameObject();
    engine::Ref<engine::GameObject> effectB = ParticleManager::ptmGetParticleObj(tipB)->gameObject();
    map->msgMiniDestroy(kEnemy);
    map->msgMiniDestroy(999);  // unknown: nothing
    frame();
    EXPECT_EQ(point(map, kEnemy), nullptr);
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(tipA), nullptr) << "the manager forgot it";
    EXPECT_TRUE(effectA) << "pooled, not destroyed with the marker";
    // The second way out: clearing the whole map has to release tips just as removing a single
    // marker does.
    map->onClean();
    frame();
    EXPECT_TRUE(map->miniPoints.empty());
    EXPECT_EQ(ParticleManager::ptmGetParticleObj(tipB), nullptr);
    EXPECT_TRUE(effectB);
}

TEST_F(MiniMapTest, PickUpsAndPlacedMarkersAndTheEndOfTheBattle) {
    tankAt(kMe, 1, {0, 0, 0});
    MiniMap* map = makeMap();
    map->msgSceneTriggerEnter(-90000, {10, 0, -5});
    // The second entry with a known id is ignored. The marker stays at the first place, (10, 0,
    // -5) doubled to (20, -10), and not at (40, 40).
    map->msgSceneTriggerEnter(-90000, {20, 0, 20});
    frame();
    ASSERT_EQ(map->miniPoints.size(), 2u);
    EXPECT_TRUE(near(point(map, -90000)->pointTrans->localPosition(), {20, -10, 0}));
    // Leaving only deactivates the marker; it stays in the list and is counted in the sizes below.
    map->msgSceneTriggerLeave(-90000);
    EXPECT_FALSE(point(map, -90000)->pointTrans->gameObject()->activeSelf());

    auto* flag = world->createObject("Flag");
    flag->AddComponent<engine::ui::RectTransform>();
    // An empty id is returned unchanged, yet the marker is added: own, pick-up and flag make
    // three.
    EXPECT_EQ(map->CreatePointToMinimap(flag->transform(), {5, 0, 5}, "", nullptr), "");
    map->RemovePointFromMinimap("");
    EXPECT_EQ(map->miniPoints.size(), 3u) << "a marker without an id cannot be removed";
    // The unnamed marker used up no number, so the first named one still ends in _1.
    const std::string id = map->CreatePointToMinimap(flag->transform(), {5, 0, 5}, "cap", nullptr);
    EXPECT_EQ(id, "cap_1");
    frame();
    EXPECT_TRUE(near(flag->transform()->localPosition(), {10, 10, 0}));
    map->RemovePointFromMinimap(id);
    EXPECT_EQ(map->miniPoints.size(), 3u);

    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_OVER), std::int64_t{kMe}, false);
    EXPECT_TRUE(map->isOver);
    EXPECT_TRUE(map->miniPoints.empty());
    // Once the battle is over, neither a pick-up nor a birth may bring a marker back.
    map->msgSceneTriggerEnter(-90001, {0, 0, 0});
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BORN), kMe, false);
    EXPECT_TRUE(map->miniPoints.empty());
}

TEST_F(MiniMapTest, HideNoticesHideAnEnemysMarkerAndItShowsAgainOnlyWhileDetected) {
    tankAt(kMe, 1, {0, 0, 0}, 100, true);
    TankAvatar* enemy = tankAt(kEnemy, 2, {50, 0, 0});
    run(0.1);
    MiniMap* map = makeMap();
    map->msgMiniCreate(enemy);
    views();
    frame();
    ASSERT_TRUE(shown(map, kEnemy));
    const auto notice = [](std::int64_t id, bool hidden) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_AVATAR_HIDE_NOTICE), id, hidden, false);
    };
    // No frame runs between a notice and its checks, so the marker has to change within the
    // broadcast itself.
    notice(kEnemy, true);
    EXPECT_FALSE(shown(map, kEnemy));
    EXPECT_TRUE(point(map, kEnemy)->isHide);
    notice(kEnemy, false);
    EXPECT_TRUE(shown(map, kEnemy));
    EXPECT_FALSE(point(map, kEnemy)->isHide);
    enemy->transform()->setPosition({300, 0, 0});
    views();
    frame();
    // With the enemy out of range, the end of hiding must not show the marker, because detection
    // is still missing.
    notice(kEnemy, true);
    notice(kEnemy, false);
    EXPECT_FALSE(shown(map, kEnemy)) << "not detected";
    ASSERT_TRUE(shown(map, kMe));
    notice(kMe, true);
    EXPECT_TRUE(shown(map, kMe)) << "the own tank's notices change nothing";
}

TEST_F(MiniMapTest, ARobberShowsAtTheRobberSizeAndGetsItsOwnSpriteBackWhenItCarriesNothing) {
    tankAt(kMe, 1, {0, 0, 0});
    TankAvatar* enemy = tankAt(kEnemy, 2, {50, 0, 0});
    MiniMap* map = makeMap();
    map->msgMiniCreate(enemy);
    views();
    frame();
    room().setRoomno(std::string("robroom"));  // its pick item, the flag, has its icon row
    // Logging has to be on during the broadcast; otherwise the zero count of "has no icon" would
    // prove nothing.
    Logger::logEnable = true;
    engine::LogCapture log;
    const auto carries = [](std::int64_t id, std::int32_t count) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_PICK_DD_CHANGED), id, count,
                             std::string("crystal"), false);
    };
    carries(kEnemy, 3);
    Logger::logEnable = false;
    MiniPoint& robber = *point(map, kEnemy);
    EXPECT_FALSE(robber.img->enabled());
    // While the tank carries something, its usual sprite name is parked here; a count of 0 puts it
    // back on the image and empties the field.
    EXPECT_EQ(robber.oldImgIcon, "enemy");
    EXPECT_EQ(dynamic_cast<engine::ui::RectTransform*>(robber.pointTrans.get())->sizeDelta(),
              MiniMap::robCoinSize);
    EXPECT_EQ(log.count("has no icon"), 0u);
    carries(kEnemy, 0);
    EXPECT_TRUE(robber.img->enabled());
    EXPECT_EQ(robber.img->sprite(), "enemy");
    EXPECT_TRUE(robber.oldImgIcon.empty());
    carries(kMe, 2);
    EXPECT_TRUE(point(map, kMe)->oldImgIcon.empty()) << "never the own marker";
    carries(999, 2);  // no marker: nothing
}

TEST_F(MiniMapTest, ALevelWithoutAUsableRegisterHasNoMinimapAndSaysSoOnce) {
    tankAt(kMe, 1, {0, 0, 0});
    Logger::logEnable = true;
    const auto expectNone = [this](const std::string& what) {
        // A fresh capture for each map, so the message is counted once per case and not over all
        // of them.
        engine::LogCapture log;
        MiniMap* map = makeMap();
        EXPECT_FALSE(map->isInit) << what;
        EXPECT_EQ(log.count("no minimap"), 1u) << what;
        // Dividing the side of 200 by a real size of 0 would give infinity, which must not reach
        // the ratio.
        EXPECT_TRUE(std::isfinite(map->miniMapScaleRatio)) << what;
        frame();
        EXPECT_TRUE(map->miniPoints.empty()) << what;
        map->msgMiniCreate(PlayerAvatar::current());
        EXPECT_TRUE(map->miniPoints.empty()) << what;
        // The frame after Destroy lets the removal take effect before the next case builds its
        // map.
        engine::Object::Destroy(map->gameObject());
        frame();
    };
    struct Case {
        const char* tex;
        float realSize;
    };
    // Two sizes that cannot be used with a valid sprite name, then a usable size without a sprite
    // name.
    for (const Case& c : {Case{"map", 0}, Case{"map", -5}, Case{"", 100}}) {
        level->minimapTex = c.tex;
        level->realSize = c.realSize;
        expectNone(std::string(c.tex) + " " + std::to_string(c.realSize));
    }
    // This case comes last because the loop above still writes through level, which is gone
    // afterwards.
    engine::Object::Destroy(level->gameObject());
    frame();
    expectNone("no register");
    Logger::logEnable = false;
}

}  // namespace
}  // namespace game
