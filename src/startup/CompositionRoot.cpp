#include "startup/CompositionRoot.h"

#include <fmt/format.h>

#include "base/Services.h"
#include "battle/flow/GameInfoRecord.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/cameras/CameraPatrol.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/TankFireControl.h"
#include "battle/tanks/TankRoomEntities.h"
#include "battle/tanks/TankServices.h"
#include "battle/tanks/entity/TankPlayerNet.h"
#include "battle/tanks/model/UiTankAssembly.h"
#include "core/ClientConfig.h"
#include "engine/Debug.h"
#include "engine/render/TopDownView.h"
#include "helpers/HelperFamilies.h"
#include "helpers/HelperScriptClasses.h"
#include "lua/LuaScriptMachine.h"
#include "net/AccountSession.h"
#include "net/GameNetworkService.h"
#include "net/LoginHost.h"
#include "net/PlayerModules.h"
#include "resources/AssetBundleService.h"
#include "resources/EffectsResourceService.h"
#include "screens/activity/EventScriptClasses.h"
#include "screens/battle_hud/BattleScriptClasses.h"
#include "screens/battle_hud/BuffSlot.h"
#include "screens/battle_hud/HudRoomBattle.h"
#include "services/ModuleServices.h"
#include "services/PlayerValuesService.h"
#include "services/TimeNoticeService.h"
#include "services/UiTankService.h"
#include "services/inventory/RoomInventoryService.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/ActiveServices.h"
#include "services/social/SocialScriptClasses.h"
#include "services/social/SocialServices.h"
#include "startup/AbsentServices.h"
#include "startup/ExpansionFiles.h"
#include "startup/GameFlowService.h"
#include "startup/GarageRoomScreens.h"
#include "startup/RoomFlowService.h"
#include "startup/SettingScriptClasses.h"
#include "startup/StartupBattleHudHost.h"
#include "startup/StartupFrameHost.h"
#include "startup/StartupLoaderHost.h"
#include "startup/StartupLoadingHost.h"
#include "startup/StartupLoginHost.h"
#include "startup/StartupLuaHelperHost.h"
#include "startup/StartupSettingsHost.h"
#include "startup/StartupUiHost.h"
#include "ui/UIManagerService.h"
#include "ui/UiScriptClasses.h"

