/*
 * Runs the battle window from opening to closing. The constructor only collects event handlers;
 * open and close switch them on and off together through listen. open reads the room's battle
 * type, refreshes the clock and scores, arranges the parts for that type, and then sets up
 * portraits, buffs, weather and the minimap. Later changes arrive as events. portraitMaps_, keyed
 * by entity id, is shared by the minimap loader, justShow, TurCanAttack and close. close takes
 * down what the battle created, and OnDestroy repeats the timer and subscription part for a panel
 * destroyed without being closed.
 */
#include "screens/battle_hud/BattlePVPPanel.h"

#include <algorithm>
#include <functional>

#include "base/Services.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/flow/minimap/MinimapRegister.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/InputUtils.h"
#include "core/Logger.h"
#include "core/ScriptBridge.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/DataRoom.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "resources/AudioManager.h"
#include "resources/ParticleManager.h"
#include "resources/ResourceManager.h"
#include "screens/battle_hud/BattlePanelUi.h"
#include "screens/battle_hud/DamageDirHelper.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/UIJoystick.h"
#include "screens/battle_hud/UILock.h"
#include "screens/battle_hud/UserPortrait.h"
#include "screens/results/FightingTeamRankWindow.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"
#include "ui/ControlSettings.h"
#include "ui/SliderSP.h"
#include "ui/UIManager.h"

namespace game {

using namespace battle_panel;
using E = GameEvents;

namespace {

// Null without a current player or without a user record, so the result has to be tested before
// use.
const protocol::User* ownUser() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

// Without a room or a room number this is an empty string, which the lookups below then receive as
// their key.
std::string roomNo() {
    const RoomCaster* room = RoomCaster::instance;
    return room && room->roomno() ? *room->roomno() : std::string();
}

constexpr const char* kWeather = "snow";
constexpr const char* kWeatherEffect = "particle_scene_snow_2";

// params may be null, as Set passes it. closeAll is true for the friend and equipment windows and
// false for the pause and settings windows, which open without that request.
void openOnWindowLayer(const std::string& name, const WindowParams* params, bool closeAll) {
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.closeAll = closeAll;
    UIManager::UIMShowWindow(name, params, request);
}

}  // namespace

BattlePVPPanel::BattlePVPPanel() {
    // The 28 subscriptions, each added at open and removed at close with the same handler.
    auto add = [this](E event, auto callback) {
        // The lambda keeps its own copies of the event and the callback, so adding and removing
        // use the same bound handler. Wrapping them this way also lets callbacks with different
        // argument lists share one vector. Nothing is subscribed yet at this point.
        handlers_.push_back({[event, callback](bool on) { listenGameEvent(on, event, callback); }});
    };
    using P = BattlePVPPanel;
    add(E::EVT_UI_LOCK_SHOW, Callback<>::bind(this, &P::showLockObj));
    add(E::EVT_BATTLE_FIRE_BULLET_UPDATE, Callback<float>::bind(this, &P::chkBulletCount));
    add(E::EVT_PLAYER_PD_UPDATE_FINISH, Callback<>::bind(this, &P::msgPlayerPDUpdateFinished));
    add(E::EVT_ROOM_AVATAR_HIDE_NOTICE, Callback<std::int64_t, bool>::bind(this, &P::msgAvatarHideNotice));
    add(E::EVT_SCORE_UPDATE, Callback<>::bind(this, &P::ContirbuteUpdate));
    add(E::EVT_BATTLE_KILL, Callback<RMKillMsg>::bind(this, &P::analyzeRMKillMsg));
    add(E::EVT_BATTLE_KILLBLOOD_UPDATE, Callback<>::bind(this, &P::refreshDpsRank));
    add(E::EVT_BATTLE_BORN, Callback<std::int64_t>::bind(this, &P::TankBorn));
    add(E::EVT_BATTLE_RESTART, Callback<>::bind(this, &P::Restart));
    add(E::EVT_BATTLE_INFO_RESET, Callback<>::bind(this, &P::refreshUI));
    add(E::EVT_BATTLE_CLEAN, Callback<>::bind(this, &P::Leaveroom));
    add(E::EVT_BATTLE_OVER, Callback<std::int64_t>::bind(this, &P::Gamefinish));
    add(E::EVT_UI_PORTRAIT_CREATE,
        Callback<std::int64_t, engine::Transform*>::bind(this, &P::msgPortraitCreate));
    add(E::EVT_BATTLE_LEAVE, Callback<std::int64_t>::bind(this, &P::msgPortraitDestroy));
    add(E::EVT_BATTLE_DAMAGE_UPDATE,
        Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool>::bind(this, &P::msgDamage));
    add(E::EVT_BATTLE_BLOOD_UPDATE,
        Callback<std::int64_t, std::int32_t, float>::bind(this, &P::tankBloodUpdate));
    add(E::EVT_TUTORIAL_ATTACK_FIRST, Callback<>::bind(this, &P::TurCanAttack));
    add(E::EVT_TUTORIAL_USE_ITEM_HEALTH, Callback<>::bind(this, &P::TurCanUseItem));
    add(E::EVT_TRIGGER_DROP_NOTICE,
        Callback<std::int32_t, std::vector<glm::vec3>, std::string>::bind(this, &P::InitTriggerNotice));
    add(E::EVT_BATTLE_TRIGGER_ADD,
        Callback<std::shared_ptr<protocol::RoomTrigger>>::bind(this, &P::msgTriggerAdd));
    add(E::EVT_BATTLE_TRIGGER_REMOVE, Callback<std::string>::bind(this, &P::msgTriggerRemove));
    // A hidden trigger is treated exactly like a removed one, through the same handler.
    add(E::EVT_BATTLE_TRIGGER_HIDE, Callback<std::string>::bind(this, &P::msgTriggerRemove));
    add(E::EVT_PLAYER_EFFECT_SPEED_LINE, Callback<bool>::bind(this, &P::msgPlayerSpeedLine));
    add(E::EVT_BATTLE_OPERATE_SIMPLE, Callback<bool>::bind(this, &P::msgSetOperateSimple));
    add(E::EVT_BATTLE_SCOPE_LEFTHAND, Callback<bool>::bind(this, &P::msgSetScopeLeftHand));
    add(E::EVT_BATTLE_PICK_DD_CHANGED,
        Callback<std::int64_t, std::int32_t, std::string>::bind(this, &P::msgSetRobDD));
    add(E::EVT_BATTLE_PICK_SET_MAX_COUNT, Callback<std::int32_t>::bind(this, &P::msgResetPickMaxCount));
    add(E::EVT_BATTLE_REAL_START, Callback<>::bind(this, &P::RefreshReduceTimePart));
}

// The flag makes repeated calls harmless: a second open does not subscribe twice, and OnDestroy
// after close does not unsubscribe again. It has to change together with the handlers, so
// subscriptions from handlers_ should go through here and not through h.set directly.
void BattlePVPPanel::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    for (const Handler& h : handlers_) h.set(on);
}

