#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "LookAccessories.h"
#include "LookNetwork.h"
#include "LookScenes.h"
#include "LookWorld.h"
#include "RoomSchedule.h"
#include "SocialSeeds.h"
#include "SocialServer.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataItem.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "helpers/HelperStanding.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/PanelManager.h"
#include "net/Player.h"
#include "play/PlayLook.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "protocol/legion/legion_records.h"
#include "protocol/room/room_type_list.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "screens/chat/ChatItem.h"
#include "screens/friends/FriendItem.h"
#include "screens/friends/FriendWindow.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/startup_login/TutorialWindow.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialCaster.h"
#include "startup/ComponentTypes.h"
#include "support/OpenedWindows.h"
#include "support/TempDir.h"
#include "ui/IPanelItem.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/Window.h"
#include "ui/WindowParams.h"
#include "ui/look/LookCheck.h"
#include "ui/look/LookExceptions.h"

// Every window template drawn with a garage's data and looked at as a player does, one test per window
// or scene (Windows/LookSceneTest.LooksRightToAPlayer/<name>).
//   LOOK_WINDOWS=GaragePanel,ShopPanel   only these windows (and their scenes)
//   LOOK_REPORT=FILE                     also appends the report (every finding, accepted or not) there
//   LOOK_DUMP=1                          also prints every element a window draws, with its place
//   LOOK_SHOTS=DIR                       also writes each window's picture as DIR/<test name>.png
namespace game {
namespace {

const std::string kLookSample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
const std::string kExceptionFile = std::string(GAME_SOURCE_DIR) + "/tests/look/look-exceptions.txt";

// The words the code, the data, the scripts and the play files write in quotes: the names they open
// windows by, whatever the call ("UIMShowLoading", a name kept in a field), and the paths of the templates
// they load as panes.
const std::set<std::string>& quotedNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        for (const auto& [folder, kinds] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"src", {".cpp", ".h"}},
                 {"assets/sample/lua", {".lua.bytes"}},
                 {"assets/sample/data", {"data.json"}},
                 {"assets/sample/play", {".json"}}})
            for (const auto& file : source_sweep::filesUnder(folder, kinds)) {
                const std::string& t = file.text;
                for (auto open = t.find('"'); open != std::string::npos; open = t.find('"', open + 1)) {
                    const auto close = t.find('"', open + 1);
                    if (close == std::string::npos) break;
                    if (close - open > 1 && close - open < 80)
                        out.insert(t.substr(open + 1, close - open - 1));
                    open = close;
                }
            }
        return out;
    }();
    return names;
}

