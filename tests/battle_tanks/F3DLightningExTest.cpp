/*
 * Drives a lightning bolt alone and then as the drawing of a beam bullet. Each frame the bolt
 * looks ahead for colliders, lets an optional callback reject hits, stretches its line to the
 * nearest accepted one and sends xHitTarget to its own game object. The fixture builds a bolt with
 * one strand; tests change that strand or place tanks ahead, run frames, and read the line's
 * points, texture and the recorded hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/tanks/bullets/BulletXLine.h"
#include "battle/tanks/bullets/F3DLightningEx.h"
#include "battle_tanks/BulletWorld.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

constexpr float kMax = 40.0f;

// Notes every "xHitTarget" that reaches its object.
class HitNotes : public engine::Component {
public:
    std::vector<engine::Object*> hits;
    void xHitTarget(engine::Ref<engine::Object> collider) { hits.push_back(collider.get()); }
    // The bolt sends its message by name, so the method has to be described here and the type
    // registered in SetUp for the message to arrive.
    static void describe(engine::TypeBuilder<HitNotes>& t) { t.method("xHitTarget", &HitNotes::xHitTarget); }
};

// A room with a lightning effect ("fx_bolt", one strand) whose bolt runs along +z from the origin.
class F3DLightningExTest : public BulletWorld {
protected:
    void SetUp() override {
        BulletWorld::SetUp();
        engine::TypeRegistry::global().add<HitNotes>("HitNotes");
        bolt = makeBolt(engine::GameObject::Create("fx_bolt"));
    }
    // The line is in local space with two points, so the z of its last point can be read as the
    // bolt's length.
    static F3DLightningEx* makeBolt(engine::GameObject* go) {
        auto* line = go->AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        line->setPositionCount(2);
        line->sharedMaterials = {std::make_shared<engine::Material>()};
        F3DLightInfo strand;
        strand.lineRenderer = line;
        strand.beamScale = 2.0f;
        auto* made = go->AddComponent<F3DLightningEx>();
        made->f3dLightInfos = {strand};
        made->MaxBeamLength = kMax;
        made->layerMask = engine::Physics::AllLayers;
        return made;
    }
    // Refers to the bolt's own copy in f3dLightInfos, so what a test changes here takes effect on
    // the bolt.
    F3DLightInfo& strand() { return bolt->f3dLightInfos[0]; }
    engine::LineRenderer& line() { return *strand().lineRenderer; }

    F3DLightningEx* bolt = nullptr;
};

TEST_F(F3DLightningExTest, AnOscillatingStrandHasPointsPerTenUnitsWithAStraightStemAndEnds) {
    struct Case {
        float length;
        int points;
        std::vector<float> z;
    };
    // The vertex count is Points for each ten units, with at least the two ends: 2 x 2.5 gives 5,
    // 4 x 0.4 gives 2, and 3 x 1 gives 3. Vertices are evenly spread, 25 / 4 = 6.25 apart in the
    // first case, except that vertex 1 is pulled back to 0.3 as the stem. A line of two vertices
    // has no stem.
    for (const Case& c :
         {Case{25, 2, {0, 0.3f, 12.5f, 18.75f, 25}}, Case{4, 4, {0, 4}}, Case{10, 3, {0, 0.3f, 10}}}) {
        strand().beamLength = c.length;
        strand().Points = c.points;
        strand().Amplitude = 0.5f;
        strand().OnOscillate();
        ASSERT_EQ(line().positionCount(), static_cast<int>(c.z.size())) << c.length;
        for (int i = 0; i < line().positionCount(); ++i) {
            const glm::vec3 p = line().GetPosition(i);
            EXPECT_FLOAT_EQ(p.z, c.z[static_cast<std::size_t>(i)]) << c.length << " vertex " << i;
            // With five vertices this leaves 2 and 3 as the noisy ones; start, stem and end must
            // lie exactly on the axis, and the noisy ones stay within the amplitude of 0.5.
            const bool noisy = i >= 2 && i + 1 < line().positionCount();
            if (!noisy) {
                EXPECT_EQ(glm::vec2(p.x, p.y), glm::vec2(0.0f)) << "vertex " << i;
            }
            EXPECT_LE(std::abs(p.x), 0.5f);
            EXPECT_LE(std::abs(p.y), 0.5f);
        }
    }
}

TEST_F(F3DLightningExTest, TheBoltStopsAtTheNearestAcceptedHitAndForwardsItOnlyWhileItTouches) {
    auto* notes = bolt->gameObject()->AddComponent<HitNotes>();
    frame();
    EXPECT_FLOAT_EQ(bolt->beamLength, kMax) << "nothing in range";
    EXPECT_FLOAT_EQ(line().GetPosition(1).z, kMax);
    // The texture repeats with the length: 40 x 2 / 10 = 8 times, where 2 is the strand's
    // beamScale.
    EXPECT_FLOAT_EQ(line().material()->GetTextureScale("_MainTex").x, kMax * 2.0f / 10.0f);
    EXPECT_TRUE(notes->hits.empty());

    TargetAvatar& own = avatar(kMe, {0, 0, 10});
    TargetAvatar& enemy = avatar(50, {0, 0, 20});
    auto* ownBody = own.GetComponent<engine::Collider>();
    auto* enemyBody = enemy.GetComponent<engine::Collider>();
    // The player's tank at 10 is nearer than the enemy at 20, so the bolt has to look past the
    // first collider. It ends at 19, the enemy's near face.
    bolt->SetCheckHitCallback(
        [ownBody](engine::Transform*, const engine::RaycastHit& hit) { return hit.collider != ownBody; });
    notes->hits.clear();
    frame();
    EXPECT_NEAR(bolt->beamLength, 19.0f, 0.05f) << "passes the rejected own tank to the enemy's face";
    ASSERT_EQ(notes->hits.size(), 1u);
    EXPECT_EQ(notes->hits[0], enemyBody);

    // Colliders in range that are all rejected differ from an empty range: the length stays at 19
    // instead of going back to 40, while the hit point is cleared and no message is sent.
    bolt->SetCheckHitCallback([](engine::Transform*, const engine::RaycastHit&) { return false; });
    frame();
    EXPECT_NEAR(bolt->beamLength, 19.0f, 0.05f) << "nothing accepted keeps the length";
    EXPECT_FALSE(bolt->hitPoint);
    EXPECT_EQ(notes->hits.size(), 1u);

    bolt->SetCheckHitCallback(nullptr);
    engine::Object::Destroy(own.gameObject());
    engine::Object::Destroy(enemy.gameObject());
    frame();  // they go at its end
    // Drops what was noted while the tanks were still there, so the next frame is judged alone.
    notes->hits.clear();
    frame();
    EXPECT_FLOAT_EQ(bolt->beamLength, kMax) << "the targets left";
    EXPECT_TRUE(notes->hits.empty());
}

TEST_F(F3DLightningExTest, SpawnedFramesCycleOnePerStepAndDespawningStopsThem) {
    strand().BeamFrames = {"f0", "f1", "f2", "f3"};
    strand().FrameStep = 0.125f;
    strand().isReceiverSpawned = true;
    bolt->OnSpawned();
    const auto texture = [this] { return line().material()->GetTexture("_MainTex"); };
    EXPECT_EQ(texture(), "f0");
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        // Each run is one step of exactly one FrameStep. From f0, five steps give f1, f2, f3, then
        // wrap to f0 and f1.
        run(0.125, 0.125);
        seen.push_back(texture());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f1", "f2", "f3", "f0", "f1"}));
    bolt->OnDespawned();
    EXPECT_EQ(strand().FrameTimerID, -1);
    EXPECT_EQ(strand().OscillateTimerID, -1) << "a timer never started is removed as handle 0";
    run(0.5, 0.125);
    EXPECT_EQ(texture(), "f1");
}

// A beam bullet set to use the lightning draws it, reports the enemy it touches and switches it off at
// its impact.
TEST_F(F3DLightningExTest, ALightningBeamBulletDrawsReportsAndSwitchesOffAtItsImpact) {
    bolt->gameObject()->SetActive(false);
    // The loader ignores the requested names and hands over the bolt's object at once, within the
    // call.
    TemplateLibrary::current().loader = [this](const std::string&, const std::string&,
                                               TemplateCallback done) { done(bolt->gameObject()); };
    auto* templ = bulletTemplate<BulletXLine>("bolt_bullet");
    templ->GetComponent<BulletXLine>()->isF3DBeam = false;
    // The shooter stands behind the muzzle and the enemy ahead at 10, whose near face is at 9.
    avatar(kMe, {0, 0, -3});
    avatar(50, {0, 0, 10});
    auto* bullet = take<BulletXLine>(templ);
    RunTimeParticleData travel;
    travel.prefabName = "fx_bolt";
    travel.attachPoint = bullet->transform();
    bullet->particleGem->prt_flyIds = {travel};
    bullet->bulletId = "1001_1_2003";
    bullet->isPlayer = true;
    bullet->destroyTime = 1.0f;
    bullet->damageRate = 0.5f;
    bullet->Fire(kMe, {}, {0, 0, 1}, "2003", 0);
    frame();
    ASSERT_TRUE(bullet->lightingEx);
    // The raw pointer is kept because the bullet clears lightingEx at its impact, and the
    // component must still be asked afterwards whether it is enabled.
    F3DLightningEx* drawn = bullet->lightingEx.get();
    EXPECT_TRUE(drawn->enabled());
    run(0.2);
    EXPECT_NEAR(drawn->beamLength, 9.0f, 0.05f) << "stretched to the enemy, past the shooter behind";
    ASSERT_FALSE(hitReports().empty());
    EXPECT_EQ(hitReports()[0]->targetid(), std::vector<std::int64_t>{50});
    // Together with the 0.2 s before, this passes the bullet's destroyTime of 1 s, which brings on
    // the impact.
    run(1.0);
    EXPECT_FALSE(bullet->lightingEx);
    EXPECT_FALSE(drawn->enabled());
}

}  // namespace
}  // namespace game