void BattlePVPPanel::Awake() {
    if (joyStick) InputUtils::joystick = joyStick.get();
}

// Covers a panel destroyed without close. After a close, listening_ is already false and
// tutorialTimer_ already 0, so those steps do nothing.
void BattlePVPPanel::OnDestroy() {
    listen(false);
    stopBattleTimer();
    if (tutorialTimer_ != 0) TimerManager::tmmPopTimer(tutorialTimer_);
    tutorialTimer_ = 0;
    // The joystick pointer is shared by the whole game. It is cleared only while it still points
    // to this panel's stick, so a newer panel that has set its own keeps it.
    if (joyStick && InputUtils::joystick == joyStick.get()) InputUtils::joystick = nullptr;
}

void BattlePVPPanel::open(const WindowParams* params) {
    // Subscribing comes first, so an event sent during the steps below already reaches the panel.
    // Handlers must therefore cope with fields that open has not filled yet.
    listen(true);
    Window::open(params);
    if (rankWindow) rankWindow->onInit();
    if (auto* notices = MessageNotice::instance()) notices->isOpen = true;
    for (const auto& bar : {PlayerHp, PlayerHp_Top, PlayerHp_Scope})
        if (bar) bar->CanGoBack = true;
    const auto config = DataAccessor::instance().configGetData();
    noticeKillCount = config ? config->dtcGetNeedKillCount() : 0;
    refreshPickText();
    // The battle type decides the clock, so it is known before the first refresh.
    const auto rooms = DataAccessor::instance().roomGetData();
    roomBattleType = rooms ? rooms->dtrGetRoomBattleType(roomNo()).value_or("") : "";
    refreshUI();
    if (const auto* full = fullScreenImageRTrans.get()) {
        screenSizeX = full->rect().width;
        screenSizeY = full->rect().height;
    }
    // Shown for all battle types first; the tutorial branch of layoutByType hides the same objects
    // again, so this must stay ahead of that call.
    for (const auto& go : sysnovicehidobjs) show(go, true);
    layoutByType();
    // This is also the handler of EVT_SCORE_UPDATE, called directly so that the panel starts with
    // the current state instead of waiting for the first event. The call to
    // msgPlayerPDUpdateFinished further down works the same way.
    ContirbuteUpdate();
    if (joyStick) InputUtils::joystick = joyStick.get();
    portraitInit();
    initBuffs();
    // Records the player's experience, team score, military rank and level as they stand at
    // opening. Without a user the fields keep their earlier values; without the military table the
    // rank id becomes empty.
    if (const protocol::User* user = ownUser()) {
        curexp = user->exp();
        curteamscore = user->termscore();
        const auto military = DataAccessor::instance().mltGetData();
        curMilitaryID = military ? military->MilitaryIdSelect(user->militaryrank()) : "";
        curlv = user->lv();
    }
    if (auto* audio = AudioManager::instance()) audio->admStop("UI");
    msgPlayerPDUpdateFinished();
    if (config) {
        // An empty item number means the room has no pick-up item to count, and the recount is
        // skipped.
        const std::string pick = config->dtcRoomIdToPickItemno(roomNo());
        if (!pick.empty()) msgRecalcPickAllCount(pick);
    }
    enable(cdTx, false);
    enable(addValueTx, false);
    // Applies the stored control setting through the handler that also serves
    // EVT_BATTLE_OPERATE_SIMPLE, so opening and a later change take the same path.
    if (auto* settings = Services::current().find<ControlSettings>())
        msgSetOperateSimple(settings->simpleOperate());
    RefreshChangeMod();
    weatherParticalInit();
    hostMinimap();
}

