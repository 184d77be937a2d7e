/*
 * Fills the engine's type registry with the client's component types, so that scene data can name
 * them. registerComponentTypes calls one function for each group of types and ends with
 * registerStartupTypes, which adds two types itself and hands the same registry on to the engine
 * and the game UI. Nothing is kept here; the result is in the registry that the caller passes.
 */
#include "startup/ComponentTypes.h"

#include "battle/flow/BattleFlowTypes.h"
#include "battle/tanks/TankTypes.h"
#include "battle/tanks/chassis/ChassisTypes.h"
#include "core/CoreTypes.h"
#include "engine/HostTypes.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "helpers/EquipNotice.h"
#include "lua/LuaTypes.h"
#include "platform/PlatformTypes.h"
#include "resources/ResourceTypes.h"
#include "screens/accessory_device/AccessoryTypes.h"
#include "screens/accessory_device/DeviceTypes.h"
#include "screens/activity/EventScreenTypes.h"
#include "screens/activity/SignInTypes.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "screens/chat/ChatTypes.h"
#include "screens/friends/FriendTypes.h"
#include "screens/garage/GarageTypes.h"
#include "screens/legion/LegionTypes.h"
#include "screens/mail/MailTypes.h"
#include "screens/profile/ProfileTypes.h"
#include "screens/results/ResultTypes.h"
#include "screens/shop/ShopTypes.h"
#include "screens/startup_login/QuestScreenTypes.h"
#include "screens/startup_login/StartupLoginTypes.h"
#include "screens/team_match/FightQuestTypes.h"
#include "screens/team_match/TeamMatchTypes.h"
#include "screens/upgrade_driver/DriverTypes.h"
#include "screens/upgrade_driver/PartUpgradeTypes.h"
#include "startup/GameManager.h"
#include "startup/InitGame.h"
#include "ui/GameUiTypes.h"

namespace game {

void registerStartupTypes(engine::TypeRegistry& types) {
    // The string is the name under which the type is found, independent of the C++ class name.
    // Renaming the class is harmless to scene data, while changing the string breaks data that
    // uses it.
    types.add<InitGame>("InitGame");
    types.add<GameManager>("GameManager");
    // registerComponentTypes reaches this call and the next two only through this function.
    engine::registerHostTypes(types);
    engine::ui::registerTypes(types);
    registerGameUiTypes(types);
}

void registerComponentTypes(engine::TypeRegistry& types) {
    // The calls are written out, not left to static initialisers, so their order is fixed. A new
    // group of component types stays unknown to the registry until its function is called here.
    registerCoreTypes(types);
    registerPlatformTypes(types);
    registerResourceTypes(types);
    registerLuaTypes(types);
    registerHelperTypes(types);
    registerBattleFlowTypes(types);
    registerTankTypes(types);
    registerChassisTypes(types);
    registerGarageTypes(types);
    registerResultTypes(types);
    registerEndOfBattleTypes(types);
    registerQuestScreenTypes(types);
    registerFightQuestTypes(types);
    registerBattleHudTypes(types);
    registerTeamMatchTypes(types);
    registerStartupLoginTypes(types);
    registerFriendTypes(types);
    registerMailTypes(types);
    registerChatTypes(types);
    registerProfileTypes(types);
    registerShopTypes(types);
    registerLegionTypes(types);
    registerPartUpgradeTypes(types);
    registerDriverTypes(types);
    registerSignInTypes(types);
    registerAccessoryTypes(types);
    registerEventScreenTypes(types);
    registerDeviceTypes(types);
    registerStartupTypes(types);
}

}  // namespace game
