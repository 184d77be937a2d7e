#include "core/RenderUtil.h"

#include <string>
#include <vector>

#include "EngineWorld.h"

namespace game {
namespace {

class RenderUtilTest : public EngineWorld {
protected:
    void TearDown() override {
        RenderUtil::entityBecameVisible = nullptr;
        RenderUtil::entityBecameInvisible = nullptr;
        EngineWorld::TearDown();
    }
};

TEST_F(RenderUtilTest, RelaysVisibilityMessagesToItsEntity) {
    int storage = 0;  // stands for the entity: only its address is compared
    auto* tank = reinterpret_cast<Entity*>(&storage);
    std::vector<std::string> seen;
    RenderUtil::entityBecameVisible = [&](Entity& e) { seen.push_back(&e == tank ? "visible" : "other"); };
    RenderUtil::entityBecameInvisible = [&](Entity& e) {
        seen.push_back(&e == tank ? "invisible" : "other");
    };
    auto* go = world->createObject("Body");
    auto* relay = go->AddComponent<RenderUtil>();
    go->SendMessage("OnBecameVisible");  // nothing: no entity yet
    relay->curEntity = tank;
    go->SendMessage("OnBecameVisible");
    go->SendMessage("OnBecameInvisible");
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible"}));
}

}  // namespace
}  // namespace game