// The effect needs two things from the configuration: a switch for this weather that is not 0, and
// the current scene's id in the list of supported scenes. If either is missing, nothing is
// attached.
void BattlePVPPanel::weatherParticalInit() {
    const auto config = DataAccessor::instance().configGetData();
    const RoomCaster* room = RoomCaster::instance;
    if (!config || !room || config->dtcGetWeatherParticleSwitchState(kWeather) == 0) return;
    const auto scenes = config->dtcGetWeatherParticleSupport(kWeather);
    if (!scenes || !room->sceneId ||
        std::find(scenes->begin(), scenes->end(), *room->sceneId) == scenes->end())
        return;
    // The effect is centred on the minimap's centre point, or on the world origin while there is
    // no minimap. The handle is kept for close, where 0 means that no effect is attached.
    const MiniMap* map = MiniMap::instance();
    weatherHandle_ = ParticleManager::ptmAttach(
        kWeatherEffect, map ? map->centertPointPosition3D() : glm::vec3(0), glm::vec3(0), 0, nullptr, false);
}

// Chooses between the free score part and the team score part by comparing the battle type string.
// The capture and FREE_ROB_BATLE branches clear roomName and so leave battleMode1 alone. An
// unknown or empty type matches no branch: both score parts stay as they were, and the room's name
// is still written. The type strings must match the data's spelling, "BATLE" included.
void BattlePVPPanel::layoutByType() {
    const std::string& type = roomBattleType;
    bool roomName = true;
    if (type == "TUTORIAL_FB") {
        show(FreeModscoreObj, true);
        show(scoreObj, false);
        for (const auto& go : sysnovicehidobjs) show(go, false);
        show(leftScopeObj, false);
        show(rightScopeObj, false);
        scoreDisable = true;
        ChangeMod(true);
        // The default is set to 0 before turDisableOperateBtn runs, because turOperateBtn reads
        // that default to decide which button holder is meant: 0 selects change1obj.
        if (auto* settings = Services::current().find<ControlSettings>())
            settings->setDefaultSimpleOperate(0);
        turDisableOperateBtn(true);
        routines_.push_back(StartCoroutine(FBTur()));
    } else if (type == "TEAM_BATLE") {
        show(FreeModscoreObj, false);
        show(scoreObj, true);
        // Starts from the room's running totals, so a panel opened in the middle of a battle shows
        // the score reached so far.
        if (const RoomCaster* room = RoomCaster::instance) {
            setText(Team1KillText, std::to_string(room->usScore));
            setText(Team2KillText, std::to_string(room->themScore));
        }
    } else if (type == "TEAM_CAPTURE_BATLE") {
        show(FreeModscoreObj, false);
        show(scoreObj, false);
        // Both score parts are hidden in this mode and the capture widget takes the top middle
        // place, first among its siblings. A missing template costs a warning, and the layout
        // carries on.
        if (topMidPart) {
            const std::string path = std::string(ClientConfig::RES_LOCAL_KEY_UI_WIDGET) + "CaptureModWidget";
            if (auto* widget = UIManager::instantiateTemplate(path, topMidPart.get()))
                widget->transform()->SetAsFirstSibling();
            else
                Logger::LogWarning("missing capture panel template " + path, "yellow");
        }
        roomName = false;
    } else if (type == "FREE_BATLE") {
        show(FreeModscoreObj, true);
        show(scoreObj, false);
    } else if (type == "FREE_ROB_BATLE") {
        show(FreeModscoreObj, true);
        show(scoreObj, false);
        roomName = false;
    } else if (type == "PK_FREE_BATLE") {
        show(FreeModscoreObj, true);
        show(scoreObj, false);
        setText(Team1KillText, "0");
        setText(Team2KillText, "0");
        show(rankBtn, false);
    }
    if (roomName) {
        const auto rooms = DataAccessor::instance().roomGetData();
        // Without a name for the room the label keeps the text it had.
        if (const auto name = rooms ? rooms->dtrGetRoomName(roomNo()) : std::nullopt)
            setText(battleMode1, Localization::Get(std::string_view(*name)));
    }
}

