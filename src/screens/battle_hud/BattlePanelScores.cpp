// The battle panel's scores, times and end: own and team counts, the pick-up counter, the boss ranking,
// the battle clock, the start count, triggers and weapon drops, the death routine and room over.
#include <fmt/format.h>

#include "battle/flow/DPSbeKilled.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/buffs/BuffGroup.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/SceneTrigger.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEventListeners.h"
#include "core/HelperConversions.h"
#include "core/ScriptBridge.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataMilitary.h"
#include "data/DataTutorial.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "helpers/HelperGeneral.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "resources/ParticleManager.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelUi.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "screens/battle_hud/RewardCardItem.h"
#include "screens/battle_hud/UserPortrait.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"
#include "ui/UIManager.h"

namespace game {

using namespace battle_panel;
using E = GameEvents;

namespace {

constexpr const char* kPointEffect = "particle_supperweapon_point";

// An id that is not a number counts as 0, so it ranks below every positive rank in the comparison
// made by Gamefinish.
int militaryNumber(const std::string& id) {
    return HelperConversions::parseInt(id).value_or(0);
}

}  // namespace

// Sorts by damage, highest first. Rows A 5, B 9, C 5 become B, A, C in the first pass and B, C, A
// in the second. An empty list never enters the outer loop, so the size minus one is not computed
// for it.
std::vector<DPSbeKilled> BattlePVPPanel::orderDpsRows(std::vector<DPSbeKilled> rows) {
    // A bubble pass that also swaps equal neighbours: rows of equal damage end in reverse order.
    for (std::size_t i = 1; i < rows.size(); ++i)
        for (std::size_t j = rows.size() - 1; j >= i; --j)
            if (rows[j].dps >= rows[j - 1].dps) std::swap(rows[j], rows[j - 1]);
    return rows;
}

// Copies the own kills, deaths and assists to the panel. If the own member is not in the list this
// time, selfdata_ keeps the last record found and the texts are filled from that.
void BattlePVPPanel::ContirbuteUpdate() {
    const RoomCaster* room = RoomCaster::instance;
    const std::int64_t me = ownUserId();
    if (!room || me == 0) return;
    for (const auto& member : room->RumGetPopUser(0, true))
        if (member && member->id() == me) selfdata_ = member;
    if (!selfdata_) return;
    setText(userScore, std::to_string(selfdata_->kill()));
    setText(userBekilled, std::to_string(selfdata_->killed()));
    setText(assitTx, std::to_string(selfdata_->assist()));
}

// Both totals are read from the room and not counted from the kill, so repeated calls cannot add a
// kill twice. The victim matters only for clearing the own buffs; the early return for an own id
// of 0 keeps a victim of 0 from matching.
void BattlePVPPanel::updateTeamKills(bool, std::int64_t, std::int64_t victim) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room || ownUserId() == 0) return;
    setText(Team1KillText, std::to_string(room->usScore));
    setText(Team2KillText, std::to_string(room->themScore));
    if (victim == ownUserId() && playerBuffGroup) playerBuffGroup->bufClean();
}

void BattlePVPPanel::updateTeamFlags() {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    const std::int64_t own = room->RumGetPlayerTeamId();
    // Teams 1 and 2 face each other; an own team outside these two makes the other side 0.
    const std::int64_t other = own == 1 ? 2 : own == 2 ? 1 : 0;
    setText(Team1FlagText, std::to_string(room->RumGetTeamFlags(own)));
    setText(Team2FlagText, std::to_string(room->RumGetTeamFlags(other)));
}

std::int32_t BattlePVPPanel::getTeamKill(std::int64_t teamId) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return 0;
    std::int32_t sum = 0;
    for (const auto& member : room->RumGetPopUser(teamId, true))
        if (member) sum += member->kill();
    return sum;
}

// Rebuilds the ranking from the members' current damage on each call and fills the fixed slots
// from the top. Members beyond the last slot are not shown.
void BattlePVPPanel::refreshDpsRank() {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    std::vector<DPSbeKilled> rows;
    for (const auto& member : room->RumGetPopUser(0, true)) {
        if (!member) continue;
        if (member->id() == ownUserId()) selfdata_ = member;
        // Negative damage counts as 0, so it cannot sort below members who have done nothing.
        _tmpdpsDatas[member->id()] = std::max(0, member->killblood());
        rows.emplace_back(member->id(), _tmpdpsDatas[member->id()], 0);
    }
    rows = orderDpsRows(std::move(rows));
    for (std::size_t k = 0; k < BossDpsItems.size(); ++k) {
        const auto& go = BossDpsItems[k];
        if (!go) continue;
        // Surplus slots are hidden because they may still show a row from a fuller ranking.
        if (k >= rows.size()) {
            show(go, false);
            continue;
        }
        if (auto* item = go->GetComponent<DpsItem>()) {
            item->refreshBossRank(rows[k]);
            setText(item->RankID, std::to_string(k + 1));
        }
        show(go, true);
    }
}

