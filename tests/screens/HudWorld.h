#pragma once
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "ui/UiWorld.h"

// The UI world with the battle screen's types and an object pool.
class HudWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        game::registerBattleHudTypes(engine::TypeRegistry::global());
        world->createObject("Pool")->AddComponent<game::ObjectCachePool>();
    }
    void TearDown() override {
        game::Messenger::Cleanup();
        UiWorld::TearDown();
    }
};