// Shared by open, Restart and EVT_BATTLE_INFO_RESET, so it can run several times while the panel
// is open. Work that belongs to opening alone should go into open.
void BattlePVPPanel::refreshUI() {
    startBattleTimer();
    updateTeamKills(false, 0, 0);
    initTankMsgUI();
    RefreshReduceTimePart();
}

// Does nothing if a minimap already exists, if this panel has made one, or if the level has no
// MinimapRegister.
void BattlePVPPanel::hostMinimap() {
    // The level's minimap shows in the panel's minimap corner.
    if (!miniMapObj || minimap_ || !MinimapRegister::instance() || MiniMap::instance()) return;
    // The asset may arrive after the panel is gone, or after another request has already filled
    // minimap_. The callback therefore holds a reference it can test and repeats the checks before
    // it creates anything.
    engine::Ref<BattlePVPPanel> self(this);
    ResourceManager::Instance().GetSignleAsset(
        "Prefab/UI/Panel/MiniMap", [self](const std::string& name, const ResourceObject& asset) {
            if (!self || !self->miniMapObj || self->minimap_) return;
            // minimap_ stays empty after a failed load, so a later call to hostMinimap can try
            // again.
            if (!asset.prefab) {
                Logger::LogWarning("the minimap " + name + " does not load", "yellow");
                return;
            }
            // MiniMap::instance was null when the load was requested, so it is asked for again
            // after the prefab is instantiated. The keys of portraitMaps_ are entity ids; an id
            // whose entity is gone or is not an Avatar gets no marker.
            self->minimap_ = engine::Object::Instantiate(*asset.prefab, self->miniMapObj->transform());
            // The tanks already in the battle get their markers now.
            if (MiniMap* map = MiniMap::instance())
                for (const auto& [id, plate] : self->portraitMaps_)
                    if (auto* entities = EntityManager::instance())
                        if (auto* avatar = dynamic_cast<Avatar*>(entities->getEntity(id)))
                            map->msgMiniCreate(avatar);
        });
}

// Makes the plates visible through their canvas group's alpha, while the lock and corner parts are
// switched on as objects. A plate without a canvas group is passed over.
void BattlePVPPanel::justShow() {
    Window::justShow();
    for (const auto& [id, plate] : portraitMaps_)
        if (plate && plate->canvasGroup) plate->canvasGroup->setAlpha(1);
    show(lockRoot, true);
    show(lockBg, true);
    show(lbObj, true);
    show(rbObj, true);
    setScopeObj(true);
}