// A running timer is left alone, so repeated calls do not start a second clock. Free rob battles
// show question marks and get no timer.
void BattlePVPPanel::startBattleTimer() {
    if (timerid != 0) return;
    if (roomBattleType == "FREE_ROB_BATLE") {
        setText(MainTimeText1, "??");
        return;
    }
    // The -1 tells battleTick that no time has been read yet; leaving an old value of 0 would end
    // the new clock on its first tick.
    _gameLeftTime = -1;
    engine::Ref<BattlePVPPanel> self(this);
    // The callback returns true to end the timer, which also happens when the panel is gone.
    const auto timer = Timer::create(500, CallbackRetBool([self] { return !self || self->battleTick(); }), 0);
    timerid = timer->timerId;
}

// Returns false to keep ticking and true when the clock is over. Before the room has started it
// just waits.
bool BattlePVPPanel::battleTick() {
    const RoomCaster* room = RoomCaster::instance;
    if (!room || !room->isStart()) return false;
    const auto left = [room] { return (room->roomEndTime - room->rmGetCurSevRmTime()) / 1000; };
    if (_gameLeftTime == -1) {
        // The first tick only learns the time left.
        _gameLeftTime = left();
        return false;
    }
    // Tests the time stored by the previous tick, so the clock ends one tick after 0 was read. The
    // id is cleared here because returning true already ends the timer, and stopBattleTimer must
    // not pop it again.
    if (_gameLeftTime <= 0) {
        setText(MainTimeText1, HelperTimeTexts::hlpGetCountDownTimeStringMS(0, true));
        timerid = 0;
        return true;
    }
    _gameLeftTime = left();
    setText(MainTimeText1,
            HelperTimeTexts::hlpGetCountDownTimeStringMS(static_cast<std::int32_t>(_gameLeftTime), true));
    return false;
}

// Clearing the id makes a second stop do nothing and lets startBattleTimer start afresh.
void BattlePVPPanel::stopBattleTimer() {
    if (timerid != 0) TimerManager::tmmPopTimer(timerid);
    timerid = 0;
}

// Chooses between three states by the room: running, about to start, and waiting for its start.
// Any earlier wait routine is stopped first, so two of them never poll side by side.
void BattlePVPPanel::RefreshReduceTimePart() {
    setText(reducetime, "");
    if (waitRoutine_) StopCoroutine(waitRoutine_);
    waitRoutine_ = {};
    RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    const bool active = gameObject()->activeInHierarchy();
    if (room->roomEndTime != 0) {
        // An end time without a fresh ready response means there is no countdown to play, so the
        // part is hidden and the controls are freed.
        if (!room->isreadyResponse) {
            show(reducetimepart, false);
            if (canvasgroup) canvasgroup->setBlocksRaycasts(true);
            return;
        }
        // The response is used up here, so the next refresh takes the branch above and does not
        // replay the countdown.
        room->isreadyResponse = false;
        setText(ReduceTimeDes, Localization::Get(std::string_view("ui_battle_will_start")));
        show(reducetimepart, true);
        // Blocks the controls during the countdown; reducethreesecond frees them at its end.
        if (canvasgroup) canvasgroup->setBlocksRaycasts(false);
        if (threeRoutine_) StopCoroutine(threeRoutine_);
        threeRoutine_ = {};
        if (active) threeRoutine_ = StartCoroutine(reducethreesecond());
        return;
    }
    setText(ReduceTimeDes, Localization::Get(std::string_view("ui_battlepvp_wait_des")));
    const bool waiting = room->getReadyTime() >= 1;
    show(reducetimepart, waiting);
    // The controls are blocked exactly while the waiting part is visible.
    if (canvasgroup) canvasgroup->setBlocksRaycasts(!waiting);
    if (active) waitRoutine_ = StartCoroutine(reducewaittime());
}

