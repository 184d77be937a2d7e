/*
 * Checks the feedback drawn over a battle: damage numbers, kill rewards, the hit arrow, the lock
 * mark and the follower that tracks a 3D point on the screen. The tests that need a position build
 * a main camera and a canvas layer and let frames run, because the layout pass also moves the
 * widgets. The others call the component or its static arithmetic directly and compare exact
 * texts, colours, angles and scales.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HudWorld.h"
#include "ScreenLayer.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/battle_hud/DamageDirHelper.h"
#include "screens/battle_hud/DamagePop.h"
#include "screens/battle_hud/KillPopMsg.h"
#include "screens/battle_hud/UILock.h"
#include "screens/battle_hud/UIScreenFollow3D.h"

namespace game {
namespace {

using BattleFeedbackTest = HudWorld;

TEST_F(BattleFeedbackTest, ADamageNumberIsWhiteUnlessCriticalAndARicochetIsRedAndLarger) {
    auto* pop = world->createObject("DamagePop")->AddComponent<DamagePop>();
    pop->damageLabel = world->createObject("Label", pop->transform())->AddComponent<engine::ui::Text>();
    // The last row is not critical, yet it gets the critical look: a damage of zero alone picks
    // the ricochet text, the red and the scale of 1.5.
    const struct {
        int damage;
        bool critical;
        const char* text;
        glm::vec4 colour;
        float scale;
    } cases[] = {
        {120, false, "-120", glm::vec4(1.0f), 1.0f},
        {120, true, "-120", {1, 0, 0, 1}, 1.5f},
        {0, false, "ui_bullet_ricochet", {1, 0, 0, 1}, 1.5f},  // no language loaded: the key
    };
    for (const auto& c : cases) {
        pop->dmpSetDamage(glm::vec3(0.0f), c.damage, c.critical);
        EXPECT_EQ(pop->damageLabel->text(), c.text) << c.damage;
        EXPECT_EQ(pop->damageLabel->color(), c.colour) << c.damage;
        EXPECT_EQ(pop->damageLabel->transform()->localScale(), glm::vec3(c.scale)) << c.damage;
    }
}

// A hit on a tank at the screen's edge keeps its whole number on the screen, a critical one's larger
// number too.
TEST_F(BattleFeedbackTest, ADamageNumberAtTheScreensEdgeStaysOnTheScreen) {
    auto* eye = world->createObject("Main Camera");
    // The tag marks this camera as the main one, through which the number's world position is
    // projected.
    eye->setTag(engine::Camera::MainCameraTag);
    eye->AddComponent<engine::Camera>();
    engine::ui::RectTransform* layer = screenLayer(*world);
    auto* pop = world->createObject("DamagePop", layer)->AddComponent<DamagePop>();
    pop->gameObject()->AddComponent<engine::ui::RectTransform>();
    auto* label = world->createObject("Label", pop->transform())->AddComponent<engine::ui::Text>();
    label->gameObject()->AddComponent<engine::ui::RectTransform>()->setSizeDelta({160, 40});
    pop->damageLabel = label;
    frame();
    for (const bool critical : {false, true}) {
        // One number is reused, so the second pass also covers the growth from scale 1 to 1.5. The
        // limit follows the scaled label: half of 160 by 40 is 80 by 20, which stops the centre at
        // 560, 340; at 1.5 it is 120 by 30, which stops it at 520, 330.
        pop->dmpSetDamage({40, 30, 10}, 120, critical);  // past the upper right corner
        const float half = 80.0f * (critical ? 1.5f : 1.0f);
        EXPECT_NEAR(pop->transform()->localPosition().x, 640.0f - half, 1e-3) << critical;
        EXPECT_NEAR(pop->transform()->localPosition().y, 360.0f - 20.0f * (critical ? 1.5f : 1.0f), 1e-3)
            << critical;
    }
}

// A hit number, taken from the pool as the notice layer takes it, stands over the tank it hit, as the
// main camera sees the tank's hit point (a little to its side and above): through the layout pass that
// places a new copy, and the next one that a change of a text brings.
TEST_F(BattleFeedbackTest, ADamageNumberStandsWhereTheCameraSeesTheHitTank) {
    auto* eye = world->createObject("Main Camera");
    eye->setTag(engine::Camera::MainCameraTag);
    eye->transform()->setPosition({0, 3, -8});
    const engine::Camera* camera = eye->AddComponent<engine::Camera>();
    engine::ui::RectTransform* layer = screenLayer(*world);
    auto* templates = world->createObject("Templates", layer);
    templates->AddComponent<engine::ui::RectTransform>()->setSizeDelta({0, 0});
    auto* templ = world->createObject("DamagePop", templates->transform());
    auto* trect = templ->AddComponent<engine::ui::RectTransform>();
    trect->setSizeDelta({160, 40});
    auto* tpop = templ->AddComponent<DamagePop>();
    auto* tlabel = world->createObject("Label", templ->transform())->AddComponent<engine::ui::Text>();
    tlabel->gameObject()->AddComponent<engine::ui::RectTransform>()->setSizeDelta({160, 40});
    tpop->damageLabel = tlabel;
    // The template is switched off once it is complete, so that only the copy taken from the pool
    // is on the screen.
    templ->SetActive(false);
    frame();
    auto* pop = ObjectCachePool::instance()->ocpNew<DamagePop>("DamagePop", templ, layer, glm::vec3(0.0f));
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(pop->transform());
    auto* label = pop->damageLabel.get();
    // The same copy serves a near hit on the left and a far one on the right, so a position kept
    // from the first hit would fail on the second.
    for (const glm::vec3 hit : {glm::vec3(-3, 1, 12), glm::vec3(4, 1, 30)}) {
        pop->dmpSetDamage(hit, 120, false);
        frame();
        label->setText("-121");  // lays the canvas out again
        frame();
        // The hit point is projected anew and compared with the centre of the laid-out rectangle.
        // The number may stand up to 50.5 to either side, and between 0.5 below and 10.5 above the
        // point.
        const glm::vec3 seen = camera->WorldToScreenPoint(hit);
        EXPECT_NEAR(rect->screenRect().center().x, seen.x, 50.5f) << hit.x;
        EXPECT_NEAR(rect->screenRect().center().y, seen.y + 5, 5.5f) << hit.x;
    }
}

TEST_F(BattleFeedbackTest, AKillRewardShowsOnlyItsCountsAboveZero) {
    auto* pop = world->createObject("KillPopMsg")->AddComponent<KillPopMsg>();
    pop->ExpObj = world->createObject("Exp", pop->transform());
    pop->ExpCountT = world->createObject("Count", pop->ExpObj->transform())->AddComponent<engine::ui::Text>();
    pop->ScoreObj = world->createObject("Score", pop->transform());
    // Only the last count is above zero, so its object shows with a plus sign while the score's
    // object is switched off.
    pop->SetMsg(glm::vec3(0.0f), 0, 0, 0, 15);
    EXPECT_TRUE(pop->ExpObj->activeSelf());
    EXPECT_EQ(pop->ExpCountT->text(), "+15");
    EXPECT_FALSE(pop->ScoreObj->activeSelf());
}

TEST_F(BattleFeedbackTest, TheHitArrowTurnsClockwiseForAShooterOnTheRight) {
    const glm::vec3 forward{0, 0, 1};
    // The angle turns about the axis out of the screen, where positive is counter-clockwise; a
    // shooter on the right therefore gives -90. Straight behind must give +180 and not -180,
    // although both look alike.
    EXPECT_NEAR(DamageDirHelper::arrowAngle(forward, {5, 0, 0}), -90, 1e-4) << "right";
    EXPECT_NEAR(DamageDirHelper::arrowAngle(forward, {-5, 0, 0}), 90, 1e-4) << "left";
    EXPECT_NEAR(DamageDirHelper::arrowAngle(forward, {0, 0, -5}), 180, 1e-4) << "behind";
    EXPECT_NEAR(DamageDirHelper::arrowAngle(forward, {0, 0, 5}), 0, 1e-4) << "ahead";
}

TEST_F(BattleFeedbackTest, ALockBeyondTheReachShowsItsDistanceInRedWithTheOutOfReachLook) {
    auto* lock = world->createObject("Lock")->AddComponent<UILock>();
    const auto image = [&](const char* name) {
        return engine::Ref<engine::ui::Image>(
            world->createObject(name, lock->transform())->AddComponent<engine::ui::Image>());
    };
    lock->unLockImg = image("UnLock");
    lock->attackImgs = image("Attack");
    // Two locked images are given, because the locked look is a list that switches as one; the
    // checks below look at a different entry for each state.
    lock->lockedImgs = {image("Locked0"), image("Locked1")};
    lock->lockDistance = world->createObject("Distance", lock->transform())->AddComponent<engine::ui::Text>();
    // Without an own tank the reach is 999: within it the locked look.
    lock->OnLock(12.35f, false);
    // The distance is multiplied by ten and cut, not rounded: 12.35 becomes 123.5 and reads 123,
    // and 0.85 becomes 8.5 and reads 8.
    EXPECT_EQ(lock->lockDistance->text(), "123 M") << "world units shown as tens of metres";
    lock->OnLock(0.85f, false);
    EXPECT_EQ(lock->lockDistance->text(), "8 M") << "a tank's length away reads in metres, not as 0";
    EXPECT_EQ(lock->lockDistance->color(), glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(lock->lockedImgs[0]->gameObject()->activeSelf());
    EXPECT_FALSE(lock->attackImgs->gameObject()->activeSelf());
    // One unit past the reach changes the colour to red and swaps the locked images for the attack
    // image; the unlocked image stays hidden, since there is still a target.
    lock->OnLock(UILock::kNoReach + 1, false);
    EXPECT_EQ(lock->lockDistance->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(lock->attackImgs->gameObject()->activeSelf());
    EXPECT_FALSE(lock->lockedImgs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(lock->unLockImg->gameObject()->activeSelf());
    // Unlocking has to clear the text as well as the images, or the last distance would stay on
    // the screen.
    lock->OnUnLock(false);
    EXPECT_TRUE(lock->unLockImg->gameObject()->activeSelf());
    EXPECT_EQ(lock->lockDistance->text(), "");
    EXPECT_FALSE(lock->isLocked);
}

TEST_F(BattleFeedbackTest, TheEdgePointLiesOnTheEllipseAndStraightBehindItIsTheBottomEdge) {
    const glm::vec2 half{640, 360};
    const glm::vec2 side = UIScreenFollow3D::edgePoint(-100, 0, half);
    EXPECT_NEAR(side.x, -640, 1e-3);
    EXPECT_NEAR(side.y, 0, 1e-3);
    // Equal offsets do not lead to a corner: the point has to satisfy x²/640² + y²/360² = 1 and
    // stay in the lower right quarter.
    const glm::vec2 diagonal = UIScreenFollow3D::edgePoint(300, -300, half);
    EXPECT_NEAR(diagonal.x * diagonal.x / (640.0f * 640) + diagonal.y * diagonal.y / (360.0f * 360), 1, 1e-4);
    EXPECT_GT(diagonal.x, 0);
    EXPECT_LT(diagonal.y, 0);
    EXPECT_EQ(UIScreenFollow3D::edgePoint(0, -50, half), glm::vec2(0, -360));
    EXPECT_EQ(UIScreenFollow3D::edgePoint(0, 50, half), glm::vec2(0, 360));
    // A zero offset has no direction, and dividing by its length would give NaN, which would then
    // spread into the widget's position.
    EXPECT_TRUE(std::isfinite(UIScreenFollow3D::edgePoint(0, 0, half).y));
}

TEST_F(BattleFeedbackTest, TheFollowerScalesFromMinPlusAThirdAtTheLimitToMinAtTheScaleDistance) {
    UIScreenFollow3D follower;
    follower.limitDistance = 1;
    follower.maxScaleDistance = 7;
    follower.minScale = 0.5f;
    follower.maxScale = 1.2f;
    // At the limit distance of 1 the scale is 0.8, which is 0.3 above minScale and below the cap
    // of 1.2. It falls to 0.5 at distance 7 and stays there beyond it, as 40 shows.
    EXPECT_FLOAT_EQ(follower.scaleAt(1), 0.8f);
    EXPECT_FLOAT_EQ(follower.scaleAt(7), 0.5f);
    EXPECT_FLOAT_EQ(follower.scaleAt(40), 0.5f);
    follower.maxScale = 0.6f;
    EXPECT_FLOAT_EQ(follower.scaleAt(1), 0.6f) << "capped by the largest scale";
}

}  // namespace
}  // namespace game
