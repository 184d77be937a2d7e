#include "battle/flow/ai/AreaViewHelper.h"
#include "battle_minimap/MinimapWorld.h"
#include "engine/render/Material.h"

namespace game {
namespace {

using MiniMapShadowTest = MinimapWorld;

std::vector<glm::vec4> points(MiniMapShadow* fog) {
    return fog->getMaterial()->GetVectorArray(MiniMapShadow::kPointsProperty);
}

TEST_F(MiniMapShadowTest, TheFriendlyTanksViewCirclesReachTheMaterialPaddedToEight) {
    tankAt(kMe, 1, {25, 0, -50}, 80, true);  // the own marker follows once the turret is built
    tankAt(kEnemy, 2, {0, 0, 0}, 100);
    run(0.1);
    MiniMap* map = makeMap();
    map->msgMiniCreate(dynamic_cast<Avatar*>(EntityManager::instance()->getEntity(kEnemy)));
    EXPECT_EQ(shadow->shadowImg->material(), shadow->getMaterial()) << "the fog image draws with it";
    AreaViewHelper::UpdatePlayerView();
    run(0.1);
    // Only the own tank is friendly: (x / 100, z / 100, view x ratio / side) of it, then empty circles.
    std::vector<glm::vec4> want(8, glm::vec4(0));
    want[0] = {0.25f, -0.5f, 0.8f, 0};
    const auto got = points(shadow);
    ASSERT_EQ(got.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(glm::distance(got[i], want[i]), 0, 1e-4) << i;

    PlayerAvatar::current()->isDead = true;  // no friendly tank left in view
    run(0.1);
    EXPECT_EQ(points(shadow), std::vector<glm::vec4>(8, glm::vec4(0)));
}

TEST_F(MiniMapShadowTest, EveryPushedCircleIsHandedOverAndDoTestClosesWhatTheListHolds) {
    auto* go = world->createObject("Fog");
    auto* fog = go->AddComponent<MiniMapShadow>();
    fog->getMaterial();
    fog->PushBegin();
    for (int i = 0; i < 10; ++i) fog->PushView({0.1f * i, 0, 0.05f, 0});
    fog->PushEnd();
    frame();
    EXPECT_EQ(points(fog).size(), 10u) << "nothing cut";

    fog->PushBegin();
    fog->PushView({0.5f, 0.5f, 0.1f, 0});
    fog->doTest = true;
    frame();  // closes the list
    frame();  // hands it over
    const auto got = points(fog);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], glm::vec4(0.5f, 0.5f, 0.1f, 0));
    EXPECT_EQ(got[7], glm::vec4(0));
    EXPECT_FALSE(fog->doTest);
}

}  // namespace
}  // namespace game
