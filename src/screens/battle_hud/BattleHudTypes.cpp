/*
 * Connects the battle screen's widget classes to the string names by which a type registry knows
 * them. It holds no state of its own; the one function passes the classes to the registry it is
 * given, and the includes above supply the full class definitions that the template calls need.
 */
#include "screens/battle_hud/BattleHudTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/battle_hud/BattleCaptureMod.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelDrag.h"
#include "screens/battle_hud/BuffInforWindow.h"
#include "screens/battle_hud/BuffSlot.h"
#include "screens/battle_hud/DamageDirHelper.h"
#include "screens/battle_hud/DamagePop.h"
#include "screens/battle_hud/DestroyTurImg.h"
#include "screens/battle_hud/KillPopMsg.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/NoticeCache.h"
#include "screens/battle_hud/PVPKillMsgGroup.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/PvpMessageItem.h"
#include "screens/battle_hud/TextPlate.h"
#include "screens/battle_hud/UIJoystick.h"
#include "screens/battle_hud/UILock.h"
#include "screens/battle_hud/UIScreenFollow3D.h"
#include "screens/battle_hud/UserPortrait.h"

namespace game {

// The strings are spelled like the classes, but they are separate keys: templates refer to them,
// so renaming a class must leave its string alone. A new widget needs both its include and a line
// here before a template can name it.
void registerBattleHudTypes(engine::TypeRegistry& types) {
    types.add<UIJoystick>("UIJoystick");
    types.add<UILock>("UILock");
    types.add<BattleCaptureMod>("BattleCaptureMod");
    types.add<UIScreenFollow3D>("UIScreenFollow3D");
    types.add<UserPortrait>("UserPortrait");
    types.add<DamagePop>("DamagePop");
    types.add<KillPopMsg>("KillPopMsg");
    types.add<DamageDirHelper>("DamageDirHelper");
    types.add<BuffSlot>("BuffSlot");
    types.add<BuffInforWindow>("BuffInforWindow");
    types.add<BattlePVPPanel>("BattlePVPPanel");
    types.add<BattlePanelDrag>("BattlePanelDrag");
    types.add<NoticeCache>("NoticeCache");
    types.add<MessageNotice>("MessageNotice");
    types.add<PVPKillMsgGroup>("PVPKillMsgGroup");
    types.add<PVPPanelItem>("PVPPanelItem");
    types.add<PvpMessageItem>("PvpMessageItem");
    types.add<DestroyTurImg>("DestroyTurImg");
    types.add<TextPlate>("TextPlate");
}

}  // namespace game