namespace game {
namespace {

// The given implementation, else the made one (the client's own, or an absent stand-in).
template <class I, class Made>
void provideOr(Services& services, std::shared_ptr<I> given) {
    // The default is made only when `given` is empty, so a passed-in implementation never causes a
    // second object to be built. Made must have a default constructor and convert to I.
    services.provide<I>(given ? std::move(given) : std::make_shared<Made>());
}

}  // namespace

// `given` is taken by value so that its pointers can be moved into the container; a caller that
// passes a named struct keeps its own shares. A service with no field in SubsystemServices, such
// as GameFlow or LoaderHost, is provided unconditionally and cannot be replaced from outside.
void composeServices(Services& services, SubsystemServices given) {
    // core
    // Audio, effects and atlases answer their calls; the loader's calls are still absent.
    services.provide<ResourceService>(
        given.resources ? std::move(given.resources)
                        : std::make_shared<EffectsResourceService>(std::make_shared<AbsentResources>()));
    // resources
    services.provide<BundleService>(given.bundles ? std::move(given.bundles)
                                                  : std::make_shared<AssetBundleService>());
    provideOr<BattleService, TankBattleService>(services, std::move(given.battle));
    provideOr<CameraPatrolService, CameraPatrolStopper>(services, std::move(given.cameraPatrol));
    provideOr<ScriptMachine, LuaScriptMachine>(services, std::move(given.scripts));
    // ScriptClasses is a single service, so the seven providers are joined in one list. A new
    // family of script classes has to be added to this vector to be part of it.
    services.provide<ScriptClasses>(
        std::make_shared<ScriptClassList>(std::vector<std::shared_ptr<ScriptClasses>>{
            std::make_shared<UiScriptClasses>(), std::make_shared<TankScriptClasses>(),
            std::make_shared<SocialScriptClasses>(), std::make_shared<HelperScriptClasses>(),
            std::make_shared<SettingScriptClasses>(), std::make_shared<BattleScriptClasses>(),
            std::make_shared<EventScriptClasses>()}));
    provideOr<LocalRoomService, GameRoomModules>(services, std::move(given.localRoom));
    // data
    services.provide<UiService>(given.ui ? std::move(given.ui) : std::make_shared<UIManagerService>());
    services.provide<HelperService>(given.helpers ? std::move(given.helpers)
                                                  : std::make_shared<HelperFamilies>());
    services.provide<LuaHelperHost>(std::make_shared<StartupLuaHelperHost>());
    provideOr<ActivityService, ActiveActivityService>(services, std::move(given.activities));
    // platform
    services.provide<NetworkService>(given.network ? std::move(given.network)
                                                   : std::make_shared<GameNetworkService>());
    // net
    provideOr<SessionService, AccountSession>(services, std::move(given.session));
    // services
    services.provide<PlayerModulesFactory>(given.playerModules ? std::move(given.playerModules)
                                                               : std::make_shared<ModuleServicesFactory>());
    services.provide<LoginHost>(given.loginHost ? std::move(given.loginHost)
                                                : std::make_shared<StartupLoginHost>());
    // SocialPlatformService looks the player up on each call, so it can be provided here before
    // anyone has logged in. The same holds for the chat and social services of the rooms below.
    provideOr<SocialService, SocialPlatformService>(services, std::move(given.social));
    // With no advert service given, callers still get an object: its show and remove calls do
    // nothing and fullScreenAdAvailable() answers false.
    provideOr<AdService, AbsentAds>(services, std::move(given.ads));
    provideOr<TimeNoticeSource, TimeNoticeService>(services, std::move(given.timeNotices));
    provideOr<UiPlayerValues, PlayerValuesService>(services, std::move(given.playerValues));
    services.provide<UiTankSource>(std::make_shared<UiTankService>());
    services.provide<UiTankModel>(std::make_shared<UiTankAssembly>());
    // GameFlowService tests for the game manager and the start-up object at each call, so neither
    // has to exist yet.
    services.provide<GameFlow>(std::make_shared<GameFlowService>());
    // services: the room and team services and what they need of the subsystems above
    services.provide<RoomTeamFactory>(std::make_shared<RoomTeamMaker>());
    services.provide<RoomFlow>(std::make_shared<RoomFlowService>());
    provideOr<RoomInventory, RoomInventoryService>(services, std::move(given.roomInventory));
    provideOr<RoomChat, RoomChatService>(services, std::move(given.roomChat));
    provideOr<RoomSocial, RoomSocialService>(services, std::move(given.roomSocial));
    provideOr<RoomEntities, TankRoomEntities>(services, std::move(given.roomEntities));
    provideOr<RoomBattle, HudRoomBattle>(services, std::move(given.roomBattle));
    services.provide<RoomFireControl>(std::make_shared<TankFireControl>());
    services.provide<RoomCameraScope>(std::make_shared<FollowCameraScope>());
    services.provide<RoomBattleRecorder>(std::make_shared<GameInfoRecorder>());
    provideOr<RoomScreens, GarageRoomScreens>(services, std::move(given.roomScreens));
    // battle
    provideOr<BattleEntities, TankBattleEntities>(services, std::move(given.battleEntities));
    provideOr<BuffSlots, BuffSlotService>(services, std::move(given.buffSlots));
    // startup
    services.provide<LoaderHost>(std::make_shared<StartupLoaderHost>());
    services.provide<ExpansionFiles>(std::make_shared<DesktopExpansionFiles>());
    services.provide<UiHost>(std::make_shared<StartupUiHost>());
    services.provide<FrameHost>(std::make_shared<StartupFrameHost>());
    services.provide<LoadingHost>(std::make_shared<StartupLoadingHost>());
    services.provide<BattleHudHost>(std::make_shared<StartupBattleHudHost>());
    // One object stands behind both interfaces. Two make_shared calls would create two hosts, and
    // a change made through SettingsHost would not be seen through ControlSettings.
    const auto settings = std::make_shared<StartupSettingsHost>();
    services.provide<SettingsHost>(settings);
    services.provide<ControlSettings>(settings);

    // Asked after the last provide, so the report covers the whole container. The list needs a
    // name of its own because fmt::join only refers to the range and does not copy it.
    const auto absent = services.absentNames();
    // Both branches must have the type std::string, hence the explicit construction. Two absent
    // names A and B give "services absent: A, B".
    engine::Debug::Log(absent.empty() ? std::string("services absent: none")
                                      : fmt::format("services absent: {}", fmt::join(absent, ", ")));
}

void bindBattleHandlers(GameNet& net) {
    // The binding is made from the start-up layer, which may know both sides, so the network layer
    // needs no dependency on the battle.
    TankPlayerNet::bind(net);
}

void styleTopDownView(engine::TopDownView& view) {
    // Colour components run from 0 to 1, so this is a near-black, opaque outline shared by the
    // styles below.
    const glm::vec4 dark{0.1f, 0.1f, 0.1f, 1.0f};
    // Applies to layers that get no style of their own below.
    view.setDefaultStyle({.fill = {0.45f, 0.45f, 0.48f, 1.0f}, .outline = dark});  // walls and props
    // Fields left out of the braces keep the defaults of TopDownStyle; the ground therefore sets
    // no outline here.
    view.setStyle(ClientConfig::LAYER_GROUND, {.fill = {0.76f, 0.70f, 0.50f, 1.0f}, .floor = true});
    // Tanks show their models too: chassis, turret and paint (the interface's tank model is on the
    // avatar layer as well).
    view.setStyle(ClientConfig::LAYER_PLAYER,
                  {.fill = {0.20f, 0.75f, 0.30f, 1.0f}, .outline = dark, .facing = true, .models = true});
    // One constant serves the avatar and AI layers, so both kinds of tank look the same: red,
    // against the green of the player's own tank.
    const engine::TopDownStyle tank{
        .fill = {0.85f, 0.25f, 0.20f, 1.0f}, .outline = dark, .facing = true, .models = true};
    view.setStyle(ClientConfig::LAYER_AVATAR, tank);
    view.setStyle(ClientConfig::LAYER_AIPLAYER, tank);
    view.setStyle(ClientConfig::LAYER_BUILDING, {.fill = {0.55f, 0.40f, 0.30f, 1.0f}, .outline = dark});
    // Bullets are drawn as yellow dots, with neither outline nor facing set.
    view.setStyle(ClientConfig::LAYER_IGNORE_RAYCAST, {.fill = {1.0f, 0.85f, 0.20f, 1.0f}, .dot = true});
}

}  // namespace game