// Whether the root of the template `name` holds a component of type T (a window of the game, a list's piece).
template <class T>
bool rootIs(const std::string& name) {
    std::ifstream in(kLookSample + "/Prefab/UI/Panel/" + name + ".json");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const auto doc = boost::json::parse(text);
    const auto* components = doc.as_object().if_contains("components");
    if (!components) return false;
    for (const auto& c : components->as_array()) {
        const auto* info = engine::TypeRegistry::global().find(std::string(c.at("type").as_string()));
        if (!info || !info->create) continue;
        try {
            if (dynamic_cast<T*>(info->create().get())) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

// The templates that open as windows and panels of their own: each that the code, a data row, a script
// or a play file opens, every "...Window" or "...Panel", and every template whose root is a window that
// something names, whatever its name ends in. Rows ("...Item"), panes ("...Part") and the other pieces
// are made by the windows that hold them and filled from their data there: drawn alone, they show the
// template's placeholders, which no player sees. They are judged inside those windows, as are the panes a
// window loads by their path (the sign-in hub's tabs).
bool isWindow(const std::string& name) {
    static const std::set<std::string> opened = test::openedTemplates(kLookSample);
    static const bool registered = (registerComponentTypes(engine::TypeRegistry::global()), true);
    // A list's pop-over named as a window (a friend row's bubble of functions) is a piece of the row that
    // shows it, judged in that window's scene (FriendWindow+pop-up).
    const bool namedAsWindow = name.ends_with("Window") || name.ends_with("Panel");
    if (namedAsWindow && registered && rootIs<IPanelItem>(name) && !rootIs<Window>(name)) return false;
    if (namedAsWindow || opened.contains(name)) return true;
    return registered && quotedNames().contains(name) && !quotedNames().contains("Prefab/UI/Panel/" + name) &&
           rootIs<Window>(name);
}

// One look: a window opened as a player finds it. `open` opens it and brings it to the state looked at;
// without one the window opens by name without parameters, as a button without parameters opens it.
struct Scene {
    std::string name;    // as the report and the exception file name it
    std::string window;  // the window looked at
    std::function<void(const std::function<void()>& frames)> open;  // `frames` runs the screen a while
    int legionJob = ClientConfig::LEGION_JOB_PEOPLE;                // the player's place in a legion
    bool questsPlayed = false;                                      // quests with the progress of battles
    // When the window has settled beyond what the screen shows changing: its routine has run (a record
    // page whose steps wait between them shows its exits last).
    std::function<bool(const engine::GameObject& window)> settled = {};
    bool garage = false;  // the garage level stands behind the window, as behind every garage window
    // Why no player reaches the window or state the scene is named for: such a scene says so and is not
    // swept.
    std::string unreached = {};
};

// The windows that stand over the garage with a view of its tank (their middle is clear, or a model view).
const std::set<std::string> kOverTheGarage{"GaragePanel", "DeviceWindow", "DeviceWindowOther",
                                           "VisitMaxWindow"};

WindowParams stringParams(std::initializer_list<std::pair<const char*, const char*>> list) {
    WindowParams params;
    for (const auto& [k, v] : list) params.emplace(k, std::string(v));
    return params;
}

void openWith(const std::string& name, const WindowParams& params) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow(name, &params, request);
}

// The Refit button of the equipment (through the scripts' window manager): the tabbed tank window on the
// tank being tried, on its tab `tab`. The equipment window has chosen the worn gun, as it does on opening.
void openRefit(const char* tab) {
    Player* player = Player::current();
    if (player && !player->curtryequipno())
        if (const auto worn = EquipCaster::eqcGetCurTankEquips(true); worn && worn->size() > 1 && (*worn)[1])
            player->setCurtryequipno((*worn)[1]->equipno());
    openWith("DeviceWindowOther", {{"IsItem", std::string("true")},
                                   {"ItemNo", player ? player->curtryequipno().value_or("") : std::string()},
                                   {"Type", std::string(tab)}});
}

void openDevicesFromTheGarage() {
    openWith("DeviceWindow",
             {{"IsItem", false}, {"ItemNo", std::string("itm_type_pd_turret")}, {"showTurState", false}});
}

// A piece as the server's records give it: worn or not, held until the server's second `lefttime` (-1: for
// good).
void holdEquip(const std::string& no, bool worn, int lefttime) {
    auto held = std::make_shared<protocol::Equip>();
    held->set_id("look-" + no);
    held->set_equipno(no);
    held->set_star(1);
    held->set_used(worn ? 1 : 0);
    held->set_lefttime(lefttime);
    ModuleServices::current()->eqcHandle.eqcUpdate({held});
}

int serverSecondsFromNow(int seconds) {
    return static_cast<int>(Player::current()->plyGetCurSeverTime() / 1000) + seconds;
}

// A super weapon bought for a day, not worn.
void holdSuperWeaponForADay() {
    holdEquip("2600", false, serverSecondsFromNow(86400));
}

// The fight button's check of the worn pieces with a super weapon worn whose hire runs out in `left`
// seconds (or ran out, below 0): the notice of pieces running out, on the window layer with its zoom.
void openRunningOut(int left) {
    holdEquip("2600", true, serverSecondsFromNow(left));
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = true;
    UIManager::UIMShowWindow("EquipOverTimeWindow", nullptr, request);
}

// The first battle's welcome dialogue as the novice tasks open it: tutorial 1 from its first page, two
// pages more to follow, over its mask; each further page is numbered from the shared page counter.
void openTutorialDialogue() {
    TurManger::instance().modelID = 2;
    const WindowParams params{
        {"TutorialID", 1},  {"contentkey_pos", 1}, {"communication", true},
        {"showMask", true}, {"count", 2},          {"cb", std::function<void()>([] {})}};
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = true;
    request.isTur = true;
    UIManager::UIMShowWindow("TutorialWindow", &params, request);
}

// Experience cards of each kind, as an account's saved inventory holds them (a new player has none), and
// the level-up window's button that chooses among them for the player's first driver.
void chooseExperienceCards() {
    auto* services = ModuleServices::current();
    if (!services) return;
    std::vector<std::shared_ptr<protocol::Item>> cards;
    for (int no = 4300; no <= 4303; ++no) {
        auto card = std::make_shared<protocol::Item>();
        card->set_id("look-" + std::to_string(no));
        card->set_itemno(std::to_string(no));
        card->set_total(no - 4297);
        card->set_lv(1);
        cards.push_back(card);
    }
    services->itmHandle.itmUpdate(cards);
    const auto drivers = services->drcHandle.drcGetDrivers();
    openWith("DriverChoseExpMaxWindow",
             {{"CurDriver", drivers.empty() ? std::shared_ptr<protocol::Driver>() : drivers.front()}});
}

// A seed player's profile as the dev server's watch answer gives it (the level-30 seed with a driver in
// each of its four slots), then the visit window `name` that a profile button opens on it.
void visitSeed(const std::string& name, const std::function<void()>& frames) {
    const auto& seed = devserver::kSocialSeeds[3];
    protocol::WatchUserResponse reply;
    auto base = std::make_shared<protocol::ResponseBase>();
    base->set_act(protocol::Commands::MSG_WATCH_USER);
    base->set_code(1);
    base->set_time(1767225600123);
    reply.set_responseBase(base);
    auto data = std::make_shared<protocol::WatchUserResponse::Data>();
    // The seed's public record as the dev server answers it, in the grade its score reaches.
    auto user = devserver::SocialServer::publicUser(*devserver::seedUser(seed));
    user->set_termlv(7);
    user->set_maxtermlv(7);
    data->set_user(user);
    // The legion it stands in, and its place there.
    for (const auto& [id, legion] : devserver::seedLegions(static_cast<std::int32_t>(look_scenes::kSeedTime)))
        for (const auto& member : legion->member())
            if (member->id() == seed.id) {
                data->set_legion(legion);
                auto place = std::make_shared<protocol::Ulegion>();
                place->set_id(seed.id);
                place->set_legionid(legion->id());
                place->set_job(member->job());
                data->set_ulegion(place);
            }
    for (int slot = 1; slot <= 4; ++slot) {
        auto driver = std::make_shared<protocol::Driver>();
        driver->set_id(std::to_string(seed.id) + "-" + std::to_string(5000 + slot));
        driver->set_guid(seed.id);
        driver->set_driverno(std::to_string(5000 + slot));
        driver->set_lv(4);
        driver->set_used(slot);
        driver->set_lefttime(-1);
        data->driver().push_back(driver);
    }
    data->set_equipnum(3);
    data->set_totalfight(1080);
    reply.set_data(data);
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    SocialCaster::sevWatchUserResponse(Bytes(body.begin(), body.end()));
    frames();
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow(name, nullptr, request);
}

// The dev server's answer to the room-type list: the sample's timed rooms in their windows of the day.
void answerRoomTypes() {
    RoomTeam* team = RoomTeam::of(Player::current());
    if (!team) return;
    const devserver::RoomSchedule schedule(kLookSample + "/data/data.json",
                                           [] { return look_scenes::kSeedTime * 1000; });
    protocol::RoomTypeListResponse reply;
    reply.set_responseBase(look_scenes::answered(protocol::Commands::MSG_ROOM_TYPE_LIST));
    reply.set_data(std::make_shared<protocol::RoomTypeListResponse::Data>());
    for (const auto& window : schedule.today()) {
        auto type = std::make_shared<protocol::RoomType>();
        type->set_id(window.id);
        type->set_start(window.start);
        type->set_end(window.end);
        reply.data()->roomtype().push_back(type);
    }
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    team->room.sevRoomTypeListResponse(Bytes(body.begin(), body.end()));
}

// The world chat with a screenful of other players' lines, the menu of its highest or lowest line open.
void openChatMenu(const std::function<void()>& frames, bool highest) {
    auto* services = ModuleServices::current();
    if (!services) return;
    for (int i = 0; i < 8; ++i) {
        auto line = std::make_shared<protocol::Chat>();
        line->set_guid(4201 + i);
        line->set_name("Pilot" + std::to_string(i + 1));
        line->set_message("Line " + std::to_string(i + 1) + ": who is up for a team battle?");
        line->set_type(100);
        services->chatHandle.UpdateChatData(line);
    }
    openWith("ChatWindow", {{"type", 100}});
    frames();
    auto* go = UIManager::UIMGetOpened("ChatWindow");
    if (!go) return;
    // The lines a player sees: those in the list's viewport.
    auto* viewport =
        dynamic_cast<engine::ui::RectTransform*>(go->transform()->Find("Layout1/Scroll/Viewport"));
    if (!viewport) return;
    auto rows = go->GetComponentsInChildren<ChatItem>();
    std::erase_if(rows, [shown = viewport->screenRect()](ChatItem* row) {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(row->transform());
        return !rect || !row->gameObject()->activeInHierarchy() ||
               !shown.contains(rect->screenRect().center());
    });
    if (rows.empty()) return;
    const auto byHeight = [](ChatItem* a, ChatItem* b) {
        return a->transform()->position().y < b->transform()->position().y;
    };
    ChatItem* row = highest ? *std::max_element(rows.begin(), rows.end(), byHeight)
                            : *std::min_element(rows.begin(), rows.end(), byHeight);
    row->TriggerTranslate();
    frames();
}

// The sample scripts over the sample data, which reckon many windows' figures (the part upgrades'
// properties, the attack rating, the shop's offers); the scene's test stops them again (stopScripts).
std::optional<std::string> scriptsSavedAssets;

void startScripts() {
    scriptsSavedAssets = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(kLookSample);
    auto* lua = engine::GameObject::Create("LuaGameManager")->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    ManagerRegistry::Add(std::string(PanelManager::kName), lua->gameObject()->AddComponent<PanelManager>());
    lua->startWithAssetBundles("{}");
    lua->CallFunctionP("DataAccessor.ParserData", readSampleData());
}

void stopScripts() {
    if (!scriptsSavedAssets) return;
    ManagerRegistry::Remove(LuaManager::kName);
    ManagerRegistry::Remove(PanelManager::kName);
    engine::Application::setStreamingAssetsPath(*scriptsSavedAssets);
    scriptsSavedAssets.reset();
}

// The scripts, told of the player's activities as the enter-game answer tells them (the shop's offers and
// the figures of equipment are theirs to reckon). They run beside every window, as in the game.
void startScriptsWithActivities() {
    if (scriptsSavedAssets) return;
    startScripts();
    auto* services = ModuleServices::current();
    if (!services || !LookWorld::enterData) return;
    services->activeHandle.onInitActive(LookWorld::enterData->activecfgs());
    services->activeHandle.onUpdateActive(LookWorld::enterData->active());
}

// gtest prints a scene by its name.
void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

// Windows opened as their openers open them, and the states of windows a press brings about, that the
// players' screenshots showed flawed. A scene named as its window replaces the plain opening.
std::vector<Scene> scenes() {
    std::vector<Scene> list{
        // As the garage's Equipment button opens it.
        {"DeviceWindow+from the garage", "DeviceWindow", [](const auto&) { openDevicesFromTheGarage(); }},
        // The equipment's Refit button: the tank's parts, ammunition and super weapons.
        {"DeviceWindowOther+refit", "DeviceWindowOther", [](const auto&) { openRefit("accessory"); }},
        {"DeviceWindowOther+level up", "DeviceWindowOther", [](const auto&) { openRefit("lvup"); }},
        // The coatings of the player's tank, its own worn and a second one held.
        {"DeviceWindowOther+coatings", "DeviceWindowOther",
         [](const auto&) {
             // A second coating of the tank held for good, not worn (a new player wears the first).
             holdEquip("3002", false, -1);
             openRefit("coating");
         }},
        // An item of the bag, as the bag's rows open it (a buff item whose text takes its figures).
        {"BuffInforWindow", "BuffInforWindow",
         [](const auto&) {
             openWith("BuffInforWindow", stringParams({{"ItemNo", "4003"}}));
         }},
        // What a purchase of an experience card shows.
        {"GetItemWindow", "GetItemWindow",
         [](const auto&) {
             UIManager::UIMShowGetItemWindow({{"4101", 1, 0}}, Localization::Get("ui_getitem_title"));
         }},
        // One good of each kind a reward names: a currency, an item, equipment, a driver, a skin, a letter.
        {"GetItemWindow+every kind", "GetItemWindow",
         [](const auto&) {
             UIManager::UIMShowGetItemWindow({{"crystal", 20, 0},
                                              {"4002", 2, 0},
                                              {"2600", 1, 86400},
                                              {"5002", 1, 0},
                                              {"8002", 1, -1},
                                              {"10011", 1, 0}},
                                             Localization::Get("ui_getitem_title"));
         }},
        // As the scripts open it from the property window: on the gun a new player drives.
        {"StarUpWindow", "StarUpWindow",
         [](const auto&) {
             openWith("StarUpWindow", stringParams({{"equipno", "2001"}}));
         }},
        // The stand-alone advert as its opener names it: the activity it shows and the sign-in tab it
        // leads to.
        {"SignMidAdWindow", "SignMidAdWindow",
         [](const auto&) {
             openWith("SignMidAdWindow", stringParams({{"activeid", "clientad"}, {"totap", "signin"}}));
         }},
        // As the mode choice opens it for a free battle.
        {"FightModMaxWindow", "FightModMaxWindow",
         [](const auto&) {
             openWith("FightModMaxWindow", {{"title", std::string("ui_title_freebattle")}});
         }},
        // A held driver's training just sped up: the level-up glow round the skill's icon.
        {"DriverMaxWindow+level-up effect", "DriverMaxWindow",
         [](const auto& frames) {
             auto held = std::make_shared<protocol::Driver>();
             held->set_id("look-5001");
             held->set_driverno("5001");
             held->set_used(0);
             held->set_lv(2);
             held->set_lefttime(-1);
             ModuleServices::current()->drcHandle.drcUpdate({held});
             openWith("DriverMaxWindow", stringParams({{"driverno", "5001"}}));
             frames();
             auto* go = UIManager::UIMGetOpened("DriverMaxWindow");
             if (auto* fx = go ? go->transform()->Find("Frame/OwnPart/Train/uilvupeffectObj") : nullptr)
                 fx->gameObject()->SetActive(true);
         }},
        // The refit's super-weapon button with a super weapon held for a day, not worn: its cell offers to
        // put it on.
        {"SuperWeaponWindow+one held", "SuperWeaponWindow",
         [](const auto&) {
             holdSuperWeaponForADay();
             UIManager::ShowRequest request;
             request.winType = WindowType::WT_WINDOW;
             UIManager::UIMShowWindow("SuperWeaponWindow", nullptr, request);
         }},
        {"FightModMaxWindow+team", "FightModMaxWindow",
         [](const auto&) {
             openWith("FightModMaxWindow", {{"mod", std::string("TEAM")}});
         }},
        // The events tab after the dev server's list of the day's timed rooms.
        {"FightModMaxWindow+events", "FightModMaxWindow",
         [](const auto& frames) {
             openWith("FightModMaxWindow", {{"mod", std::string("PVE")}});
             frames();
             answerRoomTypes();
         }},
        // A shop chest's contents button: what the chest holds, under its name.
        {"ShowContentWindow", "ShowContentWindow",
         [](const auto&) {
             const auto chest = DataAccessor::instance().itmGetData()->datGetItem("4201");
             if (!chest) return;
             UIManager::UIMShowShowContentWindow(
                 Localization::Get(chest->itemNameKey),
                 DataAccessor::instance().rwdGetData()->drbGetReward(chest->rewardKey),
                 Localization::Get("ui_makesure"), "", std::nullopt, nullptr, false, false);
         }},
        // The garage's notice of a rank just reached: the player's rank band, its emblem and, once the
        // emblem has come in, its name.
        {"RankLvupWindow", "RankLvupWindow",
         [](const auto& frames) {
             openWith("RankLvupWindow", {{"rankId", HelperStanding::scoreIdGet()}});
             frames();
             frames();
         }},
        // A message with its button, as the garage's notices open it (a room above the player's level).
        {"InformWindow", "InformWindow",
         [](const auto&) {
             UIManager::UIMShowInformWindow(
                 {{"informtext", formatComposite(Localization::Get("ui_room_limit_lv_des"), {"10"})},
                  {"btntext", Localization::Get("ui_makesure")},
                  {"isUseAnimat", true},
                  {"IsCloseBtn", false},
                  {"uiOrder", -1}});
         }},
        // The equipment scripts' item window on an item of the bag.
        {"DeviceBuyWindow", "DeviceBuyWindow",
         [](const auto&) {
             openWith("DeviceBuyWindow", stringParams({{"equipno", "4003"}}));
         }},
        // A visited player's driver row: that driver's card.
        {"DriverInfoWindow", "DriverInfoWindow",
         [](const auto&) {
             auto driver = std::make_shared<protocol::Driver>();
             driver->set_id("look-visit-5001");
             driver->set_driverno("5001");
             driver->set_lv(3);
             driver->set_used(1);
             driver->set_lefttime(-1);
             openWith("DriverInfoWindow", {{"Driver", driver}});
         }},
        // The shop's top-up window as the crystal and coin "+" buttons open it, on their tabs.
        {"RechargeWindow", "RechargeWindow",
         [](const auto&) {
             openWith("RechargeWindow", stringParams({{"tabKey", "dd"}}));
         }},
        {"RechargeWindow+coins", "RechargeWindow",
         [](const auto&) {
             openWith("RechargeWindow", stringParams({{"tabKey", "dollar"}}));
         }},
        // The garage's Upgrade button on the new player's tank: the garage's tank turns to the chosen part
        // and says so, and the window then draws the part's upgrade block and figures.
        {"LevelUpWindow+from the garage", "LevelUpWindow",
         [](const auto& frames) {
             UIManager::ShowRequest request;
             request.winType = WindowType::WT_WINDOW;
             request.tweenType = TweenType::ZOOM;
             UIManager::UIMShowWindow("LevelUpWindow", nullptr, request);
             frames();
             Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE_FINISH), false);
         }},
        // A friend's or a ranked player's profile: the full visit screen and its driver screen.
        {"VisitMaxWindow", "VisitMaxWindow", [](const auto& frames) { visitSeed("VisitMaxWindow", frames); }},
        {"VisitDriverWindow", "VisitDriverWindow",
         [](const auto& frames) { visitSeed("VisitDriverWindow", frames); }},
        {"OtherUserInfoWindow", "OtherUserInfoWindow",
         [](const auto& frames) { visitSeed("OtherUserInfoWindow", frames); }},
        // The friends as the online states' answer leaves them.
        {"FriendWindow", "FriendWindow",
         [](const auto& frames) {
             UIManager::ShowRequest request;
             UIManager::UIMShowWindow("FriendWindow", nullptr, request);
             frames();
             if (auto* go = UIManager::UIMGetOpened("FriendWindow"))
                 if (auto* w = go->GetComponent<FriendWindow>()) w->RefreshGameFriend(false);
         }},
        // A friend's row pressed: its pop-up of private chat, profile and remove.
        {"FriendWindow+pop-up", "FriendWindow",
         [](const auto& frames) {
             UIManager::ShowRequest request;
             UIManager::UIMShowWindow("FriendWindow", nullptr, request);
             frames();
             auto* go = UIManager::UIMGetOpened("FriendWindow");
             if (!go) return;
             // The rows as the online states' answer draws them (the states are those of the cache).
             if (auto* w = go->GetComponent<FriendWindow>()) w->RefreshGameFriend(false);
             frames();
             // The lowest row: its bubble opens downwards, towards the window's footer.
             const auto rows = go->GetComponentsInChildren<FriendItem>();
             if (!rows.empty()) rows.back()->FunctionMethod();
         }},
        // A line of the world chat pressed: its menu of translate, copy, report and duel. The lowest line's
        // menu opens upwards, the highest's downwards, each beside its line.
        {"ChatWindow+pop-up", "ChatWindow", [](const auto& frames) { openChatMenu(frames, false); }},
        {"ChatWindow+pop-up top", "ChatWindow", [](const auto& frames) { openChatMenu(frames, true); }},
        // The battle's end: the result page, and the record page it leads to.
        {"FightingResultWindow", "FightingResultWindow",
         [](const auto& frames) { look_scenes::openResults(frames, false); }},
        {"FightingResultWindow+record", "FightingResultWindow",
         [](const auto& frames) { look_scenes::openResults(frames, true); }, ClientConfig::LEGION_JOB_PEOPLE,
         false, [](const engine::GameObject& w) { return look_scenes::exitsShow(w); }},
        // The equipment windows as the scripts open them: on the gun a new player drives.
        {"PropertyWindow", "PropertyWindow",
         [](const auto&) {
             openWith("PropertyWindow", stringParams({{"EquipNo", "2001"}}));
         }},
        {"EquipInfoWindow", "EquipInfoWindow",
         [](const auto&) {
             openWith("EquipInfoWindow", stringParams({{"equipno", "2001"}}));
         }},
        // The legion window of a player in no legion (its suggested legions), of one who has just applied
        // to one, and of a legion's leader; a member's is the window's own scene.
        {"LegionMaxWindow+none", "LegionMaxWindow",
         [](const auto& frames) { look_scenes::openLegionSearch(frames, false); }, LookWorld::kNoLegion},
        {"LegionMaxWindow+applicant", "LegionMaxWindow",
         [](const auto& frames) { look_scenes::openLegionSearch(frames, true); }, LookWorld::kNoLegion},
        {"LegionMaxWindow", "LegionMaxWindow",
         [](const auto&) {
             openWith("LegionMaxWindow", stringParams({{"toggleId", "0"}}));
         }},
        // The search page's Create button of a player in no legion: the new legion's form.
        {"LegionMaxWindow+create", "LegionMaxWindow",
         [](const auto& frames) {
             look_scenes::openLegionSearch(frames, false);
             if (auto* go = UIManager::UIMGetOpened("LegionMaxWindow"))
                 go->GetComponent<LegionMaxWindow>()->CreateLegionBtn();
         },
         LookWorld::kNoLegion},
        // The leader's Manage button: the legion's own form, filled.
        {"LegionMaxWindow+manage", "LegionMaxWindow",
         [](const auto& frames) {
             openWith("LegionMaxWindow", stringParams({{"toggleId", "0"}}));
             frames();
             if (auto* go = UIManager::UIMGetOpened("LegionMaxWindow"))
                 go->GetComponent<LegionMaxWindow>()->legionManagerBtn();
         },
         ClientConfig::LEGION_JOB_LEGIONHOST},
        {"LegionMaxWindow+leader", "LegionMaxWindow",
         [](const auto&) {
             openWith("LegionMaxWindow", stringParams({{"toggleId", "0"}}));
         },
         ClientConfig::LEGION_JOB_LEGIONHOST},
        {"ShowSysNoticeContent", "ShowSysNoticeContent",
         [](const auto&) { look_scenes::openWelcomeNotice(); }},
        {"TurntableWindow+after a spin", "TurntableWindow",
         [](const auto& frames) { look_scenes::spinWheel(frames); }},
        // The quests a few battles in, as the quest button opens them.
        {"QuestMaxWindow+after battles", "QuestMaxWindow",
         [](const auto&) {
             UIManager::ShowRequest request;
             UIManager::UIMShowWindow("QuestMaxWindow", nullptr, request);
         },
         1, true},
        {"RankMaxWindow", "RankMaxWindow",
         [](const auto& frames) { look_scenes::openRankings(frames, kLookSample); }},
        // Each tab of the shop with its rows.
        {"ShopPanel", "ShopPanel",
         [](const auto&) {
             openWith("ShopPanel", stringParams({{"shoptype", "LIMIT"}}));
         }},
        {"ShopPanel+supplies", "ShopPanel",
         [](const auto&) {
             openWith("ShopPanel", stringParams({{"shoptype", "CONSUME"}}));
         }},
        // The ranking panel's rules, last term and weekly kill buttons, on the weekly term ranking it opens
        // on.
        {"ComptionRuleWindow", "ComptionRuleWindow",
         [](const auto&) {
             openWith("ComptionRuleWindow", stringParams({{"content", "term"}}));
         }},
        {"LastRankTermWindow", "LastRankTermWindow",
         [](const auto&) { look_scenes::openLastTerm(kLookSample); }},
        {"RankedWindow", "RankedWindow",
         [](const auto& frames) { look_scenes::openWeeklyKills(frames, kLookSample); }},
        // The legion ranking's rules button.
        {"ContentTitleWindow", "ContentTitleWindow",
         [](const auto&) {
             openWith("ContentTitleWindow",
                      {{"content", Localization::Get(std::string_view("ui_rank_des_legionweek"))},
                       {"title", Localization::Get(std::string_view("ui_rank_title_legionweek"))}});
         }},
        // A letter without attachment as its row opens it: the dev server's season news.
        {"MailContentWindow", "MailContentWindow",
         [](const auto&) {
             if (!LookWorld::enterData) return;
             for (const auto& mail : LookWorld::enterData->mail())
                 if (mail && mail->extr().value_or("").empty())
                     openWith("MailContentWindow", {{"Mail", mail}});
         }},
        // A bag's accessory: the sight's level-up with the others to feed it, and the bag's recycling.
        {"AccessoryLevelUpMaxWindow", "AccessoryLevelUpMaxWindow",
         [](const auto&) { look_scenes::openAccessoryWindow("AccessoryLevelUpMaxWindow", "a6001"); }},
        {"AccessorySaleMaxWindow", "AccessorySaleMaxWindow",
         [](const auto&) { look_scenes::openAccessoryWindow("AccessorySaleMaxWindow", ""); }},
        // The renewal of a super weapon bought for a day, as its info's "more time" button opens it.
        {"DeviceRenewWindow", "DeviceRenewWindow",
         [](const auto&) {
             holdSuperWeaponForADay();
             openWith("DeviceRenewWindow", {{"equipno", std::string("s2600")}, {"equipown", true}});
         }},
        // The body list, as the upgrade window's offer of a new tank opens it.
        {"DeviceWindow", "DeviceWindow",
         [](const auto&) {
             openWith("DeviceWindow", {{"IsItem", false}, {"ItemNo", std::string("itm_type_pd_chassis")}});
         }},
        {"DriverChoseExpMaxWindow", "DriverChoseExpMaxWindow", [](const auto&) { chooseExperienceCards(); }},
        // A worn piece running out in two hours, which the player may take off, and one run out, to renew.
        {"EquipOverTimeWindow", "EquipOverTimeWindow", [](const auto&) { openRunningOut(7200); }},
        {"EquipOverTimeWindow+run out", "EquipOverTimeWindow", [](const auto&) { openRunningOut(-60); }},
        // The garage's frame loading its level: the loading picture and a tip, its bar hidden; it stands
        // until the player enters the garage.
        {"LoadLevelPanel", "LoadLevelPanel",
         [](const auto&) {
             const WindowParams params{{"showProcess", std::string("False")},
                                       {"sceneId", std::string(ClientConfig::LEVEL_KEY_GARAGE)}};
             UIManager::UIMShowLoading("LoadLevelPanel", &params);
         }},
        // The welcome dialogue typed out whole.
        {"TutorialWindow", "TutorialWindow", [](const auto&) { openTutorialDialogue(); },
         ClientConfig::LEGION_JOB_PEOPLE, false,
         [](const engine::GameObject& w) {
             const auto* dialogue = w.GetComponent<TutorialWindow>();
             return dialogue && dialogue->isFullString;
         }},
        {"TutorialWindowEx",
         "TutorialWindowEx",
         {},
         ClientConfig::LEGION_JOB_PEOPLE,
         false,
         {},
         false,
         "no script opens it: the novice tasks open only TutorialWindow, for the first battle's dialogue"},
        // The friends window's invite button, once the player is logged in to the social network.
        {"FriendInviteWindow", "FriendInviteWindow", [](const auto&) { look_scenes::openNetworkInvites(); }},
        {"NoticeMailWindow", "NoticeMailWindow",
         [](const auto& frames) { look_scenes::openNoticeList(frames); }},
    };
    // The sign-in hub on each of its tabs, as an activity's advert opens it: each tab's pane is a template
    // of its own, which the hub loads by its path.
    for (const char* tab :
         {"signin", "signinday", "lvup", "gold", "newbag", "battlebonus", "collectletters", "cost1"})
        list.push_back({std::string("SignInBigWindow+") + tab, "SignInBigWindow", [tab](const auto&) {
                            openWith("SignInBigWindow", stringParams({{"activeid", tab}}));
                        }});
    // Windows no player reaches.
    for (const auto& [name, why] : std::vector<std::pair<std::string, std::string>>{
             {"DriverStarUpChoseMaxWindow",
              "no button or handler opens the choice of drivers to spend on a star-up, and no rule names a "
              "driver it may offer"},
             {"InviteFriendWindow",
              "no button or handler opens the list of network friends to call into a room"},
             {"CreateLegionMaxWindow",
              "no button, handler or script opens it: a legion is made in the legion window's own form (the "
              "LegionMaxWindow+create scene)"},
             {"PkModMaxWindow",
              "the duel card that opens it is made only for a room the game data gives no random maps, and "
              "the sample's rooms all have them"}})
        list.push_back({name, name, {}, ClientConfig::LEGION_JOB_PEOPLE, false, {}, false, why});
    for (auto& scene : list)
        if (scene.name == "SignInBigWindow+battlebonus")
            scene.unreached =
                "the battle bonus is no tab of the hub: its row is not shown in the big adverts "
                "(isshowbigad 0), and it has not started";
    return list;
}

