/*
 * Adds the window and row classes of the killed, pause and reward screens to the type registry,
 * each under a text equal to its class name.
 */
#include "screens/battle_hud/EndOfBattleTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/battle_hud/AddResultRewardItem.h"
#include "screens/battle_hud/BeKillWindow.h"
#include "screens/battle_hud/PauseWindow.h"
#include "screens/battle_hud/RewardCardItem.h"
#include "screens/battle_hud/ShowRewardAddCountWindow.h"
#include "screens/battle_hud/WinRewardWindow.h"

namespace game {

void registerEndOfBattleTypes(engine::TypeRegistry& types) {
    types.add<BeKillWindow>("BeKillWindow");
    types.add<PauseWindow>("PauseWindow");
    types.add<ShowRewardAddCountWindow>("ShowRewardAddCountWindow");
    types.add<AddResultRewardItem>("AddResultRewardItem");
    types.add<WinRewardWindow>("WinRewardWindow");
    types.add<RewardCardItem>("RewardCardItem");
    // No include above is named after DpsItem; its declaration comes in through one of the others.
    types.add<DpsItem>("DpsItem");
}

}  // namespace game