// Waits out the ready time, then asks for the room state every five seconds until an end time is
// known. The instance is read again after each wait, since the room may have gone while the
// routine slept.
engine::Routine BattlePVPPanel::reducewaittime() {
    while (RoomCaster::instance && RoomCaster::instance->getReadyTime() > 0)
        co_await engine::WaitForSeconds{1};
    // A room that starts late keeps asking for its state.
    while (RoomCaster::instance && RoomCaster::instance->roomEndTime == 0) {
        co_await engine::WaitForSeconds{5};
        // Tested again after the pause, so no request goes out if the start arrived in the
        // meantime.
        if (RoomCaster::instance && RoomCaster::instance->roomEndTime == 0)
            RoomCaster::instance->sevRoomInfoRequest();
    }
}

// Must run as far as the unblocking below; if it is stopped earlier, the controls stay blocked
// until something else frees them.
engine::Routine BattlePVPPanel::reducethreesecond() {
    // One step a second from the real start: 3, 2, 1, "Go!" with the controls free, the rule text, gone;
    // the room counts as started a second after "Go!".
    setText(reducetime, "");
    for (const char* count : {"3", "2", "1"}) {
        co_await engine::WaitForSeconds{1};
        HelperGeneral::playUISound("room_timer", std::string("sound_battle"));
        setText(reducetime, count);
    }
    co_await engine::WaitForSeconds{1};
    setText(reducetime, "");
    if (canvasgroup) canvasgroup->setBlocksRaycasts(true);
    HelperGeneral::playUISound("room_timer", std::string("sound_battle"));
    setText(ReduceTimeDes, Localization::Get(std::string_view("ui_battle_start")));
    co_await engine::WaitForSeconds{1};
    // The text key follows the battle type, so TEAM_BATLE looks up ui_battle_TEAM_BATLE and each
    // type needs its own entry.
    setText(ReduceTimeDes, Localization::Get(std::string_view(fmt::format("ui_battle_{0}", roomBattleType))));
    co_await engine::WaitForSeconds{2};
    show(reducetimepart, false);
}

void BattlePVPPanel::refreshPickText() {
    setText(playerPickDDCount, fmt::format(" {0}/{1}", curPickCount, allPickCount));
}

// Adds what the members carry to what still lies in the room: members with 2 and 1 plus a trigger
// of 3 make 6. Only triggers of the given item count.
void BattlePVPPanel::msgRecalcPickAllCount(const std::string& itemno) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    int sum = 0;
    for (const auto& member : room->RumGetPopUser(0, false))
        if (member) sum += member->robcrystal() + member->robdollar();
    for (const std::string& id : room->triggers.ids())
        if (const auto t = room->triggers.get(id); t && t->itemno() == itemno) sum += t->num();
    // The total only grows here, so a sum taken while an item is neither carried nor lying does
    // not lower it. Lowering it takes msgResetPickMaxCount.
    allPickCount = std::max(allPickCount, sum);
    refreshPickText();
}

void BattlePVPPanel::msgResetPickMaxCount(std::int32_t max) {
    if (max == allPickCount) return;
    allPickCount = max;
    refreshPickText();
}

// Sets the own counter and the model a tank carries. The counter comes first, so it is right even
// when the tank has no entity yet. The kind of pick-up is ignored; the model depends on the room
// number alone.
void BattlePVPPanel::msgSetRobDD(std::int64_t memberId, std::int32_t count, std::string) {
    if (memberId == ownUserId()) {
        curPickCount = count;
        refreshPickText();
    }
    EntityManager* entities = EntityManager::instance();
    auto* tank = dynamic_cast<TankAvatar*>(entities ? entities->getEntity(memberId) : nullptr);
    if (!tank) return;
    // Nothing carried any more, so the model comes off.
    if (count == 0) {
        tank->dettachModel();
        return;
    }
    const auto config = DataAccessor::instance().configGetData();
    const RoomCaster* room = RoomCaster::instance;
    if (config && room && room->roomno()) tank->attachModel(config->dtcGetPickAttachModel(*room->roomno()));
}