// Every window template once, with the scenes in place of or beside their windows; LOOK_WINDOWS keeps
// the windows and scenes it names (a window's name keeps its scenes too).
std::vector<Scene> allScenes() {
    const auto special = scenes();
    std::vector<Scene> all;
    for (const auto& entry : std::filesystem::directory_iterator(kLookSample + "/Prefab/UI/Panel")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !isWindow(name)) continue;
        if (std::none_of(special.begin(), special.end(), [&](const Scene& s) { return s.name == name; }))
            all.push_back({name, name, {}});
    }
    all.insert(all.end(), special.begin(), special.end());
    for (auto& scene : all) scene.garage = kOverTheGarage.contains(scene.window);
    std::sort(all.begin(), all.end(), [](const Scene& a, const Scene& b) { return a.name < b.name; });
    return all;
}

std::vector<Scene> chosenScenes() {
    std::set<std::string> only;
    if (const char* env = std::getenv("LOOK_WINDOWS")) {
        std::stringstream list(env);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty()) only.insert(name);
    }
    auto all = allScenes();
    std::erase_if(all, [&](const Scene& s) {
        return !only.empty() && !only.contains(s.name) && !only.contains(s.window);
    });
    return all;
}

// The exception file, read once: a line used by any scene stays used, so that a line for many scenes is
// judged over all of them once they have run.
struct SweepExceptions {
    std::vector<std::string> errors;
    std::vector<look::Exception> list = look::readExceptionFile(kExceptionFile, errors);
    std::set<std::string> ran;
};

