#pragma once
#include "core/BattleService.h"
#include "lua/ScriptClasses.h"

namespace game {

// The entity registry and the entities' visibility for the layers below the battle.
class TankBattleService final : public BattleService {
public:
    void releaseEntities() override;
    void entityBecameVisible(Entity& entity) override;
    void entityBecameInvisible(Entity& entity) override;
    void garageTryAllEquip(const std::string& chassis, const std::string& turret,
                           const std::optional<std::string>& coating) override;
    TryOn garageTryOn() const override;
};

// The tanks' classes that scripts reach.
class TankScriptClasses final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override;
};

}  // namespace game
