#include "screens/battle_hud/EndOfBattleTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/battle_hud/BeKillWindow.h"

namespace game {

void registerEndOfBattleTypes(engine::TypeRegistry& types) {
    types.add<BeKillWindow>("BeKillWindow");
}

}  // namespace game