SweepExceptions& sweepExceptions() {
    static SweepExceptions shared;
    return shared;
}

// After the scenes: a line whose window part is a pattern, for the sweep's scenes, that matched nothing in
// any of them (they all ran) was mended or names the wrong window or path.
class PatternLinesMatchSomething : public ::testing::Environment {
public:
    void TearDown() override {
        std::vector<std::string> names;
        for (const auto& scene : allScenes()) names.push_back(scene.name);
        auto& shared = sweepExceptions();
        for (const auto* e : look::patternsMatchingNothing(shared.list, names, shared.ran))
            ADD_FAILURE() << "line " << e->line << " of " << kExceptionFile
                          << " matches nothing in the scenes it names any more (delete it): " << e->window
                          << " | " << e->kind << " | " << e->path;
    }
};

[[maybe_unused]] const auto* const patternLines =
    ::testing::AddGlobalTestEnvironment(new PatternLinesMatchSomething);

class LookSweepTest : public LookWorld {
protected:
    void TearDown() override {
        stopScripts();
        // The room's state is the process's: the next scene's player is in no battle.
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        LookWorld::TearDown();
    }
    // The window as a player finds it once it has opened; null when it does not open or closes at once.
    // What a player sees change: which elements are drawn and how strongly, their texts (a clock's aside:
    // it ticks for ever), pictures and fills. Pulses and turns do not count, nor positions.
    static std::size_t stillness() {
        std::size_t h = 0;
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        static const std::regex clock(R"(\d:\d\d)");
        for (const auto& batch : engine::ui::UiSystem::current().batches())
            for (const auto& item : batch.items) {
                if (!item.visible || !item.graphic || !item.graphic->isActiveAndEnabled()) continue;
                mix(std::hash<const void*>{}(item.graphic));
                mix(static_cast<std::size_t>(4 * item.alpha * item.graphic->color().a));
                if (const auto* t = dynamic_cast<const engine::ui::Text*>(item.graphic)) {
                    if (!std::regex_search(t->text(), clock)) mix(std::hash<std::string>{}(t->text()));
                } else if (const auto* i = dynamic_cast<const engine::ui::Image*>(item.graphic)) {
                    mix(std::hash<std::string>{}(i->sprite()));
                    mix(static_cast<std::size_t>(50 * i->fillAmount()));
                }
            }
        return h;
    }
    // The screen run until it has settled: the window's routines have run (a record page shows its exits
    // once its figures have counted up), its answers have come and its fades have ended; it has not
    // changed for a few frames.
    void settleUntilStill() {
        std::size_t last = stillness();
        for (int frames = 0, still = 0; frames < 120 && still < 8; ++frames) {
            frame(0.05);
            const std::size_t now = stillness();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }

    engine::GameObject* show(const Scene& scene) {
        engine::LogCapture log;
        // A second and a half of the screen: openings, answers and fades come to rest.
        const auto settle = [this] {
            for (int i = 0; i < 30; ++i) frame(0.05);
        };
        try {
            if (scene.garage) buildGarage();
            startScriptsWithActivities();
            if (scene.open) {
                scene.open(settle);
            } else {
                UIManager::ShowRequest request;
                UIManager::UIMShowWindow(scene.window, nullptr, request);
            }
            settle();
            settleUntilStill();
            for (int frames = 0; scene.settled && frames < 200; ++frames) {
                const auto* window = UIManager::UIMGetOpened(scene.window);
                if (!window || scene.settled(*window)) break;
                frame(0.05);
            }
            if (scene.settled) settleUntilStill();
        } catch (const std::exception&) {
        }
        return UIManager::UIMGetOpened(scene.window);
    }
    // LOOK_DUMP=1: every element the window draws, with its place on the screen, for finding a rule's fault.
    static void dump(const engine::GameObject& window) {
        if (const auto* frame = window.transform()->Find("Frame"))
            if (const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(frame)) {
                const auto r = rt->screenRect();
                std::cout << "    frame " << r.x << "," << r.y << " " << r.width << "x" << r.height << "\n";
            }
        for (const auto& batch : engine::ui::UiSystem::current().batches())
            for (const auto& item : batch.items)
                for (const engine::Transform* t = item.object->transform(); t; t = t->parent())
                    if (t->gameObject() == &window) {
                        const auto r = item.screen.intersect(item.clip);
                        std::cout << "    drawn " << engine::ui::objectPath(*item.object) << " " << r.x << ","
                                  << r.y << " " << r.width << "x" << r.height << " alpha " << item.alpha
                                  << (item.graphic ? "" : " (no graphic)") << (item.visible ? "" : " hidden")
                                  << "\n";
                        break;
                    }
    }
    // What the sweep finds on a scene's window as `show` leaves it. A window that is not open after its
    // opening shows a player nothing: a fault, unless a line says why it closes (the notice of pieces
    // running out, when none does).
    static std::vector<look::Finding> judged(const Scene& scene, engine::GameObject* window) {
        if (!window) return {{scene.name, scene.window, "closed", "not open after its opening"}};
        return look::lookAt(engine::ui::UiSystem::current(), *window, scene.name);
    }
    void closeAll() {
        try {
            UIManager::UIMCloseAllWindow(false);
            frame();
        } catch (const std::exception&) {
        }
    }
};

// The pictures the scenes drew so far, by their bytes' hash: the names of the scenes that drew each.
using PictureLog = std::map<std::size_t, std::vector<std::string>>;

PictureLog& sweepPictures() {
    static PictureLog shared;
    return shared;
}

// What the screen shows a player of a scene as a whole: nothing (one colour from edge to edge: the
// window draws nothing, or nothing but a plate over the empty screen), or the very picture of two other
// scenes, which are then named for a window, tab or state they do not show.
std::vector<look::Finding> pictureFindings(const Scene& scene, const engine::ui::Bitmap& shot,
                                           PictureLog& log) {
    std::vector<look::Finding> out;
    if (shot.rgba.empty()) return out;
    const auto* first = reinterpret_cast<const std::uint32_t*>(shot.rgba.data());
    const auto* end = first + shot.rgba.size() / 4;
    if (std::all_of(first, end, [&](std::uint32_t p) { return p == *first; })) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%02x%02x%02x", shot.rgba[0], shot.rgba[1], shot.rgba[2]);
        out.push_back({scene.name, scene.window, "blank",
                       std::string("the screen is one colour from edge to edge (#") + colour + ")"});
    }
    const std::string_view bytes(reinterpret_cast<const char*>(shot.rgba.data()), shot.rgba.size());
    auto& alike = log[std::hash<std::string_view>{}(bytes)];
    if (std::find(alike.begin(), alike.end(), scene.name) == alike.end()) alike.push_back(scene.name);
    if (alike.size() >= 3) {
        std::string others;
        for (const auto& name : alike)
            if (name != scene.name) others += (others.empty() ? "" : ", ") + name;
        out.push_back({scene.name, scene.window, "same-picture",
                       "draws to the byte the picture of " + others + ": it shows nothing of its own"});
    }
    return out;
}