// Starts a new round in the same panel: the clock, kills and buffs are set up again and the health
// warning is hidden. Unlike close, it does not itself drop the subscriptions, plates or trigger
// particles.
void BattlePVPPanel::Restart() {
    UIManager::UIMCloseAllWindow(true);
    refreshUI();
    initBuffs();
    show(hpWarnObj, false);
}

// The clock is stopped before the windows are closed; releasing plates, particles and
// subscriptions is left to close.
void BattlePVPPanel::Leaveroom() {
    stopBattleTimer();
    UIManager::UIMCloseAllWindow(false);
}

// Releases what the panel holds before the base class closes the window. For timers and the
// weather effect 0 means none, and resetting to 0 after the pop keeps a second close, or OnDestroy
// for the timer, from popping the same one twice.
void BattlePVPPanel::close(bool playTween) {
    stopBattleTimer();
    if (tutorialTimer_ != 0) TimerManager::tmmPopTimer(tutorialTimer_);
    tutorialTimer_ = 0;
    // The plates' objects are destroyed before the map is cleared, since the map is the list used
    // to find them.
    for (auto& [id, plate] : portraitMaps_)
        if (plate) engine::Object::Destroy(plate->gameObject());
    portraitMaps_.clear();
    for (auto& [id, handle] : triggerParticleMap) ParticleManager::ptmPop(handle);
    triggerParticleMap.clear();
    if (weatherHandle_ != 0) ParticleManager::ptmPop(weatherHandle_);
    weatherHandle_ = 0;
    listen(false);
    // Stops a tutorial start that is still waiting, then drops the stored handles, which no longer
    // refer to running routines.
    StopAllCoroutines();
    routines_.clear();
    if (reloadObj) reloadObj->cdStop(false, 1.0f);
    if (scopeReloadObj) scopeReloadObj->cdStop(false, 1.0f);
    if (rightReloadObj) rightReloadObj->cdStop(true, 1.0f);
    Window::close(playTween);
}

// The pause window opens when the call comes with paused false, and not while the script reports a
// running novice task. Only the first returned value counts: true suppresses the window, while no
// answer, an empty answer or a value that is no boolean counts as false and lets it open.
void BattlePVPPanel::OnApplicationPause(bool paused) {
    bool novice = false;
    if (const auto answer = ScriptBridge::call("SysNoviceTask.gettaskstate")) {
        if (!answer->empty()) {
            if (const auto* b = std::get_if<bool>(&answer->front()))
                novice = *b;
            else
                Logger::LogWarning("SysNoviceTask.gettaskstate answered no boolean: taken as false",
                                   "yellow");
        }
    }
    if (!novice && !paused) showPasueWindow();
}

void BattlePVPPanel::showPasueWindow() {
    // One pause window at a time, and none once the battle is over.
    if (isGameFinish || UIManager::UIMIsOpened("PauseWindow")) return;
    WindowParams params;
    // The key is left out when the panel has no lockRoot.
    if (lockRoot) params["lockRoot"] = engine::Ref<engine::GameObject>(lockRoot->gameObject());
    openOnWindowLayer("PauseWindow", &params, false);
}

void BattlePVPPanel::OpenRankWindowAtFighting() {
    HelperGeneral::hlpPlyButtonSound();
    if (rankWindow) rankWindow->onOpen();
}

void BattlePVPPanel::OpenFriendWindowAtFignting() {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params;
    openOnWindowLayer("FightingFriendWindow", &params, true);
}

void BattlePVPPanel::OpenEquipWindowAtFignting() {
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params;
    openOnWindowLayer("FightingEquipWindow", &params, true);
}

void BattlePVPPanel::Set() {
    HelperGeneral::hlpPlyButtonSound();
    openOnWindowLayer("SetWindow", nullptr, false);
}

// Sends the request to leave and closes nothing itself. The windows close in Leaveroom, once
// EVT_BATTLE_CLEAN arrives.
void BattlePVPPanel::QuitGame() {
    HelperGeneral::hlpPlyButtonSound();
    if (RoomCaster* room = RoomCaster::instance) room->sevRoomOutRequest();
}

void BattlePVPPanel::destoryTurImag() {
    show(centerTrans, false);
}

