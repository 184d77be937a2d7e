/*
 * Sends a beam along z at three boxes and checks that it skips the masked layer and the rejected
 * wall, keeps the enemy's hit and reports it to its parent until disabled. The report arrives
 * through a method that BeamOwner registers by name in describe.
 */
#include "engine/effects/StraightBeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Hears the beam's hits on the beam's parent.
class BeamOwner : public engine::Component {
public:
    std::vector<std::string> struck;
    void xHitTarget(engine::Ref<engine::Object> collider) {
        if (auto* c = dynamic_cast<engine::Collider*>(collider.get()))
            struck.push_back(c->gameObject()->name());
    }
    static void describe(engine::TypeBuilder<BeamOwner>& t) {
        t.method("xHitTarget", &BeamOwner::xHitTarget);
    }
};

class StraightBeamTest : public EngineTest {
protected:
    // Each box is a unit cube centred at z, so its near face lies at z - 0.5: the enemy at 8 is
    // hit at 7.5.
    void box(const char* name, float z, int layer) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->setPosition({0, 0, z});
        go->setLayer(layer);
        go->AddComponent<engine::BoxCollider>()->setSize({1, 1, 1});
    }
};

TEST_F(StraightBeamTest, TheNearestAcceptedHitThroughTheMaskIsKeptAndReportedUntilTheBeamIsOff) {
    box("shooter", 2, 9);
    box("wall", 5, 0);
    box("enemy", 8, 14);
    auto* owner = engine::GameObject::Create("bullet")->AddComponent<BeamOwner>();
    auto* beamObject = engine::GameObject::Create("beam");
    beamObject->transform()->SetParent(owner->transform(), false);
    auto* beam = beamObject->AddComponent<engine::StraightBeam>();
    // Clears bit 9 alone, so the shooter's layer is ignored and the other layers can still be hit.
    beam->layerMask = ~(1 << 9);
    beam->SetCheckHitCallback([](engine::Transform*, const engine::RaycastHit& hit) {
        return hit.collider->gameObject()->name() != "wall";
    });
    frame();
    frame();
    ASSERT_TRUE(beam->currentHit());
    EXPECT_EQ(beam->currentHit()->collider->gameObject()->name(), "enemy");
    EXPECT_NEAR(beam->currentHit()->point.z, 7.5f, 1e-3f);
    ASSERT_FALSE(owner->struck.empty());
    EXPECT_EQ(owner->struck.back(), "enemy");

    beam->setEnabled(false);
    // Counted after disabling, so a report made during the next frame would show as a larger size.
    const auto heard = owner->struck.size();
    frame();
    EXPECT_FALSE(beam->currentHit());
    EXPECT_EQ(owner->struck.size(), heard);
}

}  // namespace