// A scene's name in the letters a test or file name may hold ("FriendWindow+pop-up" is
// "FriendWindow_pop_up").
std::string sceneTestName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Each scene in a world of its own, as a player who has just logged in finds it: what one window
// leaves behind (a list it asked for, a pooled row) never changes what the next one shows.
class LookSceneTest : public LookSweepTest, public ::testing::WithParamInterface<Scene> {
protected:
    LookSceneTest() {
        legionJob = GetParam().legionJob;
        questsPlayed = GetParam().questsPlayed;
    }
};

TEST_P(LookSceneTest, LooksRightToAPlayer) {
    const Scene& scene = GetParam();
    if (!scene.unreached.empty()) GTEST_SKIP() << scene.name << " is not swept: " << scene.unreached;
    auto& shared = sweepExceptions();
    for (const auto& e : shared.errors) ADD_FAILURE() << e;
    const auto& accepted = shared.list;
    shared.ran.insert(scene.name);

    engine::GameObject* window = show(scene);
    auto findings = judged(scene, window);
    if (window)
        for (auto& f : pictureFindings(scene, engine::ui::renderScreen(), sweepPictures()))
            findings.push_back(std::move(f));
    if (window && std::getenv("LOOK_DUMP")) dump(*window);
    if (const char* shots = std::getenv("LOOK_SHOTS"))
        engine::ui::writeScreenshot(std::string(shots) + "/" + sceneTestName(scene.name) + ".png");

    std::ostringstream report;
    int open = 0;
    report << scene.name << "\n";
    for (const auto& f : findings) {
        const auto* e = look::acceptedBy(accepted, f);
        open += e == nullptr;
        report << "  " << (e ? "accepted " : "") << f.kind << "  " << f.path << "  " << f.detail;
        if (e) report << "  [" << e->reason << "]";
        report << "\n";
    }
    // An entry of this window that matches nothing any more was mended: it goes, so that the list keeps
    // only what holds.
    int stale = 0;
    for (const auto& e : accepted)
        if (!e.used && e.window == scene.name) {
            ++stale;
            report << "  line " << e.line
                   << " of the exception file matches nothing any more (delete it): " << e.window << " | "
                   << e.kind << " | " << e.path << "\n";
        }
    std::cout << report.str();
    if (const char* out = std::getenv("LOOK_REPORT")) std::ofstream(out, std::ios::app) << report.str();
    EXPECT_EQ(open, 0) << "findings outside " << kExceptionFile << " (see the report above)";
    EXPECT_EQ(stale, 0) << "exceptions that match nothing any more (see the report above)";
}