// Marks the trigger with an effect if it has a position, and recounts the total if it is a pick-up
// of this game. The recount reads the room's triggers, not this record.
void BattlePVPPanel::msgTriggerAdd(std::shared_ptr<protocol::RoomTrigger> trigger) {
    if (!trigger) return;
    if (trigger->position()) {
        const std::uint32_t handle =
            ParticleManager::ptmAttach(kPointEffect, HelperGeneral::hlpRoomV3ToV3(*trigger->position()),
                                       glm::vec3(0), 0, nullptr, false);
        // A handle of 0 is not stored, so msgTriggerRemove has nothing to pop for it.
        if (handle != 0) triggerParticleMap[trigger->id()] = handle;
    }
    const auto config = DataAccessor::instance().configGetData();
    if (trigger->type() == 1 && config && config->dtcIsGamePlayPickItem(trigger->itemno()))
        msgRecalcPickAllCount(trigger->itemno());
}

// Unknown ids are ignored, which covers triggers that never got an effect. playBigAttackNotice
// also comes here, since its markers share the map.
void BattlePVPPanel::msgTriggerRemove(std::string id) {
    const auto it = triggerParticleMap.find(id);
    if (it == triggerParticleMap.end()) return;
    ParticleManager::ptmPop(it->second);
    triggerParticleMap.erase(it);
}

// Warns of coming events at the given positions: each gets a new id, a minimap mark and an effect,
// and the routine started at the end removes them all. The effects are keyed by the id as text,
// like those of room triggers.
void BattlePVPPanel::InitTriggerNotice(std::int32_t timeMs, std::vector<glm::vec3> positions, std::string) {
    Messenger::Broadcast(gameEventKey(E::EVT_TUTORIAL_LOCK_PLAYER), false);
    std::vector<std::string> ids;
    for (const glm::vec3& at : positions) {
        const std::int64_t id = SceneTrigger::getNewTriggerId();
        if (MiniMap* map = MiniMap::instance()) map->msgSceneTriggerEnter(id, at);
        const std::uint32_t handle =
            ParticleManager::ptmAttach(kPointEffect, at, glm::vec3(0), 0, nullptr, false);
        if (handle != 0) triggerParticleMap[std::to_string(id)] = handle;
        ids.push_back(std::to_string(id));
    }
    // Whole seconds only: 3500 ms gives three alerts, and anything under 1000 removes the marks
    // without waiting.
    routines_.push_back(StartCoroutine(playBigAttackNotice(timeMs / 1000, std::move(ids))));
}

engine::Routine BattlePVPPanel::playBigAttackNotice(int seconds, std::vector<std::string> ids) {
    for (; seconds >= 1; --seconds) {
        HelperGeneral::playUISound("room_start_alert", std::string("sound_battle"));
        co_await engine::WaitForSeconds{1};
    }
    for (const std::string& id : ids) {
        if (MiniMap* map = MiniMap::instance())
            map->msgSceneTriggerLeave(HelperConversions::parseLong(id).value_or(0));
        msgTriggerRemove(id);
    }
}

// Clears the battle view in steps after the own death and then opens the window about the killer.
// The battle can end during either wait, so isGameFinish is tested after both; otherwise this
// window would open over the result.
engine::Routine BattlePVPPanel::OpenRankWindowAtDead(std::int64_t killerId) {
    closeScope();
    isOneNotice = true;
    UIManager::UIMCloseAllWindow(true);
    show(lockRoot, false);
    show(lockBg, false);
    co_await engine::WaitForEndOfFrame{};
    bool tutorial = false;
    if (const auto tut = DataAccessor::instance().tutGetData()) {
        if (const auto step = tut->getChildTurDic().find("tutorial_addlife")) {
            const Player* player = Player::current();
            // A step with trigger level 5 still counts as tutorial for a player of level 3 or 5,
            // but not 6.
            tutorial = player && player->user && step->triggerlv >= player->user->lv();
        }
    }
    if (isGameFinish) co_return;
    if (ppi && ppi->uieffectObj) show(ppi->uieffectObj, false);
    // The plates are only made transparent and stay in portraitMaps_, so they can be shown again
    // without being rebuilt.
    for (auto& [id, plate] : portraitMaps_)
        if (plate && plate->canvasGroup) plate->canvasGroup->setAlpha(0);
    show(lbObj, false);
    show(rbObj, false);
    setScopeObj(false);
    co_await engine::WaitForSeconds{0.5};
    if (!RoomCaster::instance || !RoomCaster::instance->isInRoom() || isGameFinish) co_return;
    WindowParams params{{"Killer", killerId}};
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.isTur = tutorial;
    UIManager::UIMShowWindow("BeKillWindow", &params, request);
}

