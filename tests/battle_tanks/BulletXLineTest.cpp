/*
 * Tests a beam that stays on for a while and reports what it touches again and again. The travel
 * effect supplies the beam, and the loader answers at once, so it is in place when Fire returns.
 * While the beam lives it reports the target once per damageRate seconds, and at the end of
 * destroyTime it sends one closing report with target 0. A replayed beam runs the same way in
 * silence.
 */
#include <gtest/gtest.h>

#include "battle/tanks/bullets/BulletXLine.h"
#include "battle_tanks/BulletWorld.h"
#include "engine/effects/StraightBeam.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

// A beam bullet whose travel effect carries a straight beam along the muzzle's forward axis.
class BulletXLineTest : public BulletWorld {
protected:
    void SetUp() override {
        BulletWorld::SetUp();
        beamEffect = engine::GameObject::Create("fx_beam");
        // Off in the template, so the beam does nothing before a shot puts it to use.
        beamEffect->AddComponent<engine::StraightBeam>()->setEnabled(false);
        beamEffect->SetActive(false);
        TemplateLibrary::current().loader = [this](const std::string&, const std::string&,
                                                   TemplateCallback done) { done(beamEffect); };
        lineTemplate = bulletTemplate<BulletXLine>("beam");
    }
    // destroyTime is the life of the beam and damageRate the pause between two reports, both in
    // seconds.
    BulletXLine* fire(float destroyTime, float damageRate, bool isPlayer = true) {
        auto* line = take<BulletXLine>(lineTemplate);
        RunTimeParticleData travel;
        travel.prefabName = "fx_beam";
        // The beam hangs on the bullet itself, so the entry can be filled in only after the take.
        travel.attachPoint = line->transform();
        line->particleGem->prt_flyIds = {travel};
        line->bulletId = "1001_1_2003";
        line->isPlayer = isPlayer;
        line->destroyTime = destroyTime;
        line->damageRate = damageRate;
        line->Fire(kMe, {}, {0, 0, 1}, "2003", 0);
        return line;
    }
    engine::GameObject* beamEffect = nullptr;
    engine::GameObject* lineTemplate = nullptr;
};

TEST_F(BulletXLineTest, ABeamOnAnEnemyReportsOncePerDamageRateThenClosesOnce) {
    avatar(kMe, {0, 0, -3});
    avatar(50, {0, 0, 10});
    fire(2.0f, 0.5f);
    run(2.1);
    const auto reports = hitReports();
    // A life of 2 s at one report per 0.5 s gives reports near 0, 0.5, 1.0 and 1.5 s, perhaps one
    // at 2.0 s, and then the closing one: five or six. The lower bound also makes back() valid
    // below.
    ASSERT_GE(reports.size(), 5u);
    ASSERT_LE(reports.size(), 6u);
    // Stops one short of the end, because the last report is the closing one.
    for (std::size_t i = 0; i + 1 < reports.size(); ++i)
        EXPECT_EQ(reports[i]->targetid(), std::vector<std::int64_t>{50});
    EXPECT_EQ(reports.back()->targetid(), std::vector<std::int64_t>{0}) << "one closing report at the impact";
    frame();
    EXPECT_EQ(hitReports().size(), reports.size());
}

TEST_F(BulletXLineTest, WithNoLifeTheFirstReportClosesAtOnceAndAReplayedBeamReportsNothing) {
    avatar(kMe, {0, 0, -3});
    avatar(50, {0, 0, 10});
    // A life of zero still allows one damage report before the close.
    fire(0.0f, 0.5f);
    run(0.1);
    auto reports = hitReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>{50});
    EXPECT_EQ(reports[1]->targetid(), std::vector<std::int64_t>{0});

    peer.sent.clear();
    // The enemy still stands in the beam, so the silence comes from isPlayer alone. The run
    // outlasts the life of 1 s and so covers the closing report too.
    fire(1.0f, 0.5f, false);
    run(1.2);
    EXPECT_TRUE(hitReports().empty());
}

}  // namespace
}  // namespace game