std::string paramName(const ::testing::TestParamInfo<Scene>& info) {
    return sceneTestName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Windows, LookSceneTest, ::testing::ValuesIn(chosenScenes()), paramName);

// The spill rule measures a turned round picture by its circle: the online wheel turned half a quarter
// stays on the screen although the bounds of its turned square reach past the bottom edge; the same
// square with a picture that fills its corners spills there.
TEST_F(LookSweepTest, ATurnedWheelIsMeasuredByItsCircleAndATurnedSquareByItsCorners) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("TurntableWindow", nullptr, request);
    for (int i = 0; i < 30; ++i) frame(0.05);
    auto* window = UIManager::UIMGetOpened("TurntableWindow");
    ASSERT_NE(window, nullptr);
    auto* wheel = window->transform()->Find("Frame/Wheel");
    ASSERT_NE(wheel, nullptr);
    const auto wheelSpills = [&] {
        // A turn alone does not ask for a new layout.
        engine::ui::UiSystem::current().markDirty();
        frame();
        std::vector<std::string> details;
        for (const auto& f : look::lookAt(engine::ui::UiSystem::current(), *window, "TurntableWindow"))
            if (f.kind == "spill" && f.path == "TurntableWindow/Frame/Wheel") details.push_back(f.detail);
        return details;
    };
    wheel->setLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(wheelSpills().empty());
    auto* image = wheel->gameObject()->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    image->setSprite("UI/UnKnow");
    const auto square = wheelSpills();
    ASSERT_EQ(square.size(), 1u);
    EXPECT_NE(square[0].find("bottom edge"), std::string::npos) << square[0];
}