// Stops the clock, removes the plates, closes the windows and then passes the result on. handOver
// comes last because its window would otherwise be closed by UIMCloseAllWindow.
void BattlePVPPanel::Gamefinish(std::int64_t mvpId) {
    // Set first, so a death routine still waiting gives up and does not open its window.
    isGameFinish = true;
    stopBattleTimer();
    if (const auto* top = UIManager::UIMGetCurrentTopUI(true); top && top->name() == "PauseWindow")
        UIManager::UIMCloseWindow("PauseWindow", false, true);
    show(fightrankwindowObj, false);
    for (const auto& go : skillBtnList) {
        auto* item = go ? go->GetComponent<PVPPanelItem>() : nullptr;
        if (!item) continue;
        if (item->uieffectObj) show(item->uieffectObj, false);
        if (item->cdComponent) item->cdComponent->cdStop(false, 1.0f);
    }
    msgPortraitClean();
    show(lockRoot, false);
    show(lockBg, false);
    closeScope();
    enable(WarningMainTimeText1, false);
    show(battleoverTx, false);
    if (TurManger::instance().GetCurTutorialID() != 3) Player::canTurEquipUp = true;
    UIManager::UIMCloseAllWindow(false);
    show(hpWarnObj, false);
    RoomCaster* room = RoomCaster::instance;
    if (room) {
        if (const auto self = room->rmGetMember(ownUserId())) selfdata_ = self;
        const auto military = DataAccessor::instance().mltGetData();
        // A promotion is noted when the rank for the new score is higher: current 4 and new 5 set
        // the flag. An equal or lower rank leaves it untouched.
        if (military && room->rod &&
            militaryNumber(curMilitaryID) <
                militaryNumber(military->MilitaryIdSelect(room->rod->militaryscore)))
            room->upMilitary = true;
    }
    handOver(mvpId);
}

// Picks one of three ways by battle type: the tutorial shows the win or lose notice after a delay,
// three player battle types show it at once, and the rest open the Lua result window.
void BattlePVPPanel::handOver(std::int64_t mvpId) {
    const std::string& type = roomBattleType;
    if (type == "TUTORIAL_FB") {
        ScriptBridge::call("SysNoviceTask.trigger");
        engine::Ref<BattlePVPPanel> self(this);
        const auto timer = Timer::create(500, CallbackRetBool([self, mvpId] {
                                             // The panel may be gone when the timer fires, so the
                                             // Ref is tested first. The stored id is cleared
                                             // before the notice opens, as the timer is finished
                                             // by then.
                                             if (self) {
                                                 self->tutorialTimer_ = 0;
                                                 self->openWinLost(mvpId, true);
                                             }
                                             return true;
                                         }),
                                         1);
        tutorialTimer_ = timer->timerId;
        return;
    }
    if (type == "PK_FREE_BATLE" || type == "TEAM_BATLE" || type == "TEAM_CAPTURE_BATLE") {
        openWinLost(mvpId, false);
        return;
    }
    // The result is kept in the panel and the Lua table is filled from that copy, so both hold the
    // same values.
    lastResult_ = BattlePanelToResultData{curexp, mvpId, curlv, curteamscore, 0};
    lastHandOver_ = "BattleResultWindow";
    const auto data = Util::NewTable({{"curexp", LuaValue(lastResult_->curexp)},
                                      {"mvpid", LuaValue(lastResult_->mvpid)},
                                      {"lv", LuaValue(lastResult_->lv)},
                                      {"teamscore", LuaValue(lastResult_->teamscore)},
                                      {"upRank", LuaValue(lastResult_->upRank)}});
    Util::CallMethodP("LuaUIManager.Open", "BattleResultWindow", Util::NewTable({{"data", LuaValue(data)}}));
}

// Passes the same five values as the Lua path, but under its own key names, such as curExp and
// mvpId instead of curexp and mvpid. The receiving window depends on that spelling.
void BattlePVPPanel::openWinLost(std::int64_t mvpId, bool tutorial) {
    lastHandOver_ = "WinLostNotice";
    WindowParams params{{"curExp", curexp},
                        {"mvpId", mvpId},
                        {"lv", curlv},
                        {"teamscore", static_cast<std::int64_t>(curteamscore)},
                        {"upRank", std::int64_t{0}}};
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.closeAll = true;
    request.pointwhere = false;
    request.isTur = tutorial;
    UIManager::UIMShowWindow("WinLostNotice", &params, request);
}

}  // namespace game