// The tutorial battle's start: the score and pause parts are held back while the first dialogue runs.
engine::Routine BattlePVPPanel::FBTur() {
    show(FreeModscoreObj, true);
    show(scoreObj, false);
    // pauseBtn and the Button on pauseBtnObj are separate references that may be set
    // independently, so both are blocked.
    if (pauseBtn) pauseBtn->setInteractable(false);
    if (pauseBtnObj)
        if (auto* button = pauseBtnObj->GetComponent<engine::ui::Button>()) button->setInteractable(false);
    show(rankBtnObj, false);
    for (const auto& go : skillBtnList) show(go, false);
    // The script is triggered after the buttons are blocked and the parts hidden, so its first
    // step meets the reduced panel.
    ScriptBridge::call("SysNoviceTask.trigger");
    co_await engine::WaitForSeconds{1.5};
}

// Mode 0 gives change1obj and other modes give change2obj. Missing settings count as mode 1, so
// they give change2obj. The result may be null.
engine::GameObject* BattlePVPPanel::turOperateBtn() const {
    ControlSettings* settings = Services::current().find<ControlSettings>();
    const int mode = settings ? settings->defaultSimpleOperate() : 1;
    return mode != 0 ? change2obj.get() : change1obj.get();
}

void BattlePVPPanel::turDisableOperateBtn(bool disable) {
    engine::GameObject* holder = turOperateBtn();
    if (!holder) return;
    if (auto* button = holder->GetComponentInChildren<engine::ui::Button>(true))
        button->setInteractable(!disable);
}

// The script is moved on first, before listeners hear the unlock event.
void BattlePVPPanel::TurCanUseItem() {
    ScriptBridge::call("SysNoviceTask.trigger");
    Messenger::Broadcast(gameEventKey(E::EVT_TUTORIAL_UNLOCK_PLAYER), false);
}

// Entity id 1 is looked up in portraitMaps_, and nt is put offsetY above its plate. With the plate
// at (2, 0, 5) and an offsetY of 3, nt goes to (2, 3, 5). The position is set once per event and
// does not follow the plate; without a plate for id 1 nothing moves.
void BattlePVPPanel::TurCanAttack() {
    const auto it = portraitMaps_.find(1);
    if (it == portraitMaps_.end() || !it->second || !nt) return;
    nt->transform()->setPosition(it->second->transform()->position() + glm::vec3(0, offsetY, 0));
}