// Flaws put by hand into the shop's supplies tab, one at a time, each found as its kind wherever it
// stands: a figure at its template's placeholder, a name over a flag whose stripes take its letters'
// colour in part, a picture of one plain colour from a sprite, an element wholly past the screen,
// placeholders a format left and a language key without the usual prefix, a text under a plate drawn after
// it, a list that draws no row, rows, values, buttons and sheets the data did not reach.
TEST_F(LookSweepTest, EachKindOfFlawPutIntoAWindowIsFound) {
    using engine::ui::RectTransform;
    const std::string row = "ShopPanel/List/Viewport/Content/item&0";
    struct Case {
        const char* flaw;
        std::string kind, path;
        std::function<void(engine::Transform& row, engine::GameObject& window)> spoil;
        std::string window = "ShopPanel";
        std::string rowAt = "List/Viewport/Content/item&0";
    };
    const auto text = [](engine::Transform& at, const char* path, const char* t) {
        at.Find(path)->gameObject()->GetComponent<engine::ui::Text>()->setText(t);
    };
    // A new player's first quest: its bar empty beside "0/N". The bar and its count are set apart.
    const std::string quest = "QuestMaxWindow/Frame/QuestTab/List/Content/item&0/Progress";
    const auto questBar = [](engine::Transform& r, float fill) {
        r.Find("Progress/Slider")->gameObject()->GetComponent<engine::ui::Slider>()->setNormalizedValue(fill);
    };
    // A figure of a template that no code writes: "0" as the template gives it.
    TempDir templates;
    const std::string figure = (templates.path() / "Figure.json").string();
    std::ofstream(figure) << R"({"name": "Figure", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [60, 34], "anchoredPosition": [0, 0]}},
        {"type": "Text", "fields": {"text": "0", "fontSize": 24, "alignment": 4, "color": [1, 1, 1, 1]}}]})";
    // A flag of stripes laid under the name, a third of them the name's own white.
    const auto stripes = [this](engine::Transform& r) {
        auto* name = dynamic_cast<RectTransform*>(r.Find("Name"));
        name->gameObject()->GetComponent<engine::ui::Text>()->setColor({1, 1, 1, 1});
        auto* flag = world->createObject("Flag", &r)->AddComponent<RectTransform>();
        flag->transform()->SetSiblingIndex(name->GetSiblingIndex());
        flag->setAnchorMin(name->anchorMin());
        flag->setAnchorMax(name->anchorMax());
        flag->setPivot(name->pivot());
        flag->setSizeDelta(name->sizeDelta());
        flag->setAnchoredPosition(name->anchoredPosition());
        constexpr int kBands = 12;
        for (int i = 0; i < kBands; ++i) {
            auto* band = world->createObject("Band", flag->transform())->AddComponent<RectTransform>();
            band->setAnchorMin({0, static_cast<float>(i) / kBands});
            band->setAnchorMax({1, static_cast<float>(i + 1) / kBands});
            band->setOffsetMin({0, 0});
            band->setOffsetMax({0, 0});
            band->gameObject()->AddComponent<engine::ui::Image>()->setColor(
                i % 3 == 2 ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.1f, 0.1f, 0.35f, 1));
        }
    };
    const std::vector<Case> cases{
        {"a figure left at its template's placeholder", "raw-text", row + "/Figure",
         [&](engine::Transform& r, engine::GameObject&) { engine::ui::instantiatePrefab(figure, &r); }},
        {"a name over a striped flag", "contrast", row + "/Name",
         [&](engine::Transform& r, engine::GameObject&) { stripes(r); }},
        {"a sprite of one colour where an icon belongs", "plain-square", row + "/Icon",
         [this](engine::Transform& r, engine::GameObject&) {
             engine::ui::SpriteLibrary::of(*world).addColour("look-plain", {0.3f, 0.5f, 0.8f, 1});
             r.Find("Icon")->gameObject()->GetComponent<engine::ui::Image>()->setSprite("look-plain");
         }},
        {"an element wholly past the screen's right edge", "spill",
         "ShopPanel/Frame/UserInfo/UserInfoPart/ChestKeyPart/Icon",
         [](engine::Transform&, engine::GameObject& w) {
             auto* info = dynamic_cast<RectTransform*>(w.transform()->Find("Frame/UserInfo"));
             info->setAnchoredPosition(info->anchoredPosition() + glm::vec2(4000, 0));
         }},
        {"a printf placeholder", "raw-text", row + "/Name",
         [&](engine::Transform& r, engine::GameObject&) { text(r, "Name", "Repair kit x%d"); }},
        {"a named placeholder", "raw-text", row + "/Name",
         [&](engine::Transform& r, engine::GameObject&) { text(r, "Name", "{count} left"); }},
        {"a language key of any prefix", "raw-text", row + "/Des",
         [&](engine::Transform& r, engine::GameObject&) { text(r, "Des", "notice_title_welcome"); }},
        {"a language key the texts lack", "raw-text", row + "/Name",
         [&](engine::Transform& r, engine::GameObject&) { text(r, "Name", "item_name_4999"); }},
        {"a plate drawn over a text", "hidden", row + "/Name",
         [this](engine::Transform& r, engine::GameObject&) {
             auto* cover = world->createObject("Cover", &r)->AddComponent<RectTransform>();
             cover->setAnchorMin({0, 0});
             cover->setAnchorMax({1, 1});
             cover->setOffsetMin({0, 0});
             cover->setOffsetMax({0, 0});
             cover->gameObject()->AddComponent<engine::ui::Image>()->setColor({0.2f, 0.2f, 0.25f, 1});
         }},
        {"a list without its rows", "empty", "ShopPanel/List",
         [](engine::Transform&, engine::GameObject& w) {
             if (auto* panel = w.GetComponentInChildren<ItemPanel>()) panel->itmClean();
         }},
        {"a label left blank in one row of a list", "empty", row + "/Name",
         [&](engine::Transform& r, engine::GameObject&) { text(r, "Name", ""); }},
        {"a row whose labels and picture the data did not reach", "empty", row + "/Name",
         [&](engine::Transform& r, engine::GameObject&) {
             for (auto* t : r.gameObject()->GetComponentsInChildren<engine::ui::Text>()) t->setText("");
             for (auto* i : r.gameObject()->GetComponentsInChildren<engine::ui::Image>()) i->setSprite("");
             text(r, "Name", "0");
         }},
        {"a price that reads 0 in every row", "empty", row + "/BuyBtn/Price",
         [&](engine::Transform& r, engine::GameObject&) {
             for (auto* sibling : r.parent()->children())
                 if (sibling->Find("BuyBtn/Price")) text(*sibling, "BuyBtn/Price", "0");
         }},
        {"the value a caption leads into left blank", "empty", "QuestMaxWindow/Frame/Reset/Time",
         [&](engine::Transform&, engine::GameObject& w) { text(*w.transform(), "Frame/Reset/Time", ""); },
         "QuestMaxWindow", "Frame/QuestTab/List/Content/item&0"},
        {"a short list floating in the middle of its place", "empty", "AchievementMaxWindow/Frame/List",
         [](engine::Transform& r, engine::GameObject&) {
             auto* content = dynamic_cast<RectTransform*>(r.parent());
             content->setAnchorMin({0.5f, 0.5f});
             content->setAnchorMax({0.5f, 0.5f});
             content->setPivot({0.5f, 0.5f});
         },
         "AchievementMaxWindow", "Frame/List/Content/item&0"},
        {"a button whose word did not reach it", "empty", "QuestMaxWindow/Frame/ReturnBtn",
         [&](engine::Transform&, engine::GameObject& w) {
             text(*w.transform(), "Frame/ReturnBtn/Label", "");
         },
         "QuestMaxWindow", "Frame/QuestTab/List/Content/item&0"},
        {"a sheet with nothing but its title and close button", "empty", "QuestMaxWindow/Frame",
         [](engine::Transform&, engine::GameObject& w) {
             for (const char* part : {"Frame/Tabs", "Frame/Reset", "Frame/QuestTab", "Frame/Chest"})
                 w.transform()->Find(part)->gameObject()->SetActive(false);
         },
         "QuestMaxWindow", "Frame/QuestTab/List/Content/item&0"},
        {"a bar left empty beside a count above 0", "empty", quest + "/Slider",
         [&](engine::Transform& r, engine::GameObject&) { text(r, "Progress/Count", "3/5"); },
         "QuestMaxWindow", "Frame/QuestTab/List/Content/item&0"},
        {"a count zeroed beside a filled bar", "empty", quest + "/Count",
         [&](engine::Transform& r, engine::GameObject&) { questBar(r, 0.6f); }, "QuestMaxWindow",
         "Frame/QuestTab/List/Content/item&0"},
        {"a count left blank beside a filled bar", "empty", quest + "/Count",
         [&](engine::Transform& r, engine::GameObject&) {
             questBar(r, 0.6f);
             text(r, "Progress/Count", "");
         },
         "QuestMaxWindow", "Frame/QuestTab/List/Content/item&0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flaw);
        closeAll();
        if (c.window == "ShopPanel") {
            openWith("ShopPanel", stringParams({{"shoptype", "CONSUME"}}));
        } else {
            UIManager::ShowRequest request;
            UIManager::UIMShowWindow(c.window, nullptr, request);
        }
        for (int i = 0; i < 30; ++i) frame(0.05);
        auto* window = UIManager::UIMGetOpened(c.window);
        ASSERT_NE(window, nullptr);
        const auto before = look::lookAt(engine::ui::UiSystem::current(), *window, c.window);
        const auto found = [&](const std::vector<look::Finding>& list) {
            return std::any_of(list.begin(), list.end(),
                               [&](const look::Finding& f) { return f.kind == c.kind && f.path == c.path; });
        };
        EXPECT_FALSE(found(before));
        auto* first = window->transform()->Find(c.rowAt);
        ASSERT_NE(first, nullptr);
        c.spoil(*first, *window);
        engine::ui::UiSystem::current().markDirty();
        frame();
        const auto after = look::lookAt(engine::ui::UiSystem::current(), *window, c.window);
        EXPECT_TRUE(found(after)) << "no " << c.kind << " at " << c.path;
    }
}

// A scene is judged once its window has settled: the record page once its steps have run and its exits
// show (they wait a second and more between them), and a window that closes at once is a finding of its
// own: the notice of pieces running out, opened by name for a new player whose pieces are his for good.
TEST_F(LookSweepTest, AWindowIsJudgedOnceSettledAndOneNotOpenAfterItsOpeningIsAFinding) {
    const auto all = allScenes();
    const Scene record = *std::find_if(
        all.begin(), all.end(), [](const Scene& s) { return s.name == "FightingResultWindow+record"; });
    engine::GameObject* window = show(record);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(look_scenes::exitsShow(*window));
    closeAll();
    const Scene notice{"EquipOverTimeWindow", "EquipOverTimeWindow", {}};
    const auto found = judged(notice, show(notice));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, "closed");
    EXPECT_EQ(found[0].path, "EquipOverTimeWindow");
}

