#pragma once
#include <memory>

namespace engine {
class TopDownView;
}

namespace game {

class Services;
class NetworkService;
class SessionService;
class SocialService;
class AdService;
class ActivityService;
class HelperService;
class UiService;
class ResourceService;
class BundleService;
class BattleService;
class CameraPatrolService;
class ScriptMachine;
class LocalRoomService;
class BattleEntities;
class BuffSlots;
class PlayerModulesFactory;
class LoginHost;
class RoomInventory;
class RoomChat;
class RoomSocial;
class RoomEntities;
class RoomBattle;
class RoomScreens;
class TimeNoticeSource;
class UiPlayerValues;
class GameNet;

// Implementations of the subsystems that are not part of the client yet (tests stand fakes in for
// them); each one left empty is filled by its absent stand-in.
struct SubsystemServices {
    std::shared_ptr<NetworkService> network;
    std::shared_ptr<SessionService> session;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<AdService> ads;
    std::shared_ptr<ActivityService> activities;
    std::shared_ptr<HelperService> helpers;
    std::shared_ptr<UiService> ui;
    std::shared_ptr<ResourceService> resources;
    std::shared_ptr<BundleService> bundles;  // the bundle manager when not given
    std::shared_ptr<BattleService> battle;   // the tanks' own when not given
    std::shared_ptr<CameraPatrolService> cameraPatrol;
    std::shared_ptr<ScriptMachine> scripts;
    std::shared_ptr<LocalRoomService> localRoom;
    // The module services of each Player (the services layer); the login's host (tests).
    std::shared_ptr<PlayerModulesFactory> playerModules;
    std::shared_ptr<LoginHost> loginHost;
    // What the room and team services need of the inventory, chat, social, battle and screens.
    std::shared_ptr<RoomInventory> roomInventory;
    std::shared_ptr<RoomChat> roomChat;
    std::shared_ptr<RoomSocial> roomSocial;
    std::shared_ptr<RoomEntities> roomEntities;
    std::shared_ptr<RoomBattle> roomBattle;
    std::shared_ptr<RoomScreens> roomScreens;
    // What the UI's timed notices and top bar read of the module services (the services' own views
    // when not given).
    std::shared_ptr<TimeNoticeSource> timeNotices;
    std::shared_ptr<UiPlayerValues> playerValues;
    // What the battle flow needs of the battle entities.
    std::shared_ptr<BattleEntities> battleEntities;
    // What the tanks need of the battle screen.
    std::shared_ptr<BuffSlots> buffSlots;
};

// The composition root: fills the engine's services, lowest layer first, and logs in one line which of
// them are absent.
void composeServices(Services& services, SubsystemServices given = {});

// The battle's handlers in the network layer's dispatch table (the network sits below the battle):
// the room server's corrections of the player's tank's moves (2003).
void bindBattleHandlers(GameNet& net);

// The battle's layers as the top-down view draws them: floor, walls, own tank, tanks, buildings, bullets.
void styleTopDownView(engine::TopDownView& view);

}  // namespace game
