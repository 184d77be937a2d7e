#pragma once
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "ui/UiWorld.h"

// The UI world with the battle screen's types, the sample game data and an object pool.
class HudWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        game::registerBattleHudTypes(engine::TypeRegistry::global());
        game::DataAccessor::instance().loadDataText(readSampleData());
        world->createObject("Pool")->AddComponent<game::ObjectCachePool>();
    }
    void TearDown() override {
        game::Messenger::Cleanup();
        UiWorld::TearDown();
    }
};