// A scene whose screen is one colour shows nothing, and a third scene drawing the very picture of two
// others shows nothing of its own; two alike are let be (a tab and the window opened on that tab).
TEST(LookSweepPictures, AOneColourScreenAndAThirdSceneOfOnePictureAreFindings) {
    engine::ui::Bitmap black(8, 6), drawn(8, 6);
    drawn.setPixel(3, 2, {200, 180, 40, 255});
    const auto kinds = [](const std::vector<look::Finding>& found) {
        std::vector<std::string> out;
        for (const auto& f : found) out.push_back(f.kind);
        return out;
    };
    PictureLog log;
    using Kinds = std::vector<std::string>;
    EXPECT_EQ(kinds(pictureFindings({"A", "A", {}}, black, log)), Kinds{"blank"});
    EXPECT_EQ(kinds(pictureFindings({"B", "B", {}}, drawn, log)), Kinds{});
    EXPECT_EQ(kinds(pictureFindings({"B+tab", "B", {}}, drawn, log)), Kinds{});
    const auto third = pictureFindings({"B+other tab", "B", {}}, drawn, log);
    ASSERT_EQ(kinds(third), Kinds{"same-picture"});
    EXPECT_NE(third[0].detail.find("B, B+tab"), std::string::npos) << third[0].detail;
}

// The scenes hold what a battle or the server gives: the result's kills are the other side's deaths and
// the players come from several countries; the windows over the garage show its tank in their model
// view, not the black of an empty screen.
TEST_F(LookSweepTest, TheScenesShowWhatABattleAndTheGarageGive) {
    look_scenes::finishBattle();
    std::map<std::int32_t, int> kills, deaths;
    std::set<std::string> countries;
    for (const auto& [id, user] : RoomTeam::of(Player::current())->room.users.entries()) {
        kills[user->teamid()] += user->kill();
        deaths[user->teamid()] += user->killed();
        countries.insert(user->country());
    }
    EXPECT_EQ(kills[1], deaths[2]);
    EXPECT_EQ(kills[2], deaths[1]);
    EXPECT_GE(countries.size(), 3u);
    RoomCaster::roomState = RoomCaster::RoomState::NONE;

    const auto all = allScenes();
    const Scene devices = *std::find_if(
        all.begin(), all.end(), [](const Scene& s) { return s.name == "DeviceWindow+from the garage"; });
    engine::GameObject* window = show(devices);
    ASSERT_NE(window, nullptr);
    const auto* view = dynamic_cast<const engine::ui::RectTransform*>(window->transform()->Find("ModelView"));
    ASSERT_NE(view, nullptr);
    const glm::vec2 centre = view->screenRect().center();
    const auto shot = engine::ui::renderScreen();
    const auto pixel = shot.pixel(static_cast<int>(centre.x), shot.height - 1 - static_cast<int>(centre.y));
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 120) << "the model view shows the empty screen's black";
}

// The windows swept are every template something opens, whatever its name ends in: one whose root is a
// window that the code names (the tutorial, the blocking loading window), not a row, nor a pane that a
// window loads by its path (a sign-in tab, swept in its hub's scenes).
TEST(LookSweepWindows, EveryTemplateAPlayerReachesIsSweptWhateverItsName) {
    for (const auto& [name, swept] : std::vector<std::pair<std::string, bool>>{{"TutorialWindowEx", true},
                                                                               {"FunctionWindow", false},
                                                                               {"ResLoading", true},
                                                                               {"QuestMaxWindow", true},
                                                                               {"QuestItem", false},
                                                                               {"AdPart", false},
                                                                               {"GoldPart", false}})
        EXPECT_EQ(isWindow(name), swept) << name;
}

// A play run's exception for one picture that matches nothing on it is reported, and fails the step
// under GAME_LOOK_FAIL, as the sweep's own stale entries fail it; one for another picture is not judged.
TEST_F(LookSweepTest, APlayRunsExceptionThatMatchesNothingOnItsPictureIsReported) {
    TempDir dir;
    const std::string list = (dir.path() / "exceptions.txt").string();
    std::ofstream(list) << "ShopPanel@shop.png | spill | ShopPanel/Gone | a pane that is no more\n"
                           "ShopPanel@other.png | spill | ShopPanel/Gone | another picture's\n";
    setenv("GAME_LOOK_EXCEPTIONS", list.c_str(), 1);
    setenv("GAME_LOOK_FAIL", "1", 1);
    openWith("ShopPanel", stringParams({{"shoptype", "CONSUME"}}));
    for (int i = 0; i < 30; ++i) frame(0.05);
    std::vector<std::string> open;
    const auto lines = lookAtShownScreen((dir.path() / "shop.png").string(), open);
    unsetenv("GAME_LOOK_EXCEPTIONS");
    unsetenv("GAME_LOOK_FAIL");
    std::erase_if(open, [](const std::string& o) { return o.rfind("stale", 0) != 0; });
    EXPECT_EQ(open, std::vector<std::string>{"stale exception line 1"});
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("matches nothing") != std::string::npos; }),
        1);
}

}  // namespace
}  // namespace game

namespace {

// A line whose window part is a pattern is judged once every scene it names has run: one that matched
// nothing there is reported, as is a pattern that names no scene once all have run; the play runs judge
// the lines for their pictures ("@").
TEST(LookExceptionsTest, APatternLineThatMatchedNothingInTheScenesItNamesIsReported) {
    const std::vector<std::string> scenes{"FormTeamWindow", "FormTeamWindow+invite", "ShopPanel"};
    struct Case {
        const char* window;
        bool used;
        std::set<std::string> ran;
        bool reported;
    };
    const std::vector<Case> cases{
        {"FormTeamWindow*", false, {"FormTeamWindow", "FormTeamWindow+invite"}, true},
        {"FormTeamWindow*", true, {"FormTeamWindow", "FormTeamWindow+invite"}, false},
        {"FormTeamWindow*", false, {"FormTeamWindow"}, false},
        {"Gone*", false, {"FormTeamWindow", "FormTeamWindow+invite"}, false},
        {"Gone*", false, {"FormTeamWindow", "FormTeamWindow+invite", "ShopPanel"}, true},
        {"ShopPanel@*", false, {"FormTeamWindow", "FormTeamWindow+invite", "ShopPanel"}, false},
        {"ShopPanel", false, {"ShopPanel"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.used ? " used" : "") + " with " +
                     std::to_string(c.ran.size()) + " scenes run");
        game::look::Exception e{c.window, "hidden", "*", "a reason"};
        e.used = c.used;
        const std::vector<game::look::Exception> list{e};
        EXPECT_EQ(game::look::patternsMatchingNothing(list, scenes, c.ran).size(), c.reported ? 1u : 0u);
    }
}

TEST(LookExceptionsTest, AnEntryNeedsFourPartsAndAReasonAndItsPatternsMatchRunsOfCharacters) {
    std::istringstream file(
        "# comment\n"
        "QuestMaxWindow | plain-square | Frame/List/*/Icon | an empty slot until its icon comes in\n"
        "* | contrast | */Close/Text | the close cross is drawn on its own yellow plate\n"
        "ShopPanel | spill | Frame |\n"
        "ShopPanel | spill\n");
    std::vector<std::string> errors;
    const auto list = game::look::readExceptions(file, errors);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("line 4"), std::string::npos);
    EXPECT_NE(errors[1].find("line 5"), std::string::npos);
    const game::look::Finding icon{"QuestMaxWindow", "QuestMaxWindow/Frame/List/item&2/Icon", "plain-square",
                                   ""};
    // Paths are matched whole: the pattern above starts at Frame, the finding at the window.
    EXPECT_EQ(game::look::acceptedBy(list, icon), nullptr);
    const game::look::Finding cross{"TurntableWindow", "TurntableWindow/Frame/Close/Text", "contrast", ""};
    EXPECT_EQ(game::look::acceptedBy(list, cross), &list[1]);
    EXPECT_TRUE(game::look::Exception::glob("*/List/*/Icon", "QuestMaxWindow/Frame/List/item&2/Icon"));
    EXPECT_FALSE(game::look::Exception::glob("*/List/*/Icon", "QuestMaxWindow/Frame/List/item&2/IconBg"));
}

}  // namespace
