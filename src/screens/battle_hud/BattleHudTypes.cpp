#include "screens/battle_hud/BattleHudTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/battle_hud/BuffInforWindow.h"
#include "screens/battle_hud/BuffSlot.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/NoticeCache.h"
#include "screens/battle_hud/PVPKillMsgGroup.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/PvpMessageItem.h"
#include "screens/battle_hud/UIJoystick.h"

namespace game {

void registerBattleHudTypes(engine::TypeRegistry& types) {
    types.add<UIJoystick>("UIJoystick");
    types.add<BuffSlot>("BuffSlot");
    types.add<BuffInforWindow>("BuffInforWindow");
    types.add<NoticeCache>("NoticeCache");
    types.add<MessageNotice>("MessageNotice");
    types.add<PVPKillMsgGroup>("PVPKillMsgGroup");
    types.add<PVPPanelItem>("PVPPanelItem");
    types.add<PvpMessageItem>("PvpMessageItem");
}

}  // namespace game