// The strings are the names under which the fields and methods are found from outside the code, so
// they must stay as spelled, "showPasueWindow" and "destoryTurImag" included, even if the C++
// member is renamed. State that the code fills by itself, such as handlers_, portraitMaps_ and the
// timer ids, is not listed.
void BattlePVPPanel::describe(engine::TypeBuilder<BattlePVPPanel>& t) {
    using P = BattlePVPPanel;
    // Takes over the entries of Window first, then adds the panel's own to them.
    t.inherit<Window>()
        .field("joyStick", &P::joyStick)
        .field("lockRoot", &P::lockRoot)
        .field("lockBg", &P::lockBg)
        .field("lockObjs", &P::lockObjs)
        .field("lbObj", &P::lbObj)
        .field("rbObj", &P::rbObj)
        .field("attackBtnObj", &P::attackBtnObj)
        .field("reloadBtnObj", &P::reloadBtnObj)
        .field("reloadObj", &P::reloadObj)
        .field("rightReloadObj", &P::rightReloadObj)
        .field("scopeReloadObj", &P::scopeReloadObj)
        .field("cdTx", &P::cdTx)
        .field("cdTx_Scope", &P::cdTx_Scope)
        .field("bulletCount", &P::bulletCount)
        .field("leftScopeObj", &P::leftScopeObj)
        .field("rightScopeObj", &P::rightScopeObj)
        .field("ScopeWindowObj", &P::ScopeWindowObj)
        .field("ScopeHidObj", &P::ScopeHidObj)
        .field("pauseBtnObj", &P::pauseBtnObj)
        .field("pauseBtn", &P::pauseBtn)
        .field("miniMapObj", &P::miniMapObj)
        .field("rankBtn", &P::rankBtn)
        .field("rankBtnObj", &P::rankBtnObj)
        .field("change1obj", &P::change1obj)
        .field("change2obj", &P::change2obj)
        .field("skillBtnList", &P::skillBtnList)
        .field("PlayerHp", &P::PlayerHp)
        .field("PlayerHp_Top", &P::PlayerHp_Top)
        .field("PlayerHp_Scope", &P::PlayerHp_Scope)
        .field("plyCurHpText", &P::plyCurHpText)
        .field("addValueTx", &P::addValueTx)
        .field("hpWarnObj", &P::hpWarnObj)
        .field("playerBuffGroup", &P::playerBuffGroup)
        .field("damageDir", &P::damageDir)
        .field("killIcon", &P::killIcon)
        .field("killiconfronts", &P::killiconfronts)
        .field("killiconBgsprit", &P::killiconBgsprit)
        .field("killiconsprit", &P::killiconsprit)
        .field("revengeiconsprit", &P::revengeiconsprit)
        .field("revengeText", &P::revengeText)
        .field("killing", &P::killing)
        .field("userScore", &P::userScore)
        .field("userBekilled", &P::userBekilled)
        .field("assitTx", &P::assitTx)
        .field("killerNoTx", &P::killerNoTx)
        .field("bekillerNoTx", &P::bekillerNoTx)
        .field("killbekillerTxAni", &P::killbekillerTxAni)
        .field("scoreObj", &P::scoreObj)
        .field("FreeModscoreObj", &P::FreeModscoreObj)
        .field("Team1KillText", &P::Team1KillText)
        .field("Team2KillText", &P::Team2KillText)
        .field("Team1FlagText", &P::Team1FlagText)
        .field("Team2FlagText", &P::Team2FlagText)
        .field("MainTimeText1", &P::MainTimeText1)
        .field("WarningMainTimeText1", &P::WarningMainTimeText1)
        .field("battleoverTx", &P::battleoverTx)
        .field("battleMode1", &P::battleMode1)
        .field("reducetimepart", &P::reducetimepart)
        .field("ReduceTimeDes", &P::ReduceTimeDes)
        .field("reducetime", &P::reducetime)
        .field("canvasgroup", &P::canvasgroup)
        .field("playerPickDDCount", &P::playerPickDDCount)
        .field("playerPickDDImage", &P::playerPickDDImage)
        .field("pickObj", &P::pickObj)
        .field("BossDpsItems", &P::BossDpsItems)
        .field("ShowKillRewardParent", &P::ShowKillRewardParent)
        .field("topMidPart", &P::topMidPart)
        .field("rankWindow", &P::rankWindow)
        .field("fightrankwindowObj", &P::fightrankwindowObj)
        .field("speedLineObj", &P::speedLineObj)
        .field("plateTemplate", &P::plateTemplate)
        .field("sysnovicehidobjs", &P::sysnovicehidobjs)
        .field("centerTrans", &P::centerTrans)
        .field("fullScreenImageRTrans", &P::fullScreenImageRTrans)
        .field("nt", &P::nt)
        .field("turDragNotice", &P::turDragNotice)
        .field("turHandNotice", &P::turHandNotice)
        .field("animator", &P::animator)
        .field("isLegionBattle", &P::isLegionBattle)
        .field("needKillCount", &P::needKillCount)
        .field("usScore", &P::usScore)
        .method("OnPressFireBtn", &P::OnPressFireBtn)
        .method("OnReleaseFireBtn", &P::OnReleaseFireBtn)
        .method("OnClickFireBtn", &P::OnClickFireBtn)
        .method("OnClickReloadBtn", &P::OnClickReloadBtn)
        .method("ScopeChange", &P::ScopeChange)
        .method("ChangeMod", &P::ChangeMod)
        .method("OpenRankWindowAtFighting", &P::OpenRankWindowAtFighting)
        .method("OpenFriendWindowAtFignting", &P::OpenFriendWindowAtFignting)
        .method("OpenEquipWindowAtFignting", &P::OpenEquipWindowAtFignting)
        .method("Set", &P::Set)
        .method("QuitGame", &P::QuitGame)
        .method("showPasueWindow", &P::showPasueWindow)
        .method("destoryTurImag", &P::destoryTurImag)
        .method("killhelp", &P::killhelp)
        .method("HidKillIcon", &P::HidKillIcon)
        .method("playKillVoice", &P::playKillVoice)
        .method("invoke_Ani", &P::invoke_Ani);
}

}  // namespace game
