#include "core/RenderUtil.h"

#include <string>
#include <vector>

#include "EngineWorld.h"

namespace game {
namespace {

using RenderUtilTest = EngineWorld;

TEST_F(RenderUtilTest, RelaysVisibilityMessagesToItsEntity) {
    int storage = 0;  // stands for the entity: only its address is compared
    auto* tank = reinterpret_cast<Entity*>(&storage);
    auto& battle = fake<BattleService, fakes::Battle>();
    auto* go = world->createObject("Body");
    auto* relay = go->AddComponent<RenderUtil>();
    go->SendMessage("OnBecameVisible");  // nothing: no entity yet
    relay->curEntity = tank;
    go->SendMessage("OnBecameVisible");
    go->SendMessage("OnBecameInvisible");
    EXPECT_EQ(battle.visible, (std::vector<Entity*>{tank}));
    EXPECT_EQ(battle.invisible, (std::vector<Entity*>{tank}));
}

}  // namespace
}  // namespace game
